<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Quarnix</name>
    <message>
        <source>Must be ajacent!!!</source>
        <translation>Devono essere vicine!!!</translation>
    </message>
    <message>
        <source>Must be ajacent!!! NOT DIAGONAL!!!</source>
        <translation>Devono essere vicine!!! NON IN DIAGONALE!!!</translation>
    </message>
    <message>
        <source>You Messed up</source>
        <translation>Hai fatto un casino</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>green circle</source>
        <translation>cerchio verde</translation>
    </message>
    <message>
        <source>violet diamond</source>
        <translation>rombo viola</translation>
    </message>
    <message>
        <source>white triangle</source>
        <translation>triangolo bianco</translation>
    </message>
    <message>
        <source>orange hexagon</source>
        <translation>esagono arancione</translation>
    </message>
    <message>
        <source>red star</source>
        <translation>stella rossa</translation>
    </message>
    <message>
        <source>cyan square</source>
        <translation>quadrato ciano</translation>
    </message>
    <message>
        <source>yellow cross</source>
        <translation>croce gialla</translation>
    </message>
    <message>
        <source>Quarnix</source>
        <translation>Quarnix</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Game &amp;Options</source>
        <translation>&amp;Opzioni di gioco</translation>
    </message>
    <message>
        <source>View High &amp;Scores</source>
        <translation>Vedi migliori &amp;punteggi</translation>
    </message>
    <message>
        <source>So&amp;und</source>
        <translation>&amp;Suono</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Game Help</source>
        <translation>Guida al gioco</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punteggio:</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Migliori punteggi</translation>
    </message>
    <message>
        <source>Return to game...</source>
        <translation>Torna al gioco...</translation>
    </message>
    <message>
        <source>Form1</source>
        <translation>Modulo1</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>Versione 1</translation>
    </message>
    <message>
        <source>Coded By Vorrandel</source>
        <translation>Programmato da Vorrandel</translation>
    </message>
    <message>
        <source>You Know you want to go back for more...</source>
        <translation>Lo sai che vuoi tornare per averne ancora...</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nomi</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Punteggi</translation>
    </message>
    <message>
        <source>No game dealt yet</source>
        <translation>Ancora niente distribuito</translation>
    </message>
    <message>
        <source>New game, no points yet</source>
        <translation>Nuova partita, ancora nessun punto</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punteggio: %1</translation>
    </message>
    <message>
        <source>tile %1</source>
        <translation>tessera %1</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3, selected</source>
        <translation>Riga %1, colonna %2: %3, casella selezionata</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, casella selezionata</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Riga %1, colonna %2: %3</translation>
    </message>
    <message>
        <source>%1 tiles cleared in 1 round, %2 points. Score: %3.</source>
        <translation>%1 tessere eliminate in un giro, guadagni %2 punti. Punteggio: %3.</translation>
    </message>
    <message>
        <source>%1 tiles cleared in %2 rounds, %3 points. Score: %4.</source>
        <translation>%1 tessere eliminate in %2 giri, guadagni %3 punti. Punteggio: %4.</translation>
    </message>
    <message>
        <source>Swapped back: that lines up nothing.</source>
        <translation>Scambio annullato: così non si allinea niente.</translation>
    </message>
    <message>
        <source>Let go of the selected tile.</source>
        <translation>Tessera selezionata rilasciata.</translation>
    </message>
    <message>
        <source>Hint: row %1, column %2 with row %3, column %4.</source>
        <translation>Suggerimento: scambia riga %1, colonna %2 con riga %3, colonna %4.</translation>
    </message>
    <message>
        <source>No moves left. Press F2 for a new game.</source>
        <translation>Mosse finite. Premi F2 per una nuova partita.</translation>
    </message>
    <message>
        <source>No game dealt yet. Press F2 for a new game.</source>
        <translation>Ancora niente distribuito. Premi F2 per una nuova partita.</translation>
    </message>
</context>
</TS>
