<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Quarnix</name>
    <message>
        <source>Must be ajacent!!!</source>
        <translation>Muss benachbart sein!!!</translation>
    </message>
    <message>
        <source>Must be ajacent!!! NOT DIAGONAL!!!</source>
        <translation>Muss benachbart sein!!! NICHT DIAGONAL!!!</translation>
    </message>
    <message>
        <source>You Messed up</source>
        <translation>Du hast es vermasselt</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>green circle</source>
        <translation>grüner Kreis</translation>
    </message>
    <message>
        <source>violet diamond</source>
        <translation>violette Raute</translation>
    </message>
    <message>
        <source>white triangle</source>
        <translation>weißes Dreieck</translation>
    </message>
    <message>
        <source>orange hexagon</source>
        <translation>orangefarbenes Sechseck</translation>
    </message>
    <message>
        <source>red star</source>
        <translation>roter Stern</translation>
    </message>
    <message>
        <source>cyan square</source>
        <translation>türkises Quadrat</translation>
    </message>
    <message>
        <source>yellow cross</source>
        <translation>gelbes Kreuz</translation>
    </message>
    <message>
        <source>Quarnix</source>
        <translation>Quarnix</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Game &amp;Options</source>
        <translation>Spiel&amp;optionen</translation>
    </message>
    <message>
        <source>View High &amp;Scores</source>
        <translation>&amp;Highscores anzeigen</translation>
    </message>
    <message>
        <source>So&amp;und</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Game Help</source>
        <translation>Spielhilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Quarnix</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punktestand:</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Highscores</translation>
    </message>
    <message>
        <source>Return to game...</source>
        <translation>Zurück zum Spiel...</translation>
    </message>
    <message>
        <source>Form1</source>
        <translation>Formular1</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>Version 1</translation>
    </message>
    <message>
        <source>Coded By Vorrandel</source>
        <translation>Programmiert von Vorrandel</translation>
    </message>
    <message>
        <source>You Know you want to go back for more...</source>
        <translation>Du weißt doch genau, dass du mehr willst...</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punktestand</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>No game dealt yet</source>
        <translation>Noch nichts ausgeteilt</translation>
    </message>
    <message>
        <source>New game, no points yet</source>
        <translation>Neues Spiel, noch keine Punkte</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punktestand: %1</translation>
    </message>
    <message>
        <source>tile %1</source>
        <translation>Stein %1</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3, selected</source>
        <translation>Zeile %1, Spalte %2: %3, ausgewählt</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, ausgewählt</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>%1 tiles cleared in 1 round, %2 points. Score: %3.</source>
        <translation>%1 Steine in einer Runde abgeräumt, %2 Punkte gewonnen. Punktestand: %3.</translation>
    </message>
    <message>
        <source>%1 tiles cleared in %2 rounds, %3 points. Score: %4.</source>
        <translation>%1 Steine in %2 Runden abgeräumt, %3 Punkte gewonnen. Punktestand: %4.</translation>
    </message>
    <message>
        <source>Swapped back: that lines up nothing.</source>
        <translation>Zurückgetauscht: Damit kommt keine Reihe zustande.</translation>
    </message>
    <message>
        <source>Let go of the selected tile.</source>
        <translation>Ausgewählten Stein losgelassen.</translation>
    </message>
    <message>
        <source>Hint: row %1, column %2 with row %3, column %4.</source>
        <translation>Tipp: Zeile %1, Spalte %2 mit Zeile %3, Spalte %4 tauschen.</translation>
    </message>
    <message>
        <source>No moves left. Press F2 for a new game.</source>
        <translation>Keine Züge mehr. Drück F2 für ein neues Spiel.</translation>
    </message>
    <message>
        <source>No game dealt yet. Press F2 for a new game.</source>
        <translation>Noch nichts ausgeteilt. Drück F2 für ein neues Spiel.</translation>
    </message>
</context>
</TS>
