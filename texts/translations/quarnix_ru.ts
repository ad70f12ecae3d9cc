<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Quarnix</name>
    <message>
        <source>Must be ajacent!!!</source>
        <translation>Только соседние!!!</translation>
    </message>
    <message>
        <source>Must be ajacent!!! NOT DIAGONAL!!!</source>
        <translation>Только соседние!!! НЕ ПО ДИАГОНАЛИ!!!</translation>
    </message>
    <message>
        <source>You Messed up</source>
        <translation>Ошибочка вышла</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>green circle</source>
        <translation>зелёный круг</translation>
    </message>
    <message>
        <source>violet diamond</source>
        <translation>фиолетовый ромб</translation>
    </message>
    <message>
        <source>white triangle</source>
        <translation>белый треугольник</translation>
    </message>
    <message>
        <source>orange hexagon</source>
        <translation>оранжевый шестиугольник</translation>
    </message>
    <message>
        <source>red star</source>
        <translation>красная звезда</translation>
    </message>
    <message>
        <source>cyan square</source>
        <translation>голубой квадрат</translation>
    </message>
    <message>
        <source>yellow cross</source>
        <translation>жёлтый крест</translation>
    </message>
    <message>
        <source>Quarnix</source>
        <translation>Quarnix</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Game &amp;Options</source>
        <translation>&amp;Настройки игры</translation>
    </message>
    <message>
        <source>View High &amp;Scores</source>
        <translation>Показать &amp;рекорды</translation>
    </message>
    <message>
        <source>So&amp;und</source>
        <translation>&amp;Звук</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Game Help</source>
        <translation>Справка по игре</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Об игре</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Счёт:</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Return to game...</source>
        <translation>Вернуться в игру...</translation>
    </message>
    <message>
        <source>Form1</source>
        <translation>Форма1</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>Версия 1</translation>
    </message>
    <message>
        <source>Coded By Vorrandel</source>
        <translation>Код написал Vorrandel</translation>
    </message>
    <message>
        <source>You Know you want to go back for more...</source>
        <translation>Сам знаешь, что хочешь ещё...</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Игровое поле</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Имена</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>No game dealt yet</source>
        <translation>Ещё ничего не сдано</translation>
    </message>
    <message>
        <source>New game, no points yet</source>
        <translation>Новая игра, очков пока нет</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Счёт: %1</translation>
    </message>
    <message>
        <source>tile %1</source>
        <translation>фишка %1</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3, selected</source>
        <translation>Строка %1, столбец %2: %3, выбрано</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, выбрано</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Строка %1, столбец %2: %3</translation>
    </message>
    <message>
        <source>%1 tiles cleared in 1 round, %2 points. Score: %3.</source>
        <translation>За один раунд убрано фишек: %1, получено очков: %2. Счёт: %3.</translation>
    </message>
    <message>
        <source>%1 tiles cleared in %2 rounds, %3 points. Score: %4.</source>
        <translation>Убрано фишек: %1, раундов: %2, получено очков: %3. Счёт: %4.</translation>
    </message>
    <message>
        <source>Swapped back: that lines up nothing.</source>
        <translation>Обмен отменён: так ничего не встаёт в ряд.</translation>
    </message>
    <message>
        <source>Let go of the selected tile.</source>
        <translation>Выбранная фишка отпущена.</translation>
    </message>
    <message>
        <source>Hint: row %1, column %2 with row %3, column %4.</source>
        <translation>Подсказка — обмен: строка %1, столбец %2 и строка %3, столбец %4.</translation>
    </message>
    <message>
        <source>No moves left. Press F2 for a new game.</source>
        <translation>Ходов больше нет. Нажми F2 для новой игры.</translation>
    </message>
    <message>
        <source>No game dealt yet. Press F2 for a new game.</source>
        <translation>Ещё ничего не сдано. Нажми F2 для новой игры.</translation>
    </message>
</context>
</TS>
