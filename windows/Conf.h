// The configuration window: names, starting times, the increment and the
// input mode. Shown beside the main window, not modally.
#pragma once

#include "configured.h"
#include "ui_Conf.h"

#include <QDialog>

class Forms;

class Tconfigurar : public QDialog
{
    Q_OBJECT

public:
    explicit Tconfigurar(Forms &forms);

    Ui::Tconfigurar ui;

    // The four time fields as they stand, applied or not.
    ConfiguredTimes configuredTimes() const;

    void mouseClick();
    void tecladossClick();
    void puertoClick();
    void usarincClick();
    void cancelarClick();
    void aplicarClick();

    // Closing the window (Escape, the window manager) is a cancel.
    void reject() override;

private:
    void apply();
    QLineEdit *timeField(TimeField field) const;

    Forms &m_forms;
};
