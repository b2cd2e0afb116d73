<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>CardName</name>
    <message>
        <source>Ace of diamonds</source>
        <extracomment>A card standing alone or opening a sentence, shown and spoken: the table, &quot;Your cards: ...&quot;, &quot;%1 marked.&quot;. Inside a sentence the context CardNameInSentence names it.</extracomment>
        <translation>As de diamantes</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>As de tréboles</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <translation>As de corazones</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>As de picas</translation>
    </message>
    <message>
        <source>Two of diamonds</source>
        <translation>Dos de diamantes</translation>
    </message>
    <message>
        <source>Two of clubs</source>
        <translation>Dos de tréboles</translation>
    </message>
    <message>
        <source>Two of hearts</source>
        <translation>Dos de corazones</translation>
    </message>
    <message>
        <source>Two of spades</source>
        <translation>Dos de picas</translation>
    </message>
    <message>
        <source>Three of diamonds</source>
        <translation>Tres de diamantes</translation>
    </message>
    <message>
        <source>Three of clubs</source>
        <translation>Tres de tréboles</translation>
    </message>
    <message>
        <source>Three of hearts</source>
        <translation>Tres de corazones</translation>
    </message>
    <message>
        <source>Three of spades</source>
        <translation>Tres de picas</translation>
    </message>
    <message>
        <source>Four of diamonds</source>
        <translation>Cuatro de diamantes</translation>
    </message>
    <message>
        <source>Four of clubs</source>
        <translation>Cuatro de tréboles</translation>
    </message>
    <message>
        <source>Four of hearts</source>
        <translation>Cuatro de corazones</translation>
    </message>
    <message>
        <source>Four of spades</source>
        <translation>Cuatro de picas</translation>
    </message>
    <message>
        <source>Five of diamonds</source>
        <translation>Cinco de diamantes</translation>
    </message>
    <message>
        <source>Five of clubs</source>
        <translation>Cinco de tréboles</translation>
    </message>
    <message>
        <source>Five of hearts</source>
        <translation>Cinco de corazones</translation>
    </message>
    <message>
        <source>Five of spades</source>
        <translation>Cinco de picas</translation>
    </message>
    <message>
        <source>Six of diamonds</source>
        <translation>Seis de diamantes</translation>
    </message>
    <message>
        <source>Six of clubs</source>
        <translation>Seis de tréboles</translation>
    </message>
    <message>
        <source>Six of hearts</source>
        <translation>Seis de corazones</translation>
    </message>
    <message>
        <source>Six of spades</source>
        <translation>Seis de picas</translation>
    </message>
</context>
<context>
    <name>CardNameInSentence</name>
    <message>
        <source>Ace of diamonds</source>
        <extracomment>A card named inside a sentence, shown and spoken: in the hint&apos;s list of cards to exchange and when a card cannot be marked. Lower case, with the article or case the sentences around it need (they are in the context TGameWords and TGameAnnouncer).</extracomment>
        <translation>el as de diamantes</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>el as de tréboles</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <translation>el as de corazones</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>el as de picas</translation>
    </message>
    <message>
        <source>Two of diamonds</source>
        <translation>el dos de diamantes</translation>
    </message>
    <message>
        <source>Two of clubs</source>
        <translation>el dos de tréboles</translation>
    </message>
    <message>
        <source>Two of hearts</source>
        <translation>el dos de corazones</translation>
    </message>
    <message>
        <source>Two of spades</source>
        <translation>el dos de picas</translation>
    </message>
    <message>
        <source>Three of diamonds</source>
        <translation>el tres de diamantes</translation>
    </message>
    <message>
        <source>Three of clubs</source>
        <translation>el tres de tréboles</translation>
    </message>
    <message>
        <source>Three of hearts</source>
        <translation>el tres de corazones</translation>
    </message>
    <message>
        <source>Three of spades</source>
        <translation>el tres de picas</translation>
    </message>
    <message>
        <source>Four of diamonds</source>
        <translation>el cuatro de diamantes</translation>
    </message>
    <message>
        <source>Four of clubs</source>
        <translation>el cuatro de tréboles</translation>
    </message>
    <message>
        <source>Four of hearts</source>
        <translation>el cuatro de corazones</translation>
    </message>
    <message>
        <source>Four of spades</source>
        <translation>el cuatro de picas</translation>
    </message>
    <message>
        <source>Five of diamonds</source>
        <translation>el cinco de diamantes</translation>
    </message>
    <message>
        <source>Five of clubs</source>
        <translation>el cinco de tréboles</translation>
    </message>
    <message>
        <source>Five of hearts</source>
        <translation>el cinco de corazones</translation>
    </message>
    <message>
        <source>Five of spades</source>
        <translation>el cinco de picas</translation>
    </message>
    <message>
        <source>Six of diamonds</source>
        <translation>el seis de diamantes</translation>
    </message>
    <message>
        <source>Six of clubs</source>
        <translation>el seis de tréboles</translation>
    </message>
    <message>
        <source>Six of hearts</source>
        <translation>el seis de corazones</translation>
    </message>
    <message>
        <source>Six of spades</source>
        <translation>el seis de picas</translation>
    </message>
</context>
<context>
    <name>HandCategory</name>
    <message>
        <source>Rubbish</source>
        <extracomment>Hand category: painted on the table at the showdown, and spoken.</extracomment>
        <translation>Nada</translation>
    </message>
    <message>
        <source>Pair</source>
        <extracomment>Hand category: painted on the table at the showdown, and spoken.</extracomment>
        <translation>Pareja</translation>
    </message>
    <message>
        <source>Double pair</source>
        <extracomment>Hand category: painted on the table at the showdown, and spoken.</extracomment>
        <translation>Doble pareja</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <extracomment>Hand category: painted on the table at the showdown, and spoken.</extracomment>
        <translation>Trío</translation>
    </message>
    <message>
        <source>Full House</source>
        <extracomment>Hand category: painted on the table at the showdown, and spoken.</extracomment>
        <translation>Full</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <extracomment>Hand category: painted on the table at the showdown, and spoken.</extracomment>
        <translation>Póquer</translation>
    </message>
    <message>
        <source>Straight</source>
        <extracomment>Hand category: painted on the table at the showdown, and spoken.</extracomment>
        <translation>Escalera</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; in a language written from right to left, &quot;LTR&quot; in any other: Qt then lays the window out from the right. Not shown.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>TFormScreen</name>
    <message>
        <source>&amp;Game</source>
        <extracomment>The menu bar&apos;s first menu. &amp; marks the mnemonic letter, which must differ from Help&apos;s.</extracomment>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>Game menu: starts a new game. &amp; marks the mnemonic letter, unique within the menu.</extracomment>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Game menu: ends the program. &amp; marks the mnemonic letter, unique within the menu.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The menu bar&apos;s second menu. &amp; marks the mnemonic letter, which must differ from Game&apos;s.</extracomment>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <extracomment>Help menu: shows the rules. &amp; marks the mnemonic letter, unique within the menu.</extracomment>
        <translation>&amp;Cómo jugar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu: shows who made the game. &amp; marks the mnemonic letter, unique within the menu.</extracomment>
        <translation>&amp;Acerca de</translation>
    </message>
</context>
<context>
    <name>TFrameAbout</name>
    <message>
        <source>Programming, graphics, music, sound: the Druvelo team
Voice acting: none, the game has no voices</source>
        <extracomment>The about screen&apos;s credits, one line each (
); the text box is 285 pixels wide and wraps a longer line.</extracomment>
        <translation>Código, gráficos, música, sonido: el equipo de Druvelo
Doblaje: ninguno, el juego no tiene voces</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 the Druvelo team</source>
        <extracomment>The about screen&apos;s copyright line.</extracomment>
        <translation>Copyright (c) 2026 el equipo de Druvelo</translation>
    </message>
    <message>
        <source>Free software under the MIT licence: use, copy, change
and share it freely, keeping this notice. No warranty.</source>
        <extracomment>The about screen&apos;s licence. The English breaks its line where it always has; a translation may write it as one line, the text box wraps it.</extracomment>
        <translation>Software libre con licencia MIT: úsalo, cópialo, modifícalo
y compártelo libremente, conservando este aviso. Sin garantía.</translation>
    </message>
    <message>
        <source>Logo</source>
        <extracomment>The screen reader&apos;s name of the makers&apos; logo picture.</extracomment>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>Emblem</source>
        <extracomment>The screen reader&apos;s name of the game&apos;s emblem picture on the about screen.</extracomment>
        <translation>Emblema</translation>
    </message>
</context>
<context>
    <name>TFrameGame</name>
    <message>
        <source>Select cards and/or accept</source>
        <extracomment>The prompt in the status bar (one line of about 70 letters), also spoken.</extracomment>
        <translation>Elige cartas y/o acepta</translation>
    </message>
    <message>
        <source>Increase bet and/or accept</source>
        <extracomment>The prompt in the status bar (one line of about 70 letters), also spoken.</extracomment>
        <translation>Sube la apuesta y/o acepta</translation>
    </message>
    <message>
        <source>You lost all your money</source>
        <extracomment>The message box at the end of a game, with an OK button.</extracomment>
        <translation>Has perdido todo tu dinero</translation>
    </message>
    <message>
        <source>You beat the bank!</source>
        <extracomment>The message box at the end of a game, with an OK button.</extracomment>
        <translation>¡Has hecho saltar la banca!</translation>
    </message>
    <message>
        <source>It&apos;s a draw!</source>
        <extracomment>The result of a turn, painted on the table (about 20 letters fit) and spoken.</extracomment>
        <translation>¡Empate!</translation>
    </message>
    <message>
        <source>You win!</source>
        <extracomment>The result of a turn, painted on the table (about 20 letters fit) and spoken.</extracomment>
        <translation>¡Has ganado!</translation>
    </message>
    <message>
        <source>Dealer wins!</source>
        <extracomment>The result of a turn, painted on the table (about 20 letters fit) and spoken.</extracomment>
        <translation>¡Gana el crupier!</translation>
    </message>
    <message>
        <source>No sound</source>
        <extracomment>A message box when the audio device does not open; the game goes on silent.</extracomment>
        <translation>Sin sonido</translation>
    </message>
    <message>
        <source>Empty place</source>
        <extracomment>Spoken by the screen reader for a place on the table where no card lies yet.</extracomment>
        <translation>Lugar vacío</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <extracomment>Spoken by the screen reader for a card that lies face down.</extracomment>
        <translation>Carta boca abajo</translation>
    </message>
    <message>
        <source>ACCEPT</source>
        <extracomment>The word on the Accept button, in capitals where the script has them. The button is 75 pixels wide inside; a longer word is drawn smaller, down to 6 pixels high.</extracomment>
        <translation>ACEPTAR</translation>
    </message>
    <message>
        <source>BET</source>
        <extracomment>The word on the Bet button, in capitals where the script has them. The button is 38 pixels wide inside; a longer word is drawn smaller, down to 6 pixels high.</extracomment>
        <translation>SUBIR</translation>
    </message>
    <message>
        <source>Hint: it could not be worked out.</source>
        <extracomment>Shown in the status bar in place of a hint, and spoken, when the best play could not be worked out. The status bar is one short line.</extracomment>
        <translation>Pista: no se pudo calcular.</translation>
    </message>
</context>
<context>
    <name>TFrameHelp</name>
    <message>
        <source>Druvelo is a simple gambling game loosely following rules of 
Poker and Yathzee. The dealer deals 5 cards each from a
deck of 24. Cards have values from 1 to 6 and there are 4
of each. The player has to beat the bank&apos;s set of cards
to win. Card sets are as follows in order of value:</source>
        <extracomment>The help screen&apos;s first paragraph. The English breaks its lines where they have always been broken; a translation may write the paragraph as one line: the text box (289 pixels wide) wraps it. 
 is a line break.</extracomment>
        <translation>Druvelo es un sencillo juego de apuestas que sigue a grandes rasgos las reglas del póquer y del Yathzee. El crupier reparte a cada uno 5 cartas de una baraja de 24. Las cartas tienen valores del 1 al 6 y hay 4 de cada valor. Para ganar, el jugador tiene que superar la jugada de la banca. Las jugadas, de mayor a menor valor, son:</translation>
    </message>
    <message>
        <source>Straight: Values in order (1-5 or 2-6)
Four of a kind: 4 same values
Full house: 3 same values and another 2 same values
Three of a kind: 3 same values
Double pair: 2 sets of same values
Pair: 1 set of same values</source>
        <extracomment>The help screen&apos;s list of the hand categories, best first, one a line (
).</extracomment>
        <translation>Escalera: valores seguidos (1-5 o 2-6)
Póquer: 4 valores iguales
Full: 3 valores iguales y otros 2 valores iguales
Trío: 3 valores iguales
Doble pareja: 2 pares de valores iguales
Pareja: 1 par de valores iguales</translation>
    </message>
    <message>
        <source>The player is allowed 1 draw by selecting any unwanted 
cards up to a maximum of 3. During selection the player
can increase the bet up to 5 if he/she thinks chances of
winning are high. After a draw, selected cards will be
replaced by new cards from the deck. The dealer will do
the same after which the best set will win. If both player
and dealer have a similar set, the turn will end in a draw,
causing the bet to return to the player.</source>
        <extracomment>The help screen&apos;s paragraph on a turn; write it as one line or break it as you like.</extracomment>
        <translation>El jugador puede hacer 1 cambio marcando las cartas que no quiera, hasta un máximo de 3. Mientras elige, puede subir la apuesta hasta 5 si cree que tiene buenas posibilidades de ganar. Tras el cambio, las cartas marcadas se sustituyen por cartas nuevas de la baraja. Después el crupier hace lo mismo y gana la mejor jugada. Si el jugador y el crupier tienen una jugada equivalente, la ronda acaba en empate y la apuesta vuelve al jugador.</translation>
    </message>
    <message>
        <source>The game will end if the player has cleared out the bank
or if the player is out of money.</source>
        <extracomment>The help screen&apos;s last paragraph; write it as one line or break it as you like.</extracomment>
        <translation>La partida termina cuando el jugador hace saltar la banca o se queda sin dinero.</translation>
    </message>
    <message>
        <source>How to play</source>
        <extracomment>The help screen&apos;s title, centred above the text (385 pixels wide).</extracomment>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>Page up</source>
        <extracomment>The screen reader&apos;s name of the arrow that scrolls the help text up a page.</extracomment>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Page down</source>
        <extracomment>The screen reader&apos;s name of the arrow that scrolls the help text down a page.</extracomment>
        <translation>Página siguiente</translation>
    </message>
</context>
<context>
    <name>TFrameIntro</name>
    <message>
        <source>Presents</source>
        <extracomment>On the intro screen between the makers&apos; logo and the game&apos;s title; about 97 pixels wide.</extracomment>
        <translation>Presenta</translation>
    </message>
    <message>
        <source>Logo</source>
        <extracomment>The screen reader&apos;s name of the makers&apos; logo picture.</extracomment>
        <translation>Logotipo</translation>
    </message>
</context>
<context>
    <name>TGameAccessibility</name>
    <message>
        <source>Your card %1</source>
        <extracomment>The screen reader&apos;s description of one of the player&apos;s cards: %1 is its place, 1 to 5.</extracomment>
        <translation>Tu carta %1</translation>
    </message>
    <message>
        <source>Dealer&apos;s card %1</source>
        <extracomment>The screen reader&apos;s description of one of the dealer&apos;s cards: %1 is its place, 1 to 5.</extracomment>
        <translation>Carta %1 del crupier</translation>
    </message>
    <message>
        <source>Your hand: %1</source>
        <extracomment>What the screen reader reads for the player&apos;s hand at the showdown: %1 is its category.</extracomment>
        <translation>Tu mano: %1</translation>
    </message>
    <message>
        <source>Dealer&apos;s hand: %1</source>
        <extracomment>What the screen reader reads for the dealer&apos;s hand at the showdown: %1 is its category.</extracomment>
        <translation>Mano del crupier: %1</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>The screen reader&apos;s name of the card table.</extracomment>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Bet</source>
        <extracomment>The screen reader&apos;s name of the Bet button, whose word is painted on it.</extracomment>
        <translation>Subir apuesta</translation>
    </message>
    <message>
        <source>Accept</source>
        <extracomment>The screen reader&apos;s name of the Accept button, whose word is painted on it.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Return</source>
        <extracomment>The Return key, which presses Accept, as the screen reader names it.</extracomment>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Bet: %1</source>
        <extracomment>What the screen reader reads for the bet shown on the table.</extracomment>
        <translation>Apuesta: %1</translation>
    </message>
    <message>
        <source>Your money: %1</source>
        <extracomment>What the screen reader reads for the player&apos;s money (%1).</extracomment>
        <translation>Tu dinero: %1</translation>
    </message>
    <message>
        <source>Bank: %1</source>
        <extracomment>What the screen reader reads for the bank&apos;s money (%1).</extracomment>
        <translation>Banca: %1</translation>
    </message>
</context>
<context>
    <name>TGameAnnouncer</name>
    <message>
        <source>%1.</source>
        <extracomment>A phrase of the status bar (%1), such as the prompt, made a spoken sentence.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>New game. Money %1, bank %2.</source>
        <extracomment>Spoken when a game starts: the player&apos;s money and the bank&apos;s.</extracomment>
        <translation>Nueva partida. Dinero %1, banca %2.</translation>
    </message>
    <message>
        <source>Your cards: %1.</source>
        <extracomment>Spoken after the deal: %1 is the list of the player&apos;s five cards.</extracomment>
        <translation>Tus cartas: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 not marked: %n cards are marked already.</source>
        <extracomment>Spoken when the player tries to mark one card too many: %1 is the card as named inside a sentence (context CardNameInSentence), so it is best not put first.</extracomment>
        <translation>
            <numerusform>No puedes marcar %1: ya hay %n carta marcada.</numerusform>
            <numerusform>No puedes marcar %1: ya hay %n cartas marcadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 marked.</source>
        <extracomment>Spoken when the player marks a card (%1) to be exchanged.</extracomment>
        <translation>Carta marcada: %1.</translation>
    </message>
    <message>
        <source>%1 unmarked.</source>
        <extracomment>Spoken when the player takes the mark off a card (%1).</extracomment>
        <translation>Carta desmarcada: %1.</translation>
    </message>
    <message>
        <source>Bet %1, money %2.</source>
        <extracomment>Spoken when the player raises the bet: the bet and the money left.</extracomment>
        <translation>Apuesta %1, dinero %2.</translation>
    </message>
    <message>
        <source>Bet %1 is the highest.</source>
        <extracomment>Spoken when the player tries to raise a bet that is at its highest already.</extracomment>
        <translation>La apuesta ya está en el máximo: %1.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>place and card</comment>
        <extracomment>One new card in the spoken list of new cards: %1 is its place (1 to 5 from the left), %2 the card.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>You keep your cards.</source>
        <extracomment>Spoken after the exchange when the player gave up no card.</extracomment>
        <translation>Te quedas con tus cartas.</translation>
    </message>
    <message>
        <source>New cards: %1.</source>
        <extracomment>Spoken after the exchange: %1 is the list of the new cards, each with its place.</extracomment>
        <translation>Cartas nuevas: %1.</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between new cards</comment>
        <extracomment>Separates the new cards in the spoken list of new cards.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>The dealer keeps his cards.</source>
        <extracomment>Spoken when the dealer gives up no card.</extracomment>
        <translation>El crupier se queda con sus cartas.</translation>
    </message>
    <message numerus="yes">
        <source>The dealer exchanges %n card(s).</source>
        <extracomment>Spoken when the dealer exchanges cards: %n is how many (1 to 3).</extracomment>
        <translation>
            <numerusform>El crupier cambia %n carta.</numerusform>
            <numerusform>El crupier cambia %n cartas.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Dealer: %2, %3. You: %4. Money %5, bank %6.</source>
        <extracomment>Spoken at the showdown: %1 is the result as a sentence (&quot;You win!&quot;), %2 the dealer&apos;s hand category, %3 the dealer&apos;s five cards, %4 the player&apos;s hand category, %5 the player&apos;s money, %6 the bank&apos;s.</extracomment>
        <translation>%1 Crupier: %2, %3. Tú: %4. Dinero %5, banca %6.</translation>
    </message>
    <message>
        <source>Bet %1, money %2, bank %3.</source>
        <extracomment>Spoken when the table takes the focus during a turn: the bet, the player&apos;s money, the bank&apos;s.</extracomment>
        <translation>Apuesta %1, dinero %2, banca %3.</translation>
    </message>
    <message>
        <source>Money %1, bank %2.</source>
        <extracomment>Spoken when the table takes the focus between turns: the player&apos;s money, the bank&apos;s.</extracomment>
        <translation>Dinero %1, banca %2.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between cards</comment>
        <extracomment>Separates the cards in a spoken list of a hand&apos;s five cards.</extracomment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>TGameWords</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last two cards in the hint&apos;s list of cards: &quot;Two of clubs and Six of hearts&quot;.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins a card to the rest of the hint&apos;s list of cards: &quot;Ace of spades, Two of clubs and ...&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Hint: exchange %1, gain %2 on average.</source>
        <extracomment>The hint, in the status bar (one line of about 70 letters) and spoken. %1 is a list of cards as named inside a sentence (context CardNameInSentence), %2 what the turn gains on average, in money, for a player who follows the hint, with its sign, such as +0.55.</extracomment>
        <translation>Pista: ganancia media de %2 si cambias %1.</translation>
    </message>
    <message>
        <source>Hint: raise to %1, gain %2 on average.</source>
        <extracomment>The hint, in the status bar (one line of about 70 letters) and spoken. %1 is the bet it advises, %2 what the turn gains on average, in money, with its sign, such as +4.95.</extracomment>
        <translation>Pista: sube a %1, ganancia media %2.</translation>
    </message>
    <message>
        <source>Hint: keep the bet, gain %1 on average.</source>
        <extracomment>The hint, in the status bar (one line of about 70 letters) and spoken. %1 is what the turn gains on average, in money, with its sign, such as -0.12.</extracomment>
        <translation>Pista: mantén la apuesta, ganancia media %1.</translation>
    </message>
    <message>
        <source>Hint: keep all five, gain %1 on average.</source>
        <extracomment>The hint, in the status bar (one line of about 70 letters) and spoken. %1 is what the turn gains on average, in money, for a player who then raises as the next hint advises, with its sign, such as +0.05.</extracomment>
        <translation>Pista: quédate con las cinco, ganancia media %1.</translation>
    </message>
</context>
<context>
    <name>TTitleBar</name>
    <message>
        <source>Minimise</source>
        <extracomment>The tooltip and screen reader&apos;s name of the title bar&apos;s button that minimises the window (drawn by the game only on a Wayland desktop that draws no title bars).</extracomment>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The tooltip and screen reader&apos;s name of the title bar&apos;s button that closes the window.</extracomment>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
