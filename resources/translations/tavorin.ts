<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="es">
<context>
    <name>AccessibleStatus</name>
    <message>
        <source>Estado de la partida</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdjustWindow</name>
    <message>
        <source>Ajustar tiempos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugador 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutos del jugador 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segundos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segundos del jugador 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugadas del jugador 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugador 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutos del jugador 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segundos del jugador 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugadas del jugador 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiempo extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodos restantes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodos restantes del jugador 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodos restantes del jugador 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En periodo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugador 1 en periodo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugador 2 en periodo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugadas del periodo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodos restantes del jugador %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugadas del periodo del jugador %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>%1: byo-yomi, %2 de %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: periodo canadiense, %2 en %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empieza la partida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empieza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sigue la partida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sigue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: nuevo periodo, %2 en %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: etapa %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: último periodo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Último periodo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: quedan %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quedan %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bandera de %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2. %3: %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>después, %1 de %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>después, %1 en %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>último periodo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quedan %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quedan %1 del periodo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Bandera caída.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bandera de %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La partida no ha empezado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En pausa; le toca a %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Juega %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, %3, %4.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BroadcastWindow</name>
    <message>
        <source>Emisión en directo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emitir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Puerto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permitir en la red local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direcciones:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direcciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clave para los mandos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva clave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estado de la emisión</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emitiendo. Espectadores conectados: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se emite: nada escucha en la red.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escribir archivos de texto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carpeta de los archivos de texto</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ButtonsDriver</name>
    <message>
        <source>Los botones externos del puerto %1 vuelven a funcionar.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControlSummary</name>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bronstein %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>retardo %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1+%2 Bronstein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 + retardo %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, etapa %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 contra %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin límite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reloj de arena %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 + byo-yomi %2 × %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 + canadiense %2 en %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En pausa · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+%1 s, tope %2 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1+%2, tope %3 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, incremento antes de cada jugada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, incremento después de cada jugada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, incremento también en la pulsación inicial</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExternalButtonsWindow</name>
    <message>
        <source>Botón externo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puertos serie encontrados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puerto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fabricante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ttyUSB0, ttyACM0 o la ruta de un puerto virtual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elija un puerto de la lista o escriba uno que la lista no muestra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baudios; la misma velocidad que usa la placa de los botones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abre el puerto y muestra cada pulsación que llega, sin mover los relojes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulsaciones recibidas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probando %1: pulse los botones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se encontró ningún puerto serie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elija un puerto de la lista o escriba su nombre en «Puerto».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugador %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedServer</name>
    <message>
        <source>El puerto %1 ya lo usa otro programa. Elija otro puerto o cierre ese programa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede escuchar en el puerto %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FullScreenView</name>
    <message>
        <source>Mitad del jugador %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre del jugador %1 en pantalla completa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estado del reloj del jugador %1 en pantalla completa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiempo del jugador %1 en pantalla completa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centésimas del jugador %1 en pantalla completa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prórroga y entrada del jugador %1 en pantalla completa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aviso de la partida en pantalla completa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiempo del jugador %1 en pantalla completa: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Jugadas: %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · Etapa: %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · Retardo: %1,%2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El jugador 2 ha vencido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El jugador 1 ha vencido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los tiempos de la configuración no son válidos. Los relojes vuelven a los últimos tiempos aplicados: %1 y %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EN PAUSA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameJournal</name>
    <message>
        <source>No se puede guardar la partida en curso en %1 (%2). El reloj sigue funcionando, pero si el programa se cierra de golpe la partida no se podrá continuar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La partida interrumpida guardada no se pudo leer y no se ofrece; se ha apartado como %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La partida interrumpida guardada en %1 no se pudo leer y no se ofrece.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Hay una partida interrumpida: %1, %n jugadas, la bandera de %2 había caído. ¿Continuarla?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hay una partida interrumpida: %1, %n jugadas, en pausa. ¿Continuarla?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hay una partida interrumpida: %1, %n jugadas, el reloj de %2 corría. ¿Continuarla? Su reloj queda como estaba a las %3, en la última acción guardada: el tiempo que corrió después no se le descuenta.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameRecord</name>
    <message>
        <source>%1 (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suceso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiempo usado antes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiempo anterior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiempo de la jugada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incremento o retardo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutos de etapa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ganado del rival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otros cambios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiempo usado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiempo restante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugada deshecha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajuste de tiempo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodo agotado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo periodo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bandera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fin de la partida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gana %1 (bandera de %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En juego</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control de tiempo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugador 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugador 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrección</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameSounds</name>
    <message>
        <source>Caída de la bandera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aviso de poco tiempo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Últimos segundos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodo agotado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clic en cada pulsación</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabelPictures</name>
    <message>
        <source>Dibujo de las cifras</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LastSetUp</name>
    <message>
        <source>Última configuración</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo guardar la última configuración en %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todavía no se ha aplicado ninguna configuración.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empezar con la última configuración</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Sí</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoveChart</name>
    <message>
        <source>%1 s</source>
        <comment>seconds on the chart&apos;s axis</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiempo de cada jugada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gráfico del tiempo que tomó cada jugada, en segundos, por número de jugada, una línea por jugador</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OwnPresets</name>
    <message>
        <source>Algunos controles propios guardados no se pudieron leer y no se muestran.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar como control habitual…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrar un control propio…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudieron guardar los controles propios en %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar como control habitual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre del control:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» es el nombre de un control habitual ya hecho. Elija otro nombre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrar un control propio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>Bala 1+0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relámpago 3+2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relámpago 5+3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rápidas 10+5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rápidas 15+10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clásicas 90/40 + 30, +30 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armagedón 5 contra 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relámpago 5, Bronstein 3 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rápidas 25, retardo simple 5 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go: 30 min + byo-yomi 5×30 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go: 20 min + canadiense 25 jugadas en 5 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reloj de arena 1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin límite (cuenta hacia arriba)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go: 10 min + 15 s, tope 10 min</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordWindow</name>
    <message>
        <source>Registro de la partida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datos de la partida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugadas de la partida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo guardar el registro en «%1»: es una carpeta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo guardar el registro en «%1»: la carpeta no existe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo guardar el registro en «%1»: no hay permiso para escribir en el archivo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo guardar el registro en «%1»: no hay permiso para escribir en la carpeta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo guardar el registro en «%1»: no se pudo escribir (el disco puede estar lleno) (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo guardar el registro en «%1»: no se pudo crear el archivo (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar el registro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a line of the record&apos;s header: what, then its value</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>partida.csv</source>
        <comment>the file name proposed for an export</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Añadir los tiempos a un PGN…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Añadir los tiempos a un PGN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PGN (*.pgn)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar el PGN con los tiempos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo leer «%1»: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-tiempos.pgn</source>
        <comment>the file name proposed for a PGN with the times: the name of the PGN read</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Refusals</name>
    <message>
        <source>Los minutos del jugador 1 deben estar entre 0 y %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los segundos del jugador 1 deben estar entre 0 y %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Las jugadas del jugador 1 deben estar entre 0 y %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los minutos del jugador 2 deben estar entre 0 y %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los segundos del jugador 2 deben estar entre 0 y %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Las jugadas del jugador 2 deben estar entre 0 y %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzca incrementos menores a 50 segundos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzca incrementos de 0 segundos o más</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Las jugadas de la etapa 1 deben estar entre 1 y %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Las jugadas de la etapa 2 deben estar entre 1 y %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los minutos de la etapa 2 deben estar entre 0 y %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los minutos de la etapa 3 deben estar entre 0 y %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El aviso de poco tiempo del jugador 1 debe estar entre 0 y %1 segundos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El aviso de poco tiempo del jugador 2 debe estar entre 0 y %1 segundos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El control de tiempo tiene 1, 2 o 3 etapas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los periodos del jugador 1 deben estar entre 1 y %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los periodos del jugador 2 deben estar entre 1 y %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Las jugadas del periodo del jugador 1 deben estar entre 1 y %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Las jugadas del periodo del jugador 2 deben estar entre 1 y %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El tiempo del periodo del jugador %1 debe estar entre 0:01 y %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los periodos del byo-yomi deben estar entre 1 y %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los segundos de cada periodo deben estar entre 1 y %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Las jugadas de cada periodo deben estar entre 1 y %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los minutos de cada periodo deben estar entre 1 y %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El byo-yomi, el canadiense, el reloj de arena y la cuenta hacia arriba se juegan sin etapas ni incremento.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los segundos de la etapa %1 deben estar entre 0 y %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El tope del Fischer con tope debe estar entre 1 y %1 minutos.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenSaverGuard</name>
    <message>
        <source>Hay un reloj de ajedrez en marcha</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SerialButtons</name>
    <message>
        <source>No se pudo abrir el puerto %1: no existe ese dispositivo. Compruebe que los botones están conectados y que el nombre del puerto es el correcto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo abrir el puerto %1: otro programa lo está usando.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo abrir el puerto %1: no tiene permiso para usarlo. Añada su usuario al grupo dialout (sudo usermod -a -G dialout $USER) y vuelva a iniciar la sesión.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo abrir el puerto %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se perdió la conexión con los botones externos (puerto %1). Los relojes se han detenido. El programa intenta abrir el puerto de nuevo cada segundo; mientras tanto, «reanudar», el ratón y el teclado siguen funcionando.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupEditor</name>
    <message>
        <source>Más opciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control de tiempo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modo del incremento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fischer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bronstein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retardo simple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usar etapas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segundos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Etapa 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugadas de la etapa 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(los de «Tiempos»)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modo de la etapa 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ninguno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retardo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segundos de la etapa 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Etapa 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugadas de la etapa 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutos de la etapa 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modo de la etapa 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segundos de la etapa 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Etapa 2: resto de la partida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Etapa 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutos de la etapa 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modo de la etapa 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segundos de la etapa 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avisos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aviso de poco tiempo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugador 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vacío: automático (la décima parte del tiempo, de 10 a 60 segundos). 0: sin aviso.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aviso de poco tiempo del jugador 1, en segundos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>segundos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugador 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aviso de poco tiempo del jugador 2, en segundos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vacío: automático · 0: sin aviso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Al caer la bandera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reiniciar los relojes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detener los relojes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los últimos diez segundos de cada periodo de byo-yomi o canadiense se cuentan siempre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contar los últimos 10 s del tiempo principal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiempo extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Método</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Método de tiempo extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byo-yomi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canadiense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reloj de arena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuenta hacia arriba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byo-yomi: periodos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodos del byo-yomi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segundos de cada periodo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segundos de cada periodo del byo-yomi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canadiense: jugadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugadas de cada periodo canadiense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutos de cada periodo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutos de cada periodo canadiense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin etapas ni modo por etapa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fischer con tope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Con «Fischer con tope», el incremento nunca deja el tiempo por encima de estos minutos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tope del Fischer con tope (min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tope del Fischer con tope en minutos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incremento:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuándo recibe cada jugador el incremento Fischer: antes de cada jugada (los relojes empiezan con él, como cuentan las reglas de la FIDE), después de cada jugada, o también en la pulsación que pone en marcha la partida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incremento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antes de cada jugada (FIDE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Después de cada jugada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>También en la pulsación inicial</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Cae la bandera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queda poco tiempo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuenta atrás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodo agotado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulsación</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>no hay ningún motor de voz instalado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el servicio de voz no responde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voz no disponible: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpokenTime</name>
    <message>
        <source>cero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cuatro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cinco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>siete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ocho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nueve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>doce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trece</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>catorce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quince</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dieciséis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diecisiete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dieciocho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diecinueve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>veinte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>veintiuno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>veintidós</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>veintitrés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>veinticuatro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>veinticinco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>veintiséis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>veintisiete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>veintiocho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>veintinueve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>treinta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cuarenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cincuenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sesenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ochenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>noventa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ciento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>doscientos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trescientos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cuatrocientos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quinientos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seiscientos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setecientos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ochocientos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>novecientos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>doscientas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trescientas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cuatrocientas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quinientas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seiscientas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setecientas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ochocientas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>novecientas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>una</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>veintiún</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>veintiuna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 y %2</source>
        <extracomment>A number from 31 to 99: the tens and the units (&quot;treinta y uno&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A time said in parts, the larger first: &quot;cinco minutos diez segundos&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cien</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 minutos</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 segundos</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 jugadas</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 periodos</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 horas</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TIndex</name>
    <message>
        <source>Tavorin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre del jugador 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> JUGADOR 1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bandera del jugador 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre del jugador 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> JUGADOR 2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bandera del jugador 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reloj del jugador 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centésimas del jugador 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reloj del jugador 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centésimas del jugador 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Para habilitar botones, vaya a configuración</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mano del jugador 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugador 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termina la jugada del jugador 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mano del jugador 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugador 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termina la jugada del jugador 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugadas y etapa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugadas: 0 · 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Opciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controles habituales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuración</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reanudar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deshacer jugada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajustar tiempos…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registro de la partida…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pantalla completa (F11)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acerca de..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La partida será pausada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Deshacer la jugada de %1? Su reloj volverá a %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estado del reloj del jugador 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estado del reloj del jugador 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prórroga y entrada del jugador 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prórroga y entrada del jugador 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aviso de la partida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reloj del jugador %1 en marcha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bandera del jugador %1 caída</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reloj del jugador %1 detenido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tecla: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Botones: %1, conectados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Botones: %1, desconectados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emisión en directo…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonidos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiempo del jugador 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiempo del jugador 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estado de la partida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Callar la voz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voz…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mantener la pantalla encendida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Con la bandera caída los tiempos no se ajustan: quedan como terminó la partida. Una partida nueva empieza con OK en «Configuración».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teclas…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centésimas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siempre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Con menos de 20 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reloj del jugador %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTeclas</name>
    <message>
        <source>Teclas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugador 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugador 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haga clic aqui y presione la tecla para el primer jugador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tecla del jugador 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haga clic aqui y presione la tecla para el psegundo jugador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tecla del jugador 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La tecla %1 ya es la de %2. Elija otra tecla para %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tconfigurar</name>
    <message>
        <source>Configuración</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiempos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugador 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre del jugador 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutos del jugador 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segundos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segundos del jugador 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jugador 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre del jugador 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutos del jugador 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segundos del jugador 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incremento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usar incremento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segundos de incremento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Botones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teclado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Botón externo </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK empieza una partida nueva</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimingMethod</name>
    <message>
        <source>Byo-yomi: %1 × %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Canadiense: %n jugadas en %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Reloj de arena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuenta hacia arriba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El reloj del jugador %1 ha llegado a 255:59 y se detiene.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tlaplata</name>
    <message>
        <source>Acerca de ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TAVORIN — RELOJ DE AJEDREZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESARROLLADO POR:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EQUIPO TAVORIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contacto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROYECTO TAVORIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUENOS AIRES, ARGENTINA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VoiceWindow</name>
    <message>
        <source>Voz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Anunciar durante la partida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Con la voz activa el reloj anuncia los momentos elegidos; F5, F6 y F7 hablan siempre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V&amp;oz:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Velocidad:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rápida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pone la velocidad rápida, para oír el reloj con poco tiempo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vo&amp;lumen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Frases:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largas, con el nombre del jugador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cortas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tiempos que se dicen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiempos que se dicen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El del jugador que mueve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los de ambos jugadores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anuncios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Momentos antes de la bandera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Segundos antes de la bandera:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segundos antes de la bandera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segundos separados por espacios, por ejemplo 60 45 30 15; vacío: según el control de tiempo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>según el control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repetir ca&amp;da (minutos):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repetir cada tantos minutos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cero: no se repite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cuenta de los últimos segundos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segundos contados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiempo e&amp;xtra: periodos y jugadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Etapas superadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bandera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Inicio y pausa de la partida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Probar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dice el estado de la partida con la voz, la velocidad y el volumen elegidos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La voz española del sistema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los momentos antes de la bandera son segundos separados por espacios, por ejemplo 60 45 30 15.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
