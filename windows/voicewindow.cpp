// SPDX-License-Identifier: GPL-3.0-or-later
#include "voicewindow.h"

#include "fieldrefusal.h"

#include <QPushButton>

#include <cmath>

// Shows a VoiceSettings in the form's controls and reads one back from them. showSettings() and
// shown() are mirror images and must agree on every scale and index. Results leave only as
// signals: tryWanted while the window stays open, settingsChosen once accept() has checked the
// moments' text. The voice list may be refilled at any time without losing the choice.
VoiceWindow::VoiceWindow(QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    ui.problem->hide();
    setVoices({});
    connect(ui.buttons, &QDialogButtonBox::accepted, this, &VoiceWindow::accept);
    connect(ui.buttons, &QDialogButtonBox::rejected, this, &VoiceWindow::reject);
    connect(ui.fast, &QPushButton::clicked, this, [this] { ui.rate->setValue(int(std::lround(kFastRate * 10))); });
    connect(ui.tryOut, &QPushButton::clicked, this, [this] { Q_EMIT tryWanted(shown()); });
    connect(ui.moments, &QCheckBox::toggled, ui.momentSeconds, &QWidget::setEnabled);
    connect(ui.moments, &QCheckBox::toggled, ui.repeat, &QWidget::setEnabled);
    connect(ui.count, &QCheckBox::toggled, ui.countSeconds, &QWidget::setEnabled);
}

void VoiceWindow::setVoices(const QStringList &voices)
{
    // Read before clear(), which drops the selection; selectVoice() puts it back by name, since
    // its index may have moved.
    const QString chosen = ui.voice->currentData().toString();
    ui.voice->clear();
    ui.voice->addItem(tr("La voz española del sistema"), QString());
    for (const QString &voice : voices)
        ui.voice->addItem(voice, voice);
    selectVoice(chosen);
}

void VoiceWindow::selectVoice(const QString &name)
{
    const int index = ui.voice->findData(name);
    if (index >= 0) {
        ui.voice->setCurrentIndex(index);
        return;
    }
    // A voice the engine does not offer (yet): kept, so that OK keeps it.
    ui.voice->addItem(name, name);
    // With two voices offered and an unknown one chosen, findData gives -1 and the name is
    // appended as entry 3, after the default at 0. The next setVoices() drops it unless it is
    // still selected.
    ui.voice->setCurrentIndex(ui.voice->count() - 1);
}

void VoiceWindow::setProblem(const QString &problem)
{
    ui.problem->setText(problem);
    ui.problem->setVisible(!problem.isEmpty());
}

void VoiceWindow::showSettings(const VoiceSettings &settings)
{
    const Announcements &a = settings.announcements;
    ui.announce->setChecked(a.on);
    selectVoice(settings.voice);
    // The control counts tenths, so a rate of 0.25 becomes 2.5, shows as 3 and reads back as 0.3.
    ui.rate->setValue(int(std::lround(settings.rate * 10)));
    // Rounded, not truncated: 0.29 times 100 can land just under 29 in floating point and would
    // show as 28.
    ui.volume->setValue(int(std::lround(settings.volume * 100)));
    // Index 1 is Short and anything else Long; shown() relies on the same order of entries in the
    // form.
    ui.phrasing->setCurrentIndex(a.phrasing == Phrasing::Short ? 1 : 0);
    ui.whom->setCurrentIndex(a.whom == Announcements::Whom::Both ? 1 : 0);
    ui.moments->setChecked(a.moments);
    ui.momentSeconds->setText(momentsText(a.momentSeconds));
    ui.repeat->setValue(a.repeatMinutes);
    ui.count->setChecked(a.count);
    ui.countSeconds->setValue(a.countSeconds);
    ui.overtime->setChecked(a.overtime);
    ui.stages->setChecked(a.stages);
    ui.flag->setChecked(a.flag);
    ui.startAndPause->setChecked(a.startAndPause);
    // toggled is emitted only when a box changes, so setChecked with the value it already had
    // would leave these fields' enabled state unset.
    ui.momentSeconds->setEnabled(a.moments);
    ui.repeat->setEnabled(a.moments);
    ui.countSeconds->setEnabled(a.count);
    ui.announce->setFocus();
    show();
    raise();
    activateWindow();
}

VoiceSettings VoiceWindow::shown() const
{
    VoiceSettings settings;
    Announcements &a = settings.announcements;
    a.on = ui.announce->isChecked();
    // The entry's data, not its text: the first entry shows a description but carries an empty
    // name.
    settings.voice = ui.voice->currentData().toString();
    settings.rate = ui.rate->value() / 10.0;
    settings.volume = ui.volume->value() / 100.0;
    a.phrasing = ui.phrasing->currentIndex() == 1 ? Phrasing::Short : Phrasing::Long;
    a.whom = ui.whom->currentIndex() == 1 ? Announcements::Whom::Both : Announcements::Whom::OnMove;
    a.moments = ui.moments->isChecked();
    a.momentSeconds = momentsFromText(ui.momentSeconds->text());
    a.repeatMinutes = ui.repeat->value();
    a.count = ui.count->isChecked();
    a.countSeconds = ui.countSeconds->value();
    a.overtime = ui.overtime->isChecked();
    a.stages = ui.stages->isChecked();
    a.flag = ui.flag->isChecked();
    a.startAndPause = ui.startAndPause->isChecked();
    return settings;
}

void VoiceWindow::accept()
{
    // Checked before anything is emitted, so a refused text leaves the window open and the
    // settings in force untouched.
    bool readable = false;
    momentsFromText(ui.momentSeconds->text(), &readable);
    if (!readable) {
        refuseField(ui.momentSeconds,
                    tr("Los momentos antes de la bandera son segundos separados por espacios, por ejemplo 60 45 30 15."));
        return;
    }
    // Listeners connected directly have the new settings before the dialog closes. Closing by
    // accept does not emit rejected, so the handler that restores the old voice stays out of it.
    Q_EMIT settingsChosen(shown());
    QDialog::accept();
}
