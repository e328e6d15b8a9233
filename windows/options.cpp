// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

#include "savedpresets.h"

#include <QAction>
#include <QSettings>

namespace {
// Reads or writes one value per call, each through its own QSettings object, so no state is held
// here between calls. Reads fall back to the caller's default instead of failing; writes call
// sync() at once and report nothing back.
const QString kGroup = QStringLiteral("opciones/");
} // namespace

bool readOption(const QString &key, bool byDefault)
{
    const QSettings settings(SavedPresets::file(), QSettings::IniFormat);
    const QVariant value = settings.value(kGroup + key);
    if (settings.status() != QSettings::NoError || !value.isValid())
        return byDefault;
    // Only these exact texts count; a hand-edited 1 or TRUE gives the default.
    const QString text = value.toString();
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return byDefault;
}

void writeOption(const QString &key, bool on)
{
    QSettings settings(SavedPresets::file(), QSettings::IniFormat);
    settings.setValue(kGroup + key, on);
    settings.sync();
}

QString readChoice(const QString &key, const QStringList &names, const QString &byDefault)
{
    const QSettings settings(SavedPresets::file(), QSettings::IniFormat);
    QString stored = settings.value(kGroup + key).toString();
    // A stored name that is not among names counts as not stored.
    if (settings.status() != QSettings::NoError || !names.contains(stored))
        return byDefault;
    return stored;
}

void writeChoice(const QString &key, const QString &name)
{
    QSettings settings(SavedPresets::file(), QSettings::IniFormat);
    settings.setValue(kGroup + key, name);
    settings.sync();
}

void rememberOption(QAction *item, const QString &key, bool byDefault)
{
    item->setCheckable(true);
    // Set before the connection below, so that loading the flag does not write it back.
    item->setChecked(readOption(key, byDefault));
    QObject::connect(item, &QAction::toggled, item, [key](bool on) { writeOption(key, on); });
}
