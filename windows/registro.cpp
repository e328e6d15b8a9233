// SPDX-License-Identifier: GPL-3.0-or-later
#include "registro.h"

#include "forms.h"
#include "gamerecord.h"
#include "main.h"
#include "messagebox.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QSaveFile>

namespace {

// Why the file could not be written, in Spanish, with the system's own words
// after it when no plainer reason is known.
QString failureReason(const QString &path, const QSaveFile &file)
{
    // The tests go from the plainest cause to the least, and the first match wins. The result is a
    // fragment without a full stop, which exportarClick puts into its sentence.
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("es una carpeta");
    if (!info.absoluteDir().exists())
        return QStringLiteral("la carpeta no existe");
    // A missing file also counts as not writable, so only an existing one is judged here.
    if (info.exists() && !info.isWritable())
        return QStringLiteral("no hay permiso para escribir en el archivo");
    if (!QFileInfo(info.absolutePath()).isWritable())
        return QStringLiteral("no hay permiso para escribir en la carpeta");
    const QString what = file.error() == QFileDevice::WriteError
        ? QStringLiteral("no se pudo escribir (el disco puede estar lleno)")
        : QStringLiteral("no se pudo crear el archivo");
    return QStringLiteral("%1 (%2)").arg(what, file.errorString());
}

} // namespace

Tregistro::Tregistro(Forms &forms)
    : QDialog(nullptr, Qt::Window)
    , m_forms(forms)
{
    ui.setupUi(this);
    // This labels columns the form already has; it adds none.
    ui.tabla->setHorizontalHeaderLabels(recordHeader());
    ui.tabla->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    chooseFile = [](QWidget *parent, const QString &proposed) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Exportar el registro"), proposed,
                                            QStringLiteral("CSV (*.csv)"));
    };
    connect(ui.exportar, &QPushButton::clicked, this, &Tregistro::exportarClick);
    connect(ui.copiar, &QPushButton::clicked, this, &Tregistro::copiarClick);
}

// refresh() does nothing while the window is hidden, so each showing brings the table up to date.
void Tregistro::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    refresh();
}

// Fills the table from the whole record each time but reuses its cells, so only texts that differ
// are set.
void Tregistro::refresh()
{
    if (!isVisible())
        return;
    const std::vector<MoveRecord> &record = m_forms.Index->game()->state().record;
    QTableWidget *const table = ui.tabla;
    const int rows = int(record.size());
    // Must be taken before setRowCount(), after which the two counts are equal. Going from 3 rows
    // to 4 scrolls to the end; an equal or shorter record leaves the view where it is.
    const bool grew = rows > table->rowCount();
    table->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        const QStringList cells = recordCells(record[std::size_t(row)]);
        for (int column = 0; column < cells.size(); ++column) {
            // A row just added has no items yet. The table owns those created here and deletes
            // them when its rows are cut.
            QTableWidgetItem *item = table->item(row, column);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                table->setItem(row, column, item);
            }
            if (item->text() != cells[column])
                item->setText(cells[column]);
        }
    }
    if (grew)
        table->scrollToBottom();
}

void Tregistro::exportarClick()
{
    const QString path = chooseFile(this, QDir::home().filePath(QStringLiteral("partida.csv")));
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    const QByteArray text = recordCsv(m_forms.Index->game()->state().record).toUtf8();
    // QSaveFile replaces the target only in commit(), so a failure in any of the three steps
    // leaves an existing file unchanged.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        ShowErrorMessage(QStringLiteral("No se pudo guardar el registro en \u00AB%1\u00BB: %2.")
                             .arg(QDir::toNativeSeparators(path), failureReason(path, file)));
    }
}

void Tregistro::copiarClick()
{
    // Taken straight from the game's record, not from the table's cells.
    QGuiApplication::clipboard()->setText(recordPlainText(m_forms.Index->game()->state().record));
}
