<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Quarnix</name>
    <message>
        <source>Must be ajacent!!!</source>
        <translation>Faut que ce soit à côté&#xa0;!!!</translation>
    </message>
    <message>
        <source>Must be ajacent!!! NOT DIAGONAL!!!</source>
        <translation>Faut que ce soit à côté&#xa0;!!! PAS EN DIAGONALE&#xa0;!!!</translation>
    </message>
    <message>
        <source>You Messed up</source>
        <translation>Tu t&apos;es planté</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>green circle</source>
        <translation>cercle vert</translation>
    </message>
    <message>
        <source>violet diamond</source>
        <translation>losange violet</translation>
    </message>
    <message>
        <source>white triangle</source>
        <translation>triangle blanc</translation>
    </message>
    <message>
        <source>orange hexagon</source>
        <translation>hexagone orange</translation>
    </message>
    <message>
        <source>red star</source>
        <translation>étoile rouge</translation>
    </message>
    <message>
        <source>cyan square</source>
        <translation>carré cyan</translation>
    </message>
    <message>
        <source>yellow cross</source>
        <translation>croix jaune</translation>
    </message>
    <message>
        <source>Quarnix</source>
        <translation>Quarnix</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Game &amp;Options</source>
        <translation>&amp;Options du jeu</translation>
    </message>
    <message>
        <source>View High &amp;Scores</source>
        <translation>Voir les meilleurs &amp;scores</translation>
    </message>
    <message>
        <source>So&amp;und</source>
        <translation>So&amp;n</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Game Help</source>
        <translation>Aide du jeu</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos de Quarnix</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score&#xa0;:</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Return to game...</source>
        <translation>Retour au jeu...</translation>
    </message>
    <message>
        <source>Form1</source>
        <translation>Formulaire1</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>Version 1</translation>
    </message>
    <message>
        <source>Coded By Vorrandel</source>
        <translation>Codé par Vorrandel</translation>
    </message>
    <message>
        <source>You Know you want to go back for more...</source>
        <translation>Avoue, tu en veux encore...</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>No game dealt yet</source>
        <translation>Rien n&apos;est encore distribué</translation>
    </message>
    <message>
        <source>New game, no points yet</source>
        <translation>Nouvelle partie, pas encore de points</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Score&#xa0;: %1</translation>
    </message>
    <message>
        <source>tile %1</source>
        <translation>tuile %1</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3, selected</source>
        <translation>Ligne %1, colonne %2&#xa0;: %3, case sélectionnée</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, case sélectionnée</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Ligne %1, colonne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 tiles cleared in 1 round, %2 points. Score: %3.</source>
        <translation>%1 tuiles éliminées en un tour, %2 points. Score&#xa0;: %3.</translation>
    </message>
    <message>
        <source>%1 tiles cleared in %2 rounds, %3 points. Score: %4.</source>
        <translation>%1 tuiles éliminées en %2 tours, %3 points. Score&#xa0;: %4.</translation>
    </message>
    <message>
        <source>Swapped back: that lines up nothing.</source>
        <translation>Échange annulé&#xa0;: ça n&apos;aligne rien.</translation>
    </message>
    <message>
        <source>Let go of the selected tile.</source>
        <translation>Tuile sélectionnée relâchée.</translation>
    </message>
    <message>
        <source>Hint: row %1, column %2 with row %3, column %4.</source>
        <translation>Indice&#xa0;: échange ligne %1, colonne %2 avec ligne %3, colonne %4.</translation>
    </message>
    <message>
        <source>No moves left. Press F2 for a new game.</source>
        <translation>Plus aucun coup. Appuie sur F2 pour une nouvelle partie.</translation>
    </message>
    <message>
        <source>No game dealt yet. Press F2 for a new game.</source>
        <translation>Rien n&apos;est encore distribué. Appuie sur F2 pour une nouvelle partie.</translation>
    </message>
</context>
</TS>
