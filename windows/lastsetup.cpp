// SPDX-License-Identifier: GPL-3.0-or-later
#include "lastsetup.h"

#include "Conf.h"
#include "externalbuttonswindow.h"
#include "forms.h"
#include "game.h"
#include "messagebox.h"
#include "savedpresets.h"
#include "teclado.h"

#include <QAction>
#include <QMenu>
#include <QSettings>

namespace {
const QString kGroup = QStringLiteral("ultimaConfiguracion");
const QString kKey1 = QStringLiteral("teclas/tecla1");
const QString kKey2 = QStringLiteral("teclas/tecla2");
const QString kPort = QStringLiteral("botonExterno/puerto");
constexpr int kMaxEntries = 200;
constexpr int kMaxText = 1000;

// A key field holds one character or none.
void showKey(Forms &forms, int n, const QVariant &value, bool setInGame)
{
    if (value.typeId() != QMetaType::QString || value.toString().size() > 1)
        return;
    const QString key = value.toString();
    (n == 1 ? forms.Teclas->ui.tecla1 : forms.Teclas->ui.tecla2)->setText(key);
    if (setInGame && !key.isEmpty())
        forms.game->setKey(n, key.at(0).unicode());
}
} // namespace

QVariantMap setUpSnapshot(const Forms &forms)
{
    QVariantMap form = forms.configurar->setUpForm();
    form.insert(kKey1, forms.Teclas->ui.tecla1->text());
    form.insert(kKey2, forms.Teclas->ui.tecla2->text());
    form.insert(kPort, forms.externalButtons->ui.puerto->text());
    return form;
}

void showSetUp(Forms &forms, const QVariantMap &form, bool asPreset)
{
    // The keys first: a key choice then opens the key window showing them.
    showKey(forms, 1, form.value(kKey1), asPreset);
    showKey(forms, 2, form.value(kKey2), asPreset);
    if (const QVariant port = form.value(kPort); port.typeId() == QMetaType::QString)
        forms.externalButtons->ui.puerto->setText(port.toString());
    forms.configurar->fillSetUpForm(form, asPreset);
}

// Every value is read as a text; the configuration makes flags of the
// check boxes' "true" and "false".
QVariantMap readLastSetUp(QSettings &settings)
{
    QVariantMap form;
    if (settings.status() != QSettings::NoError)
        return form;
    settings.beginGroup(kGroup);
    const QStringList keys = settings.allKeys();
    if (keys.size() <= kMaxEntries) {
        for (const QString &key : keys) {
            const QString text = settings.value(key).toString();
            if (text.size() <= kMaxText)
                form.insert(key, text);
        }
    }
    settings.endGroup();
    return form;
}

void writeLastSetUp(QSettings &settings, const QVariantMap &form)
{
    settings.remove(kGroup);
    settings.beginGroup(kGroup);
    for (auto it = form.constBegin(); it != form.constEnd(); ++it)
        settings.setValue(it.key(), it.value());
    settings.endGroup();
    settings.sync();
}

LastSetUp::LastSetUp(Forms &forms, QMenu *menu)
    : QObject(menu)
    , m_forms(forms)
{
    m_item = menu->addAction(tr("Última configuración"));
    m_item->setObjectName(QStringLiteral("ultimaConfiguracion"));
    connect(m_item, &QAction::triggered, this, &LastSetUp::lastSetUpChosen);
    connect(forms.configurar, &Tconfigurar::setUpApplied, this, &LastSetUp::remember);
}

void LastSetUp::remember()
{
    QSettings settings(SavedPresets::file(), QSettings::IniFormat);
    writeLastSetUp(settings, setUpSnapshot(m_forms));
    if (settings.status() != QSettings::NoError)
        ShowErrorMessage(tr("No se pudo guardar la última configuración en %1.").arg(SavedPresets::file()));
}

// Pauses the game like "Configuración" and opens the configuration filled
// with the last set-up; with none kept yet it says so.
void LastSetUp::lastSetUpChosen()
{
    QSettings settings(SavedPresets::file(), QSettings::IniFormat);
    const QVariantMap form = readLastSetUp(settings);
    if (form.isEmpty()) {
        ShowMessage(tr("Todavía no se ha aplicado ninguna configuración."));
        return;
    }
    m_forms.game->stopClocks();
    showSetUp(m_forms, form, true);
    m_forms.openConfiguration();
}
