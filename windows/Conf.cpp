#include "Conf.h"

#include "econverterror.h"
#include "forms.h"
#include "game.h"
#include "handleexception.h"
#include "main.h"
#include "messagebox.h"
#include "teclado.h"

#include <QStyle>

Tconfigurar::Tconfigurar(Forms &forms)
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_forms(forms)
{
    ui.setupUi(this);
    move(202, 101);
    ui.aplicar->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    ui.cancelar->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));

    const auto whenSelected = [this](QRadioButton *button, void (Tconfigurar::*handler)()) {
        connect(button, &QRadioButton::toggled, this, [this, handler](bool checked) {
            if (checked)
                (this->*handler)();
        });
    };
    whenSelected(ui.mouse, &Tconfigurar::mouseClick);
    whenSelected(ui.tecladoss, &Tconfigurar::tecladossClick);
    whenSelected(ui.puerto, &Tconfigurar::puertoClick);
    connect(ui.usarinc, &QCheckBox::toggled, this, &Tconfigurar::usarincClick);
    connect(ui.cancelar, &QPushButton::clicked, this, &Tconfigurar::cancelarClick);
    connect(ui.aplicar, &QPushButton::clicked, this, &Tconfigurar::aplicarClick);
}

ConfiguredTimes Tconfigurar::configuredTimes() const
{
    return {ui.minutos1->text(), ui.segundos1->text(), ui.minutos2->text(), ui.segundos2->text()};
}

void Tconfigurar::mouseClick()
{
    m_forms.Index->setStartButtonsEnabled(true);
    m_forms.Index->estado.modoTeclado = 0;
}

void Tconfigurar::tecladossClick()
{
    m_forms.Teclas->show();
    m_forms.Teclas->raise();
    m_forms.Teclas->activateWindow();
}

void Tconfigurar::puertoClick()
{
    ShowMessage(QStringLiteral("Función en estado de desarrollo"));
}

void Tconfigurar::usarincClick()
{
    const bool on = ui.usarinc->isChecked();
    m_forms.Index->estado.conIncremento = on ? 1 : 0;
    ui.valor->setEnabled(on);
}

void Tconfigurar::cancelarClick()
{
    hide();
    m_forms.Index->show();
}

void Tconfigurar::reject()
{
    cancelarClick();
}

void Tconfigurar::aplicarClick()
{
    guarded([this] { apply(); });
}

QLineEdit *Tconfigurar::timeField(TimeField field) const
{
    switch (field) {
    case TimeField::Minutos1: return ui.minutos1;
    case TimeField::Minutos2: return ui.minutos2;
    case TimeField::Segundos1: return ui.segundos1;
    case TimeField::Segundos2: return ui.segundos2;
    }
    Q_UNREACHABLE();
}

void Tconfigurar::apply()
{
    // Everything is read and checked before anything changes.
    const ConfigurationCheck check = checkConfiguration(ui.valor->text(), configuredTimes());
    if (!check.incrementMessage.isEmpty()) {
        ShowMessage(check.incrementMessage);
        ui.valor->setText(QStringLiteral("0"));
    }
    // The leading zeros put in (the other fields are left untouched).
    const auto show = [](QLineEdit *field, const QString &text) {
        if (field->text() != text)
            field->setText(text);
    };
    show(ui.minutos1, check.texts.minutos1);
    show(ui.minutos2, check.texts.minutos2);
    show(ui.segundos1, check.texts.segundos1);
    show(ui.segundos2, check.texts.segundos2);
    switch (check.verdict) {
    case ConfigurationCheck::Verdict::Accepted:
        break;
    case ConfigurationCheck::Verdict::Unreadable:
        throw EConvertError(check.message); // shown by the default error handling
    case ConfigurationCheck::Verdict::OutOfRange: {
        ShowErrorMessage(check.message);
        QLineEdit *const refused = timeField(*check.field);
        refused->setFocus();
        refused->selectAll();
        return;
    }
    }

    TIndex &index = *m_forms.Index;
    ClockState &estado = index.estado;
    estado.aplicado1 = check.time1;
    estado.aplicado2 = check.time2;
    estado.setTime(1, estado.aplicado1);
    estado.setTime(2, estado.aplicado2);
    startNewGame(estado);
    estado.incremento = static_cast<std::int8_t>(check.incremento);
    index.showStart(check.texts.minutos1 + u':' + check.texts.segundos1,
                    check.texts.minutos2 + u':' + check.texts.segundos2,
                    std::pair{ui.nombre1->text(), ui.nombre2->text()});

    hide();
    index.show();
    index.setStartButtonsEnabled(estado.modoTeclado == 0);
}
