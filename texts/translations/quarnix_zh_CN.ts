<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Quarnix</name>
    <message>
        <source>Must be ajacent!!!</source>
        <translation>必须相邻！！！</translation>
    </message>
    <message>
        <source>Must be ajacent!!! NOT DIAGONAL!!!</source>
        <translation>必须相邻！！！不许斜着！！！</translation>
    </message>
    <message>
        <source>You Messed up</source>
        <translation>你搞砸了</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>green circle</source>
        <translation>绿色圆形</translation>
    </message>
    <message>
        <source>violet diamond</source>
        <translation>紫色菱形</translation>
    </message>
    <message>
        <source>white triangle</source>
        <translation>白色三角形</translation>
    </message>
    <message>
        <source>orange hexagon</source>
        <translation>橙色六边形</translation>
    </message>
    <message>
        <source>red star</source>
        <translation>红色星形</translation>
    </message>
    <message>
        <source>cyan square</source>
        <translation>青色方形</translation>
    </message>
    <message>
        <source>yellow cross</source>
        <translation>黄色十字</translation>
    </message>
    <message>
        <source>Quarnix</source>
        <translation>Quarnix</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Game &amp;Options</source>
        <translation>游戏选项(&amp;O)</translation>
    </message>
    <message>
        <source>View High &amp;Scores</source>
        <translation>查看高分榜(&amp;S)</translation>
    </message>
    <message>
        <source>So&amp;und</source>
        <translation>声音(&amp;U)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Game Help</source>
        <translation>游戏帮助</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于 Quarnix</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>得分：</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>高分榜</translation>
    </message>
    <message>
        <source>Return to game...</source>
        <translation>返回游戏...</translation>
    </message>
    <message>
        <source>Form1</source>
        <translation>窗体1</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>版本 1</translation>
    </message>
    <message>
        <source>Coded By Vorrandel</source>
        <translation>由 Vorrandel 编写</translation>
    </message>
    <message>
        <source>You Know you want to go back for more...</source>
        <translation>你懂的，回去再来几局吧...</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>棋盘</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>分数</translation>
    </message>
    <message>
        <source>No game dealt yet</source>
        <translation>还没开局</translation>
    </message>
    <message>
        <source>New game, no points yet</source>
        <translation>新游戏，还没有得分</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>得分：%1</translation>
    </message>
    <message>
        <source>tile %1</source>
        <translation>图块 %1</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3, selected</source>
        <translation>第 %1 行，第 %2 列：%3，已选中</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1，已选中</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>第 %1 行，第 %2 列：%3</translation>
    </message>
    <message>
        <source>%1 tiles cleared in 1 round, %2 points. Score: %3.</source>
        <translation>一轮消除 %1 个图块，加 %2 分。得分：%3。</translation>
    </message>
    <message>
        <source>%1 tiles cleared in %2 rounds, %3 points. Score: %4.</source>
        <translation>%2 轮共消除 %1 个图块，加 %3 分。得分：%4。</translation>
    </message>
    <message>
        <source>Swapped back: that lines up nothing.</source>
        <translation>换回去了：这样什么也连不成。</translation>
    </message>
    <message>
        <source>Let go of the selected tile.</source>
        <translation>已放开选中的图块。</translation>
    </message>
    <message>
        <source>Hint: row %1, column %2 with row %3, column %4.</source>
        <translation>提示：交换第 %1 行第 %2 列和第 %3 行第 %4 列。</translation>
    </message>
    <message>
        <source>No moves left. Press F2 for a new game.</source>
        <translation>无路可走了！按 F2 开始新游戏。</translation>
    </message>
    <message>
        <source>No game dealt yet. Press F2 for a new game.</source>
        <translation>还没开局。按 F2 开始新游戏。</translation>
    </message>
</context>
</TS>
