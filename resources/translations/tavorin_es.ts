<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>GameJournal</name>
    <message numerus="yes">
        <source>Hay una partida interrumpida: %1, %n jugadas, la bandera de %2 había caído. ¿Continuarla?</source>
        <translation>
            <numerusform>Hay una partida interrumpida: %1, %n jugada, la bandera de %2 había caído. ¿Continuarla?</numerusform>
            <numerusform>Hay una partida interrumpida: %1, %n jugadas, la bandera de %2 había caído. ¿Continuarla?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hay una partida interrumpida: %1, %n jugadas, en pausa. ¿Continuarla?</source>
        <translation>
            <numerusform>Hay una partida interrumpida: %1, %n jugada, en pausa. ¿Continuarla?</numerusform>
            <numerusform>Hay una partida interrumpida: %1, %n jugadas, en pausa. ¿Continuarla?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hay una partida interrumpida: %1, %n jugadas, el reloj de %2 corría. ¿Continuarla? Su reloj queda como estaba a las %3, en la última acción guardada: el tiempo que corrió después no se le descuenta.</source>
        <translation>
            <numerusform>Hay una partida interrumpida: %1, %n jugada, el reloj de %2 corría. ¿Continuarla? Su reloj queda como estaba a las %3, en la última acción guardada: el tiempo que corrió después no se le descuenta.</numerusform>
            <numerusform>Hay una partida interrumpida: %1, %n jugadas, el reloj de %2 corría. ¿Continuarla? Su reloj queda como estaba a las %3, en la última acción guardada: el tiempo que corrió después no se le descuenta.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpokenTime</name>
    <message numerus="yes">
        <source>%1 horas</source>
        <translation>
            <numerusform>%1 hora</numerusform>
            <numerusform>%1 horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 jugadas</source>
        <translation>
            <numerusform>%1 jugada</numerusform>
            <numerusform>%1 jugadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 minutos</source>
        <translation>
            <numerusform>%1 minuto</numerusform>
            <numerusform>%1 minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 periodos</source>
        <translation>
            <numerusform>%1 periodo</numerusform>
            <numerusform>%1 periodos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 segundos</source>
        <translation>
            <numerusform>%1 segundo</numerusform>
            <numerusform>%1 segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimingMethod</name>
    <message numerus="yes">
        <source>Canadiense: %n jugadas en %1</source>
        <translation>
            <numerusform>Canadiense: %n jugada en %1</numerusform>
            <numerusform>Canadiense: %n jugadas en %1</numerusform>
        </translation>
    </message>
</context>
</TS>
