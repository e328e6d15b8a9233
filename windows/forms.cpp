// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms.h"

#include "Conf.h"
#include "adjustwindow.h"
#include "botonexterno.h"
#include "Index.h"
#include "lastsetup.h"
#include "plata.h"
#include "gamerecordwindow.h"
#include "teclado.h"

#include <QtGlobal>

Forms::Forms()
{
    // The pictures are compiled into this library.
    Q_INIT_RESOURCE(tavorin);

    Index = new TIndex(*this);
    configurar = new Tconfigurar(*this);
    Teclas = new TTeclas(*this);
    laplata = new Tlaplata(*this);
    ajustar = new Tajustar(*this);
    registro = new Tregistro(*this);
    botonExterno = new TBotonExterno(*this);
    new LastSetUp(*this); // owned by the main window
}

Forms::~Forms()
{
    delete botonExterno;
    botonExterno = nullptr;
    delete registro;
    registro = nullptr;
    delete ajustar;
    delete laplata;
    delete Teclas;
    delete configurar;
    delete Index;
}
