<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Quarnix</name>
    <message>
        <source>Must be ajacent!!!</source>
        <translation>隣じゃなきゃダメ！！！</translation>
    </message>
    <message>
        <source>Must be ajacent!!! NOT DIAGONAL!!!</source>
        <translation>隣じゃなきゃダメ！！！ ナナメはダメ！！！</translation>
    </message>
    <message>
        <source>You Messed up</source>
        <translation>やっちゃったね</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>green circle</source>
        <translation>緑の丸</translation>
    </message>
    <message>
        <source>violet diamond</source>
        <translation>紫のひし形</translation>
    </message>
    <message>
        <source>white triangle</source>
        <translation>白い三角</translation>
    </message>
    <message>
        <source>orange hexagon</source>
        <translation>オレンジの六角形</translation>
    </message>
    <message>
        <source>red star</source>
        <translation>赤い星</translation>
    </message>
    <message>
        <source>cyan square</source>
        <translation>水色の四角</translation>
    </message>
    <message>
        <source>yellow cross</source>
        <translation>黄色い十字</translation>
    </message>
    <message>
        <source>Quarnix</source>
        <translation>Quarnix</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>Game &amp;Options</source>
        <translation>ゲームオプション(&amp;O)</translation>
    </message>
    <message>
        <source>View High &amp;Scores</source>
        <translation>ハイスコアを見る(&amp;S)</translation>
    </message>
    <message>
        <source>So&amp;und</source>
        <translation>サウンド(&amp;U)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Game Help</source>
        <translation>ゲームのヘルプ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>スコア：</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>ハイスコア</translation>
    </message>
    <message>
        <source>Return to game...</source>
        <translation>ゲームに戻る...</translation>
    </message>
    <message>
        <source>Form1</source>
        <translation>フォーム1</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>Ver.1</translation>
    </message>
    <message>
        <source>Coded By Vorrandel</source>
        <translation>プログラム: Vorrandel</translation>
    </message>
    <message>
        <source>You Know you want to go back for more...</source>
        <translation>本当はもっと遊びたいんでしょ...</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>盤面</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>スコア</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>スコア一覧</translation>
    </message>
    <message>
        <source>No game dealt yet</source>
        <translation>まだ何も配られていません</translation>
    </message>
    <message>
        <source>New game, no points yet</source>
        <translation>新しいゲーム、まだ得点なし</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>スコア：%1</translation>
    </message>
    <message>
        <source>tile %1</source>
        <translation>タイル %1</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3, selected</source>
        <translation>%1 行 %2 列：%3、選択中</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1、選択中</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>%1 行 %2 列：%3</translation>
    </message>
    <message>
        <source>%1 tiles cleared in 1 round, %2 points. Score: %3.</source>
        <translation>1 ラウンドで %1 個消去、%2 点獲得。スコア：%3。</translation>
    </message>
    <message>
        <source>%1 tiles cleared in %2 rounds, %3 points. Score: %4.</source>
        <translation>%2 ラウンドで %1 個消去、%3 点獲得。スコア：%4。</translation>
    </message>
    <message>
        <source>Swapped back: that lines up nothing.</source>
        <translation>元に戻したよ：それじゃ何もそろわない。</translation>
    </message>
    <message>
        <source>Let go of the selected tile.</source>
        <translation>選択したタイルを離したよ。</translation>
    </message>
    <message>
        <source>Hint: row %1, column %2 with row %3, column %4.</source>
        <translation>ヒント：%1 行 %2 列と %3 行 %4 列を入れ替えてみて。</translation>
    </message>
    <message>
        <source>No moves left. Press F2 for a new game.</source>
        <translation>手⁠詰⁠ま⁠り！ F2 で新⁠し⁠いゲ⁠ー⁠ム⁠へ。</translation>
    </message>
    <message>
        <source>No game dealt yet. Press F2 for a new game.</source>
        <translation>ま⁠だ何も配⁠ら⁠れ⁠てい⁠ま⁠せ⁠ん。F2 で新⁠し⁠いゲ⁠ー⁠ム⁠へ。</translation>
    </message>
</context>
</TS>
