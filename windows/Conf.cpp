#include "Conf.h"

#include "forms.h"
#include "handleexception.h"
#include "main.h"
#include "messagebox.h"
#include "strtoint.h"
#include "teclado.h"
#include "timetext.h"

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

int Tconfigurar::readIncrement()
{
    const int increment = StrToInt(ui.valor->text());
    QString refusal;
    if (increment >= 50)
        refusal = QStringLiteral("Introduzca incrementos menores a 50 segundos");
    else if (increment < 0)
        refusal = QStringLiteral("Introduzca incrementos de 0 segundos o más");
    if (refusal.isEmpty())
        return increment;
    ShowMessage(refusal);
    ui.valor->setText(QStringLiteral("0"));
    return 0;
}

bool Tconfigurar::checkRange(QLineEdit *field, int value, int high, const QString &what)
{
    if (value >= 0 && value <= high)
        return true;
    ShowErrorMessage(QStringLiteral("%1 debe estar entre 0 y %2.").arg(what).arg(high));
    field->setFocus();
    field->selectAll();
    return false;
}

void Tconfigurar::apply()
{
    // Read and check everything before anything changes. A text that is no
    // integer ends the apply here with the conversion error.
    const int increment = readIncrement();
    QLineEdit *const timeFields[] = {ui.minutos1, ui.minutos2, ui.segundos1, ui.segundos2};
    int values[4];
    for (int i = 0; i < 4; ++i) {
        values[i] = StrToInt(timeFields[i]->text());
        if (values[i] < 10 && timeFields[i]->text().size() < 2)
            timeFields[i]->setText(u'0' + timeFields[i]->text());
    }
    if (!checkRange(ui.minutos1, values[0], kMaxMinutes, QStringLiteral("Los minutos del jugador 1"))
        || !checkRange(ui.minutos2, values[1], kMaxMinutes, QStringLiteral("Los minutos del jugador 2"))
        || !checkRange(ui.segundos1, values[2], kMaxSeconds, QStringLiteral("Los segundos del jugador 1"))
        || !checkRange(ui.segundos2, values[3], kMaxSeconds, QStringLiteral("Los segundos del jugador 2")))
        return;

    TIndex &index = *m_forms.Index;
    ClockState &estado = index.estado;
    estado.aplicado1 = {static_cast<std::uint8_t>(values[0]), static_cast<std::int8_t>(values[2])};
    estado.aplicado2 = {static_cast<std::uint8_t>(values[1]), static_cast<std::int8_t>(values[3])};
    estado.setTime(1, estado.aplicado1);
    estado.setTime(2, estado.aplicado2);
    estado.incremento = static_cast<std::int8_t>(increment);

    index.ui.nombre1->setText(ui.nombre1->text());
    index.ui.nombre2->setText(ui.nombre2->text());
    index.ui.tiempo1->setText(ui.minutos1->text() + u':' + ui.segundos1->text());
    index.ui.tiempo2->setText(ui.minutos2->text() + u':' + ui.segundos2->text());
    index.ui.centesimas1->setText(QStringLiteral("00"));
    index.ui.centesimas2->setText(QStringLiteral("00"));

    hide();
    index.show();
    index.setStartButtonsEnabled(estado.modoTeclado == 0);
}
