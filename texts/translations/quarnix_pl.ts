<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Quarnix</name>
    <message>
        <source>Must be ajacent!!!</source>
        <translation>Muszą być obok siebie!!!</translation>
    </message>
    <message>
        <source>Must be ajacent!!! NOT DIAGONAL!!!</source>
        <translation>Muszą być obok siebie!!! NIE PO SKOSIE!!!</translation>
    </message>
    <message>
        <source>You Messed up</source>
        <translation>Ale wtopa</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>green circle</source>
        <translation>zielone koło</translation>
    </message>
    <message>
        <source>violet diamond</source>
        <translation>fioletowy romb</translation>
    </message>
    <message>
        <source>white triangle</source>
        <translation>biały trójkąt</translation>
    </message>
    <message>
        <source>orange hexagon</source>
        <translation>pomarańczowy sześciokąt</translation>
    </message>
    <message>
        <source>red star</source>
        <translation>czerwona gwiazda</translation>
    </message>
    <message>
        <source>cyan square</source>
        <translation>błękitny kwadrat</translation>
    </message>
    <message>
        <source>yellow cross</source>
        <translation>żółty krzyż</translation>
    </message>
    <message>
        <source>Quarnix</source>
        <translation>Quarnix</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Game &amp;Options</source>
        <translation>&amp;Opcje gry</translation>
    </message>
    <message>
        <source>View High &amp;Scores</source>
        <translation>Pokaż najlepsze &amp;wyniki</translation>
    </message>
    <message>
        <source>So&amp;und</source>
        <translation>&amp;Dźwięk</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>Game Help</source>
        <translation>Pomoc do gry</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O grze</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Wynik:</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Return to game...</source>
        <translation>Wróć do gry...</translation>
    </message>
    <message>
        <source>Form1</source>
        <translation>Formularz1</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>Wersja 1</translation>
    </message>
    <message>
        <source>Coded By Vorrandel</source>
        <translation>Zakodował Vorrandel</translation>
    </message>
    <message>
        <source>You Know you want to go back for more...</source>
        <translation>Wiesz, że chcesz wrócić po więcej...</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Imiona</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>No game dealt yet</source>
        <translation>Jeszcze nic nie rozdano</translation>
    </message>
    <message>
        <source>New game, no points yet</source>
        <translation>Nowa gra, jeszcze bez punktów</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Wynik: %1</translation>
    </message>
    <message>
        <source>tile %1</source>
        <translation>płytka %1</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3, selected</source>
        <translation>Wiersz %1, kolumna %2: %3, pole zaznaczone</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, pole zaznaczone</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Wiersz %1, kolumna %2: %3</translation>
    </message>
    <message>
        <source>%1 tiles cleared in 1 round, %2 points. Score: %3.</source>
        <translation>W jednej rundzie usunięte płytki: %1, zdobyte punkty: %2. Wynik: %3.</translation>
    </message>
    <message>
        <source>%1 tiles cleared in %2 rounds, %3 points. Score: %4.</source>
        <translation>Usunięte płytki: %1, rundy: %2, zdobyte punkty: %3. Wynik: %4.</translation>
    </message>
    <message>
        <source>Swapped back: that lines up nothing.</source>
        <translation>Zamiana cofnięta: tak nic nie ułoży się w rząd.</translation>
    </message>
    <message>
        <source>Let go of the selected tile.</source>
        <translation>Puszczono zaznaczoną płytkę.</translation>
    </message>
    <message>
        <source>Hint: row %1, column %2 with row %3, column %4.</source>
        <translation>Podpowiedź – zamiana: wiersz %1, kolumna %2 i wiersz %3, kolumna %4.</translation>
    </message>
    <message>
        <source>No moves left. Press F2 for a new game.</source>
        <translation>Brak ruchów. Naciśnij F2, aby zacząć nową grę.</translation>
    </message>
    <message>
        <source>No game dealt yet. Press F2 for a new game.</source>
        <translation>Jeszcze nic nie rozdano. Naciśnij F2, aby zacząć nową grę.</translation>
    </message>
</context>
</TS>
