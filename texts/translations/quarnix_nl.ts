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
        <source>So&amp;und</source>
        <translation>&amp;Geluid</translation>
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
        <source>%1, selected</source>
        <translation>%1, geselecteerd</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Rij %1, kolom %2: %3</translation>
    </message>
    <message>
        <source>%1 tiles cleared in 1 round, %2 points. Score: %3.</source>
        <translation>%1 tegels opgeruimd in één ronde, %2 punten. Score: %3.</translation>
    </message>
    <message>
        <source>%1 tiles cleared in %2 rounds, %3 points. Score: %4.</source>
        <translation>%1 tegels opgeruimd in %2 rondes, %3 punten. Score: %4.</translation>
    </message>
    <message>
        <source>Swapped back: that lines up nothing.</source>
        <translation>Teruggewisseld: zo komt er niets op een rij.</translation>
    </message>
    <message>
        <source>Let go of the selected tile.</source>
        <translation>Geselecteerde tegel losgelaten.</translation>
    </message>
    <message>
        <source>Hint: row %1, column %2 with row %3, column %4.</source>
        <translation>Tip: wissel rij %1, kolom %2 met rij %3, kolom %4.</translation>
    </message>
    <message>
        <source>No moves left. Press F2 for a new game.</source>
        <translation>Geen zetten meer. Druk op F2 voor een nieuw spel.</translation>
    </message>
    <message>
        <source>No game dealt yet. Press F2 for a new game.</source>
        <translation>Nog niets gedeeld. Druk op F2 voor een nieuw spel.</translation>
    </message>
</context>
</TS>
