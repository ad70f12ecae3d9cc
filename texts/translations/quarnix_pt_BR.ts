<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Quarnix</name>
    <message>
        <source>Must be ajacent!!!</source>
        <translation>Tem que ser do lado!!!</translation>
    </message>
    <message>
        <source>Must be ajacent!!! NOT DIAGONAL!!!</source>
        <translation>Tem que ser do lado!!! NADA DE DIAGONAL!!!</translation>
    </message>
    <message>
        <source>You Messed up</source>
        <translation>Você vacilou</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>green circle</source>
        <translation>círculo verde</translation>
    </message>
    <message>
        <source>violet diamond</source>
        <translation>losango violeta</translation>
    </message>
    <message>
        <source>white triangle</source>
        <translation>triângulo branco</translation>
    </message>
    <message>
        <source>orange hexagon</source>
        <translation>hexágono laranja</translation>
    </message>
    <message>
        <source>red star</source>
        <translation>estrela vermelha</translation>
    </message>
    <message>
        <source>cyan square</source>
        <translation>quadrado ciano</translation>
    </message>
    <message>
        <source>yellow cross</source>
        <translation>cruz amarela</translation>
    </message>
    <message>
        <source>Quarnix</source>
        <translation>Quarnix</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Game &amp;Options</source>
        <translation>&amp;Opções do jogo</translation>
    </message>
    <message>
        <source>View High &amp;Scores</source>
        <translation>Ver &amp;recordes</translation>
    </message>
    <message>
        <source>So&amp;und</source>
        <translation>So&amp;m</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>Game Help</source>
        <translation>Ajuda do jogo</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre o Quarnix</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Pontuação:</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Return to game...</source>
        <translation>Voltar ao jogo...</translation>
    </message>
    <message>
        <source>Form1</source>
        <translation>Formulário1</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>Versão 1</translation>
    </message>
    <message>
        <source>Coded By Vorrandel</source>
        <translation>Programado por Vorrandel</translation>
    </message>
    <message>
        <source>You Know you want to go back for more...</source>
        <translation>Você sabe que quer voltar e jogar mais um pouco...</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nomes</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Pontuações</translation>
    </message>
    <message>
        <source>No game dealt yet</source>
        <translation>Nada distribuído ainda</translation>
    </message>
    <message>
        <source>New game, no points yet</source>
        <translation>Jogo novo, nenhum ponto ainda</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Pontuação: %1</translation>
    </message>
    <message>
        <source>tile %1</source>
        <translation>peça %1</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3, selected</source>
        <translation>Linha %1, coluna %2: %3, casa selecionada</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, casa selecionada</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Linha %1, coluna %2: %3</translation>
    </message>
    <message>
        <source>%1 tiles cleared in 1 round, %2 points. Score: %3.</source>
        <translation>%1 peças eliminadas em uma rodada, valendo %2 pontos. Pontuação: %3.</translation>
    </message>
    <message>
        <source>%1 tiles cleared in %2 rounds, %3 points. Score: %4.</source>
        <translation>%1 peças eliminadas em %2 rodadas, valendo %3 pontos. Pontuação: %4.</translation>
    </message>
    <message>
        <source>Swapped back: that lines up nothing.</source>
        <translation>Troca desfeita: assim não alinha nada.</translation>
    </message>
    <message>
        <source>Let go of the selected tile.</source>
        <translation>Peça selecionada solta.</translation>
    </message>
    <message>
        <source>Hint: row %1, column %2 with row %3, column %4.</source>
        <translation>Dica: troque linha %1, coluna %2 com linha %3, coluna %4.</translation>
    </message>
    <message>
        <source>No moves left. Press F2 for a new game.</source>
        <translation>Acabaram as jogadas. Aperte F2 para um novo jogo.</translation>
    </message>
    <message>
        <source>No game dealt yet. Press F2 for a new game.</source>
        <translation>Nada distribuído ainda. Aperte F2 para um novo jogo.</translation>
    </message>
</context>
</TS>
