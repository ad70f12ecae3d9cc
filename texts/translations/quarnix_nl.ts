<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Quarnix</name>
    <message>
        <source>Must be ajacent!!!</source>
        <translation>Moet ernaast liggen!!!</translation>
    </message>
    <message>
        <source>Must be ajacent!!! NOT DIAGONAL!!!</source>
        <translation>Moet ernaast liggen!!! NIET DIAGONAAL!!!</translation>
    </message>
    <message>
        <source>You Messed up</source>
        <translation>Je hebt het verprutst</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>green circle</source>
        <translation>groene cirkel</translation>
    </message>
    <message>
        <source>violet diamond</source>
        <translation>violette ruit</translation>
    </message>
    <message>
        <source>white triangle</source>
        <translation>witte driehoek</translation>
    </message>
    <message>
        <source>orange hexagon</source>
        <translation>oranje zeshoek</translation>
    </message>
    <message>
        <source>red star</source>
        <translation>rode ster</translation>
    </message>
    <message>
        <source>cyan square</source>
        <translation>cyaan vierkant</translation>
    </message>
    <message>
        <source>yellow cross</source>
        <translation>geel kruis</translation>
    </message>
    <message>
        <source>Quarnix</source>
        <translation>Quarnix</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Game &amp;Options</source>
        <translation>Spel&amp;opties</translation>
    </message>
    <message>
        <source>View High &amp;Scores</source>
        <translation>&amp;Highscores bekijken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Game Help</source>
        <translation>Spelhulp</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over Quarnix</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score:</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Highscores</translation>
    </message>
    <message>
        <source>Return to game...</source>
        <translation>Terug naar het spel...</translation>
    </message>
    <message>
        <source>Form1</source>
        <translation>Formulier1</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>Versie 1</translation>
    </message>
    <message>
        <source>Coded By Vorrandel</source>
        <translation>Gecodeerd door Vorrandel</translation>
    </message>
    <message>
        <source>You Know you want to go back for more...</source>
        <translation>Je weet dat je terug wilt voor meer...</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>No game dealt yet</source>
        <translation>Nog niets gedeeld</translation>
    </message>
    <message>
        <source>New game, no points yet</source>
        <translation>Nieuw spel, nog geen punten</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Score: %1</translation>
    </message>
    <message>
        <source>tile %1</source>
        <translation>tegel %1</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3, selected</source>
        <translation>Rij %1, kolom %2: %3, geselecteerd</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Rij %1, kolom %2: %3</translation>
    </message>
</context>
</TS>
