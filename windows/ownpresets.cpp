// SPDX-License-Identifier: GPL-3.0-or-later
#include "ownpresets.h"

#include "game.h"
#include "messagebox.h"
#include "savedpresets.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTimer>

#include <algorithm>

namespace {

// The width a box needs to show its whole title: the title in the
// application's font, with room on either side for the window manager's icon
// and buttons (about six lines' height each).
int titleRoom(const QWidget &box)
{
    const QFontMetrics metrics(QApplication::font());
    return metrics.horizontalAdvance(box.windowTitle()) + 2 * 6 * metrics.height();
}

} // namespace

OwnPresets::OwnPresets(Game &game, QMenu *menu, QWidget *window)
    : QObject(menu)
    , m_game(game)
    , m_menu(menu)
    , m_window(window)
{
    QSettings settings(SavedPresets::file(), QSettings::IniFormat);
    SavedPresets saved = SavedPresets::read(settings);
    m_presets = std::move(saved.presets);
    if (saved.unreadable > 0) {
        // Once the window is up; the clock starts either way.
        QTimer::singleShot(0, this, [] {
            ShowMessage(tr("Algunos controles propios guardados no se pudieron leer y no se muestran."));
        });
    }

    m_menu->addSeparator();
    m_guardar = m_menu->addAction(tr("Guardar como control habitual…"));
    m_guardar->setObjectName(QStringLiteral("guardarControl"));
    m_borrar = m_menu->addAction(tr("Borrar un control propio…"));
    m_borrar->setObjectName(QStringLiteral("borrarControl"));
    connect(m_guardar, &QAction::triggered, this, &OwnPresets::saveClicked);
    connect(m_borrar, &QAction::triggered, this, &OwnPresets::deleteClicked);
    showInMenu();
}

// The own controls go before the separator that precedes the commands.
void OwnPresets::showInMenu()
{
    qDeleteAll(m_items);
    m_items.clear();
    const QList<QAction *> actions = m_menu->actions();
    QAction *const before = actions.at(actions.indexOf(m_guardar) - 1);
    for (const Preset &preset : m_presets) {
        // The name as typed: a "&" is no shortcut mark here.
        auto *item = new QAction(QString(preset.name).replace(u'&', QStringLiteral("&&")), m_menu);
        connect(item, &QAction::triggered, this, [this, preset] { Q_EMIT chosen(preset); });
        m_menu->insertAction(before, item);
        m_items.append(item);
    }
    m_borrar->setEnabled(!m_presets.empty());
}

void OwnPresets::save()
{
    QSettings settings(SavedPresets::file(), QSettings::IniFormat);
    SavedPresets::write(settings, m_presets);
    if (settings.status() != QSettings::NoError)
        ShowErrorMessage(tr("No se pudieron guardar los controles propios en %1.").arg(SavedPresets::file()));
}

void OwnPresets::saveClicked()
{
    // The box says "OK" like the clock's other windows, and is wide enough
    // for its whole title beside the title bar's buttons.
    QInputDialog box(m_window);
    box.setWindowTitle(tr("Guardar como control habitual"));
    box.setLabelText(tr("Nombre del control:"));
    box.setOkButtonText(QStringLiteral("OK"));
    // The box sizes itself to its layout (built by the calls above): the
    // line's width sets its own.
    if (auto *line = box.findChild<QLineEdit *>())
        line->setMinimumWidth(titleRoom(box));
    if (box.exec() != QDialog::Accepted)
        return;
    const QString name = box.textValue().trimmed();
    if (name.isEmpty())
        return;
    const std::vector<Preset> &readyMade = Preset::readyMade();
    if (std::any_of(readyMade.begin(), readyMade.end(), [&name](const Preset &p) { return p.name == name; })) {
        ShowErrorMessage(tr("«%1» es el nombre de un control habitual ya hecho. Elija otro nombre.").arg(name));
        return;
    }
    const Preset preset = m_game.presetInForce(name);
    // A control saved again under its name replaces the old one, in its place.
    const auto same = std::find_if(m_presets.begin(), m_presets.end(),
                                   [&name](const Preset &p) { return p.name == name; });
    if (same != m_presets.end())
        *same = preset;
    else
        m_presets.push_back(preset);
    save();
    showInMenu();
}

void OwnPresets::deleteClicked()
{
    if (m_presets.empty())
        return;
    QStringList names;
    for (const Preset &p : m_presets)
        names << p.name;
    bool ok = false;
    const QString name = QInputDialog::getItem(m_window, tr("Borrar un control propio"), tr("Control:"), names, 0,
                                               false, &ok);
    if (!ok)
        return;
    const auto it = std::find_if(m_presets.begin(), m_presets.end(),
                                 [&name](const Preset &p) { return p.name == name; });
    if (it == m_presets.end())
        return;
    m_presets.erase(it);
    save();
    showInMenu();
}
