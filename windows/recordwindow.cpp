// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordwindow.h"

#include "game.h"
#include "recordkeeper.h"
#include "messagebox.h"
#include "pgnclock.h"
#include "recordmodel.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// The whole message for a file that could not be written, naming it and the
// reason, with the system's own words when no plainer reason is known.
QString failureMessage(const QString &path, const QSaveFile &file)
{
    // Called after a failed save, it works out the cause by looking at the path again, from the
    // plainest cause to the least. The first test that matches decides the text, so the order
    // matters: a folder picked as the file is named as such before its permissions are looked at.
    const QFileInfo info(path);
    const QString shown = QDir::toNativeSeparators(path);
    if (info.isDir())
        return RecordWindow::tr("No se pudo guardar el registro en «%1»: es una carpeta.").arg(shown);
    if (!info.absoluteDir().exists())
        return RecordWindow::tr("No se pudo guardar el registro en «%1»: la carpeta no existe.").arg(shown);
    // A file that does not exist also reports itself as not writable, so exists() has to come
    // first; a new file falls through to the folder's permission below.
    if (info.exists() && !info.isWritable())
        return RecordWindow::tr("No se pudo guardar el registro en «%1»: no hay permiso para escribir en el archivo.")
            .arg(shown);
    if (!QFileInfo(info.absolutePath()).isWritable())
        return RecordWindow::tr("No se pudo guardar el registro en «%1»: no hay permiso para escribir en la carpeta.")
            .arg(shown);
    if (file.error() == QFileDevice::WriteError)
        return RecordWindow::tr("No se pudo guardar el registro en «%1»: no se pudo escribir (el disco puede estar "
                             "lleno) (%2).")
            .arg(shown, file.errorString());
    // Both values go into one arg() call, which fills them in a single pass: a path that itself
    // contains "%2" is left as it is.
    return RecordWindow::tr("No se pudo guardar el registro en «%1»: no se pudo crear el archivo (%2).")
        .arg(shown, file.errorString());
}

// Qt's file dialog keeps its folder, history and view in the user's
// settings (a "[FileDialog]" group) when it closes. The clock writes no
// settings but its saved controls: while this guard lives, that state goes
// to a folder of its own, removed afterwards.
class DialogStateAside
{
public:
    // QSettings::setPath acts on the whole process and only on settings objects created
    // afterwards, so the guard has to exist before the dialog does.
    DialogStateAside()
    {
        if (!m_folder.isValid())
            return; // no folder to put it in: Qt keeps it where it always does
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, m_folder.path());
    }
    // The body runs before m_folder is destroyed, so the usual paths are back in force before the
    // temporary folder disappears. The same validity test as in the constructor keeps it from
    // restoring what was never changed.
    ~DialogStateAside()
    {
        if (!m_folder.isValid())
            return;
        // QSettings has no way to ask for the path set before, so the usual one is worked out
        // again from the platform's standard location.
        const QString usual = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, usual);
    }
    // A copy would put the usual paths back when it died, while the first guard was still in use.
    DialogStateAside(const DialogStateAside &) = delete;
    DialogStateAside &operator=(const DialogStateAside &) = delete;

private:
    // Created before the constructor's body runs, and removed with its contents when the guard is
    // destroyed.
    QTemporaryDir m_folder;
};

} // namespace

// The game and the keeper are held by reference and must outlive the window. The table shows the
// keeper's own model, so its rows change without refresh(); that method handles the header line,
// the chart and the column layout.
RecordWindow::RecordWindow(Game &game, const RecordKeeper &keeper)
    : QDialog(nullptr, Qt::Window)
    , m_game(game)
    , m_keeper(keeper)
{
    ui.setupUi(this);
    ui.tabla->setModel(m_keeper.model());
    ui.tabla->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui.tabla->horizontalHeader()->setStretchLastSection(true);
    ui.tabla->verticalHeader()->setDefaultSectionSize(ui.tabla->fontMetrics().height() + 6);
    // The default choosers capture nothing and can be replaced after construction. In each one the
    // guard lives until the function returns, and so until the dialog has closed and stored its
    // state.
    chooseFile = [](QWidget *parent, const QString &proposed) {
        const DialogStateAside aside;
        return QFileDialog::getSaveFileName(parent, tr("Exportar el registro"), proposed, tr("CSV (*.csv)"));
    };
    choosePgn = [](QWidget *parent, const QString &proposed) {
        const DialogStateAside aside;
        return QFileDialog::getOpenFileName(parent, tr("Añadir los tiempos a un PGN"), proposed, tr("PGN (*.pgn)"));
    };
    choosePgnCopy = [](QWidget *parent, const QString &proposed) {
        const DialogStateAside aside;
        return QFileDialog::getSaveFileName(parent, tr("Guardar el PGN con los tiempos"), proposed,
                                            tr("PGN (*.pgn)"));
    };
    connect(ui.exportar, &QPushButton::clicked, this, &RecordWindow::exportClicked);
    connect(ui.tiemposPgn, &QPushButton::clicked, this, &RecordWindow::pgnTimesClicked);
    connect(ui.copiar, &QPushButton::clicked, this, &RecordWindow::copyClicked);
    connect(&m_game, &Game::recordChanged, this, &RecordWindow::refresh);
    connect(&m_game, &Game::namesChanged, this, &RecordWindow::refresh);
    // A row added while the window shows is brought into view.
    connect(m_keeper.model(), &QAbstractItemModel::rowsInserted, ui.tabla, &QTableView::scrollToBottom);
}

RecordModel *RecordWindow::model() const
{
    return m_keeper.model();
}

// Changes that arrive while the window is hidden are dropped by refresh(), so each showing has to
// catch up here. The window already counts as visible when this event comes.
void RecordWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    refresh();
}

void RecordWindow::refresh()
{
    if (!isVisible())
        return;
    const std::vector<RecordRow> &record = m_game.record();
    const RecordSheet info = m_keeper.sheet();
    // The added and correction columns only where something was added or corrected.
    const bool added = std::any_of(record.begin(), record.end(), [](const RecordRow &row) { return row.added != 0; });
    // One row is enough to show the column for the whole table: added values of 0, 0 and 5 show
    // it. An empty record hides both columns, as any_of finds nothing.
    ui.tabla->setColumnHidden(int(RecordColumn::Added), !added);
    const bool corrected
        = std::any_of(record.begin(), record.end(), [](const RecordRow &row) { return row.correction != 0; });
    ui.tabla->setColumnHidden(int(RecordColumn::Correction), !corrected);
    QStringList header;
    // Each line must hold at least two entries, the label and its value; an empty value is shown
    // as a dash.
    for (const QStringList &line : m_keeper.header())
        header << tr("%1: %2", "a line of the record's header: what, then its value")
                      .arg(line.at(0), line.at(1).isEmpty() ? QStringLiteral("—") : line.at(1));
    ui.cabecera->setText(header.join(QStringLiteral(" · ")));
    // The names and the events whole.
    ui.tabla->resizeColumnsToContents();
    ui.grafico->setNames(info.names);
    ui.grafico->setRecord(record);
}

void RecordWindow::exportClicked()
{
    const QString path = chooseFile(this, QDir::home().filePath(tr("partida.csv", "the file name proposed for an export")));
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    // The text is built once the dialog has closed, from the record as it stands then.
    const QByteArray text = m_keeper.csv(QLocale()).toUtf8();
    // The three steps run in order and stop at the first failure. QSaveFile writes to a temporary
    // file and puts it in place only in commit(), so a failed or short write leaves an existing
    // file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        ShowErrorMessage(failureMessage(path, file));
    }
}

void RecordWindow::copyClicked()
{
    QGuiApplication::clipboard()->setText(m_keeper.text(QLocale()));
}

// Reads the PGN, merges the times in memory and only then asks where to write. A PGN that cannot
// be read or merged therefore ends in a message, with no second dialog.
void RecordWindow::pgnTimesClicked()
{
    const QString path = choosePgn(this, QDir::homePath());
    if (path.isEmpty())
        return;
    // Opened without the Text flag, so the line endings reach the merge as they are in the file.
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        ShowErrorMessage(tr("No se pudo leer «%1»: %2").arg(QDir::toNativeSeparators(path), in.errorString()));
        return;
    }
    const QString pgn = QString::fromUtf8(in.readAll());
    // The side that moved first has White; player 1 before any move.
    const int white = firstMover(m_game.record()) == 2 ? 2 : 1;
    // The names go in as White, then Black. As players are numbered 1 and 2, 3 - white is the
    // other one: when player 2 moved first, white is 2 and Black is player 1.
    const PgnMerge merge = mergeClockTimes(
        pgn, m_game.record(),
        {m_game.playerName(white), m_game.playerName(3 - white), pgnTimeControl(m_game.setupInForce())});
    if (!merge.merged) {
        ShowErrorMessage(merge.message);
        return;
    }
    const QFileInfo info(path);
    // The copy is proposed in the folder of the PGN read. completeBaseName() drops only the last
    // suffix, so "ronda.3.pgn" gives "ronda.3-tiempos.pgn".
    const QString proposed = info.absoluteDir().filePath(
        tr("%1-tiempos.pgn", "the file name proposed for a PGN with the times: the name of the PGN read")
            .arg(info.completeBaseName()));
    const QString target = choosePgnCopy(this, proposed);
    if (target.isEmpty())
        return;
    QSaveFile file(target);
    const QByteArray text = merge.text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        ShowErrorMessage(failureMessage(target, file));
}
