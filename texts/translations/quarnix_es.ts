<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Quarnix</name>
    <message>
        <source>Must be ajacent!!!</source>
        <translation>¡¡¡Tiene que estar al lado!!!</translation>
    </message>
    <message>
        <source>Must be ajacent!!! NOT DIAGONAL!!!</source>
        <translation>¡¡¡Tiene que estar al lado!!! ¡¡¡EN DIAGONAL NO!!!</translation>
    </message>
    <message>
        <source>You Messed up</source>
        <translation>Metiste la pata</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>green circle</source>
        <translation>círculo verde</translation>
    </message>
    <message>
        <source>violet diamond</source>
        <translation>rombo violeta</translation>
    </message>
    <message>
        <source>white triangle</source>
        <translation>triángulo blanco</translation>
    </message>
    <message>
        <source>orange hexagon</source>
        <translation>hexágono naranja</translation>
    </message>
    <message>
        <source>red star</source>
        <translation>estrella roja</translation>
    </message>
    <message>
        <source>cyan square</source>
        <translation>cuadrado cian</translation>
    </message>
    <message>
        <source>yellow cross</source>
        <translation>cruz amarilla</translation>
    </message>
    <message>
        <source>Quarnix</source>
        <translation>Quarnix</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Partida nueva</translation>
    </message>
    <message>
        <source>Game &amp;Options</source>
        <translation>&amp;Opciones del juego</translation>
    </message>
    <message>
        <source>View High &amp;Scores</source>
        <translation>&amp;Ver récords</translation>
    </message>
    <message>
        <source>So&amp;und</source>
        <translation>So&amp;nido</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>Game Help</source>
        <translation>Ayuda del juego</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de Quarnix</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Puntuación:</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Return to game...</source>
        <translation>Volver al juego...</translation>
    </message>
    <message>
        <source>Form1</source>
        <translation>Formulario1</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>Versión 1</translation>
    </message>
    <message>
        <source>Coded By Vorrandel</source>
        <translation>Programado por Vorrandel</translation>
    </message>
    <message>
        <source>You Know you want to go back for more...</source>
        <translation>Venga, que sabes que quieres volver a por más...</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Puntuaciones</translation>
    </message>
    <message>
        <source>No game dealt yet</source>
        <translation>Aún no se ha repartido nada</translation>
    </message>
    <message>
        <source>New game, no points yet</source>
        <translation>Partida nueva, aún sin puntos</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Puntuación: %1</translation>
    </message>
    <message>
        <source>tile %1</source>
        <translation>ficha %1</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3, selected</source>
        <translation>Fila %1, columna %2: %3, casilla seleccionada</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, casilla seleccionada</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Fila %1, columna %2: %3</translation>
    </message>
    <message>
        <source>%1 tiles cleared in 1 round, %2 points. Score: %3.</source>
        <translation>%1 fichas eliminadas en una ronda, sumas %2 puntos. Puntuación: %3.</translation>
    </message>
    <message>
        <source>%1 tiles cleared in %2 rounds, %3 points. Score: %4.</source>
        <translation>%1 fichas eliminadas en %2 rondas, sumas %3 puntos. Puntuación: %4.</translation>
    </message>
    <message>
        <source>Swapped back: that lines up nothing.</source>
        <translation>Intercambio deshecho: así no se alinea nada.</translation>
    </message>
    <message>
        <source>Let go of the selected tile.</source>
        <translation>Ficha seleccionada soltada.</translation>
    </message>
    <message>
        <source>Hint: row %1, column %2 with row %3, column %4.</source>
        <translation>Pista: intercambia fila %1, columna %2 con fila %3, columna %4.</translation>
    </message>
    <message>
        <source>No moves left. Press F2 for a new game.</source>
        <translation>No quedan jugadas. Pulsa F2 para una partida nueva.</translation>
    </message>
    <message>
        <source>No game dealt yet. Press F2 for a new game.</source>
        <translation>Aún no se ha repartido nada. Pulsa F2 para una partida nueva.</translation>
    </message>
</context>
</TS>
