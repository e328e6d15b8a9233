// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows, created once in this order and living until the
// end. They reach one another through these names.
#pragma once

class TIndex;
class Tconfigurar;
class TTeclas;
class Tlaplata;
class Tajustar;
class Tregistro;
class TBotonExterno;

class Forms
{
public:
    Forms();
    ~Forms();
    Forms(const Forms &) = delete;
    Forms &operator=(const Forms &) = delete;

    TIndex *Index = nullptr;          // the main window
    Tconfigurar *configurar = nullptr; // names, times, increment, input mode
    TTeclas *Teclas = nullptr;         // the players' keys
    Tlaplata *laplata = nullptr;       // about the program
    Tajustar *ajustar = nullptr;       // correcting the times and moves
    Tregistro *registro = nullptr;     // the game's record
    TBotonExterno *botonExterno = nullptr; // the external buttons' serial port
};
