<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CardName</name>
    <message>
        <source>Ace of diamonds</source>
        <extracomment>A card standing alone or opening a sentence, shown and spoken: the table, &quot;Your cards: ...&quot;, &quot;%1 marked.&quot;. Inside a sentence the context CardNameInSentence names it.</extracomment>
        <translation>As de carreau</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>As de trèfle</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <translation>As de cœur</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>As de pique</translation>
    </message>
    <message>
        <source>Two of diamonds</source>
        <translation>Deux de carreau</translation>
    </message>
    <message>
        <source>Two of clubs</source>
        <translation>Deux de trèfle</translation>
    </message>
    <message>
        <source>Two of hearts</source>
        <translation>Deux de cœur</translation>
    </message>
    <message>
        <source>Two of spades</source>
        <translation>Deux de pique</translation>
    </message>
    <message>
        <source>Three of diamonds</source>
        <translation>Trois de carreau</translation>
    </message>
    <message>
        <source>Three of clubs</source>
        <translation>Trois de trèfle</translation>
    </message>
    <message>
        <source>Three of hearts</source>
        <translation>Trois de cœur</translation>
    </message>
    <message>
        <source>Three of spades</source>
        <translation>Trois de pique</translation>
    </message>
    <message>
        <source>Four of diamonds</source>
        <translation>Quatre de carreau</translation>
    </message>
    <message>
        <source>Four of clubs</source>
        <translation>Quatre de trèfle</translation>
    </message>
    <message>
        <source>Four of hearts</source>
        <translation>Quatre de cœur</translation>
    </message>
    <message>
        <source>Four of spades</source>
        <translation>Quatre de pique</translation>
    </message>
    <message>
        <source>Five of diamonds</source>
        <translation>Cinq de carreau</translation>
    </message>
    <message>
        <source>Five of clubs</source>
        <translation>Cinq de trèfle</translation>
    </message>
    <message>
        <source>Five of hearts</source>
        <translation>Cinq de cœur</translation>
    </message>
    <message>
        <source>Five of spades</source>
        <translation>Cinq de pique</translation>
    </message>
    <message>
        <source>Six of diamonds</source>
        <translation>Six de carreau</translation>
    </message>
    <message>
        <source>Six of clubs</source>
        <translation>Six de trèfle</translation>
    </message>
    <message>
        <source>Six of hearts</source>
        <translation>Six de cœur</translation>
    </message>
    <message>
        <source>Six of spades</source>
        <translation>Six de pique</translation>
    </message>
</context>
<context>
    <name>CardNameInSentence</name>
    <message>
        <source>Ace of diamonds</source>
        <extracomment>A card named inside a sentence, shown and spoken: in the hint&apos;s list of cards to exchange and when a card cannot be marked. Lower case, with the article or case the sentences around it need (they are in the context TGameWords and TGameAnnouncer).</extracomment>
        <translation>l’as de carreau</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>l’as de trèfle</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <translation>l’as de cœur</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>l’as de pique</translation>
    </message>
    <message>
        <source>Two of diamonds</source>
        <translation>le deux de carreau</translation>
    </message>
    <message>
        <source>Two of clubs</source>
        <translation>le deux de trèfle</translation>
    </message>
    <message>
        <source>Two of hearts</source>
        <translation>le deux de cœur</translation>
    </message>
    <message>
        <source>Two of spades</source>
        <translation>le deux de pique</translation>
    </message>
    <message>
        <source>Three of diamonds</source>
        <translation>le trois de carreau</translation>
    </message>
    <message>
        <source>Three of clubs</source>
        <translation>le trois de trèfle</translation>
    </message>
    <message>
        <source>Three of hearts</source>
        <translation>le trois de cœur</translation>
    </message>
    <message>
        <source>Three of spades</source>
        <translation>le trois de pique</translation>
    </message>
    <message>
        <source>Four of diamonds</source>
        <translation>le quatre de carreau</translation>
    </message>
    <message>
        <source>Four of clubs</source>
        <translation>le quatre de trèfle</translation>
    </message>
    <message>
        <source>Four of hearts</source>
        <translation>le quatre de cœur</translation>
    </message>
    <message>
        <source>Four of spades</source>
        <translation>le quatre de pique</translation>
    </message>
    <message>
        <source>Five of diamonds</source>
        <translation>le cinq de carreau</translation>
    </message>
    <message>
        <source>Five of clubs</source>
        <translation>le cinq de trèfle</translation>
    </message>
    <message>
        <source>Five of hearts</source>
        <translation>le cinq de cœur</translation>
    </message>
    <message>
        <source>Five of spades</source>
        <translation>le cinq de pique</translation>
    </message>
    <message>
        <source>Six of diamonds</source>
        <translation>le six de carreau</translation>
    </message>
    <message>
        <source>Six of clubs</source>
        <translation>le six de trèfle</translation>
    </message>
    <message>
        <source>Six of hearts</source>
        <translation>le six de cœur</translation>
    </message>
    <message>
        <source>Six of spades</source>
        <translation>le six de pique</translation>
    </message>
</context>
<context>
    <name>HandCategory</name>
    <message>
        <source>Rubbish</source>
        <extracomment>Hand category: painted on the table at the showdown, and spoken.</extracomment>
        <translation>Rien</translation>
    </message>
    <message>
        <source>Pair</source>
        <extracomment>Hand category: painted on the table at the showdown, and spoken.</extracomment>
        <translation>Paire</translation>
    </message>
    <message>
        <source>Double pair</source>
        <extracomment>Hand category: painted on the table at the showdown, and spoken.</extracomment>
        <translation>Double paire</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <extracomment>Hand category: painted on the table at the showdown, and spoken.</extracomment>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>Full House</source>
        <extracomment>Hand category: painted on the table at the showdown, and spoken.</extracomment>
        <translation>Full</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <extracomment>Hand category: painted on the table at the showdown, and spoken.</extracomment>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Straight</source>
        <extracomment>Hand category: painted on the table at the showdown, and spoken.</extracomment>
        <translation>Quinte</translation>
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
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>Game menu: starts a new game. &amp; marks the mnemonic letter, unique within the menu.</extracomment>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Game menu: ends the program. &amp; marks the mnemonic letter, unique within the menu.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The menu bar&apos;s second menu. &amp; marks the mnemonic letter, which must differ from Game&apos;s.</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <extracomment>Help menu: shows the rules. &amp; marks the mnemonic letter, unique within the menu.</extracomment>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu: shows who made the game. &amp; marks the mnemonic letter, unique within the menu.</extracomment>
        <translation>À &amp;propos</translation>
    </message>
</context>
<context>
    <name>TFrameAbout</name>
    <message>
        <source>Programming, graphics, music, sound: the Druvelo team
Voice acting: none, the game has no voices</source>
        <extracomment>The about screen&apos;s credits, one line each (
); the text box is 285 pixels wide and wraps a longer line.</extracomment>
        <translation>Code, graphismes, musique, son&#xa0;: l’équipe Druvelo
Doublage&#xa0;: aucun, le jeu n’a pas de voix</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 the Druvelo team</source>
        <extracomment>The about screen&apos;s copyright line.</extracomment>
        <translation>Copyright (c) 2026 l’équipe Druvelo</translation>
    </message>
    <message>
        <source>Free software under the MIT licence: use, copy, change
and share it freely, keeping this notice. No warranty.</source>
        <extracomment>The about screen&apos;s licence. The English breaks its line where it always has; a translation may write it as one line, the text box wraps it.</extracomment>
        <translation>Logiciel libre sous licence MIT&#xa0;: vous pouvez l’utiliser, le copier, le modifier et le partager librement, en conservant cette mention. Aucune garantie.</translation>
    </message>
    <message>
        <source>Logo</source>
        <extracomment>The screen reader&apos;s name of the makers&apos; logo picture.</extracomment>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Emblem</source>
        <extracomment>The screen reader&apos;s name of the game&apos;s emblem picture on the about screen.</extracomment>
        <translation>Emblème</translation>
    </message>
</context>
<context>
    <name>TFrameGame</name>
    <message>
        <source>Select cards and/or accept</source>
        <extracomment>The prompt in the status bar (one line of about 70 letters), also spoken.</extracomment>
        <translation>Choisissez des cartes et/ou validez</translation>
    </message>
    <message>
        <source>Increase bet and/or accept</source>
        <extracomment>The prompt in the status bar (one line of about 70 letters), also spoken.</extracomment>
        <translation>Augmentez la mise et/ou validez</translation>
    </message>
    <message>
        <source>You lost all your money</source>
        <extracomment>The message box at the end of a game, with an OK button.</extracomment>
        <translation>Vous avez perdu tout votre argent</translation>
    </message>
    <message>
        <source>You beat the bank!</source>
        <extracomment>The message box at the end of a game, with an OK button.</extracomment>
        <translation>Vous avez fait sauter la banque&#xa0;!</translation>
    </message>
    <message>
        <source>It&apos;s a draw!</source>
        <extracomment>The result of a turn, painted on the table (about 20 letters fit) and spoken.</extracomment>
        <translation>Égalité&#xa0;!</translation>
    </message>
    <message>
        <source>You win!</source>
        <extracomment>The result of a turn, painted on the table (about 20 letters fit) and spoken.</extracomment>
        <translation>Vous gagnez&#xa0;!</translation>
    </message>
    <message>
        <source>Dealer wins!</source>
        <extracomment>The result of a turn, painted on the table (about 20 letters fit) and spoken.</extracomment>
        <translation>Le croupier gagne&#xa0;!</translation>
    </message>
    <message>
        <source>No sound</source>
        <extracomment>A message box when the audio device does not open; the game goes on silent.</extracomment>
        <translation>Pas de son</translation>
    </message>
    <message>
        <source>Empty place</source>
        <extracomment>Spoken by the screen reader for a place on the table where no card lies yet.</extracomment>
        <translation>Emplacement vide</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <extracomment>Spoken by the screen reader for a card that lies face down.</extracomment>
        <translation>Carte face cachée</translation>
    </message>
    <message>
        <source>ACCEPT</source>
        <extracomment>The word on the Accept button, in capitals where the script has them. The button is 75 pixels wide inside; a longer word is drawn smaller, down to 6 pixels high.</extracomment>
        <translation>VALIDER</translation>
    </message>
    <message>
        <source>BET</source>
        <extracomment>The word on the Bet button, in capitals where the script has them. The button is 38 pixels wide inside; a longer word is drawn smaller, down to 6 pixels high.</extracomment>
        <translation>MISER</translation>
    </message>
    <message>
        <source>Hint: it could not be worked out.</source>
        <extracomment>Shown in the status bar in place of a hint, and spoken, when the best play could not be worked out. The status bar is one short line.</extracomment>
        <translation>Conseil&#xa0;: impossible de le calculer.</translation>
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
        <translation>Druvelo est un jeu de hasard simple, librement inspiré des règles du poker et du Yahtzee. Le croupier distribue 5 cartes à chacun, tirées d’un jeu de 24. Les cartes ont des valeurs de 1 à 6, chacune en 4 exemplaires. Pour gagner, le joueur doit battre la main de la banque. Les combinaisons, de la plus forte à la plus faible&#xa0;:</translation>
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
        <translation>Quinte&#xa0;: valeurs qui se suivent (1–5 ou 2–6)
Carré&#xa0;: 4 valeurs identiques
Full&#xa0;: 3 valeurs identiques et 2 autres valeurs identiques
Brelan&#xa0;: 3 valeurs identiques
Double paire&#xa0;: 2 fois 2 valeurs identiques
Paire&#xa0;: 2 valeurs identiques</translation>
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
        <translation>Le joueur a droit à un seul échange&#xa0;: il choisit jusqu’à 3 cartes dont il ne veut pas. Pendant ce choix, il peut augmenter la mise jusqu’à 5 s’il pense avoir de bonnes chances de gagner. Lors de l’échange, les cartes choisies sont remplacées par de nouvelles cartes du paquet. Le croupier fait de même, puis la meilleure main l’emporte. Si le joueur et le croupier ont des mains de même valeur, le coup se termine par une égalité et la mise revient au joueur.</translation>
    </message>
    <message>
        <source>The game will end if the player has cleared out the bank
or if the player is out of money.</source>
        <extracomment>The help screen&apos;s last paragraph; write it as one line or break it as you like.</extracomment>
        <translation>La partie se termine quand le joueur a fait sauter la banque ou quand il n’a plus d’argent.</translation>
    </message>
    <message>
        <source>How to play</source>
        <extracomment>The help screen&apos;s title, centred above the text (385 pixels wide).</extracomment>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Page up</source>
        <extracomment>The screen reader&apos;s name of the arrow that scrolls the help text up a page.</extracomment>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Page down</source>
        <extracomment>The screen reader&apos;s name of the arrow that scrolls the help text down a page.</extracomment>
        <translation>Page suivante</translation>
    </message>
</context>
<context>
    <name>TFrameIntro</name>
    <message>
        <source>Presents</source>
        <extracomment>On the intro screen between the makers&apos; logo and the game&apos;s title; about 97 pixels wide.</extracomment>
        <translation>présente</translation>
    </message>
    <message>
        <source>Logo</source>
        <extracomment>The screen reader&apos;s name of the makers&apos; logo picture.</extracomment>
        <translation>Logo</translation>
    </message>
</context>
<context>
    <name>TGameAccessibility</name>
    <message>
        <source>Your card %1</source>
        <extracomment>The screen reader&apos;s description of one of the player&apos;s cards: %1 is its place, 1 to 5.</extracomment>
        <translation>Votre carte %1</translation>
    </message>
    <message>
        <source>Dealer&apos;s card %1</source>
        <extracomment>The screen reader&apos;s description of one of the dealer&apos;s cards: %1 is its place, 1 to 5.</extracomment>
        <translation>Carte %1 du croupier</translation>
    </message>
    <message>
        <source>Your hand: %1</source>
        <extracomment>What the screen reader reads for the player&apos;s hand at the showdown: %1 is its category.</extracomment>
        <translation>Votre main&#xa0;: %1</translation>
    </message>
    <message>
        <source>Dealer&apos;s hand: %1</source>
        <extracomment>What the screen reader reads for the dealer&apos;s hand at the showdown: %1 is its category.</extracomment>
        <translation>Main du croupier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>The screen reader&apos;s name of the card table.</extracomment>
        <translation>Table de jeu</translation>
    </message>
    <message>
        <source>Bet</source>
        <extracomment>The screen reader&apos;s name of the Bet button, whose word is painted on it.</extracomment>
        <translation>Miser</translation>
    </message>
    <message>
        <source>Accept</source>
        <extracomment>The screen reader&apos;s name of the Accept button, whose word is painted on it.</extracomment>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Return</source>
        <extracomment>The Return key, which presses Accept, as the screen reader names it.</extracomment>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Bet: %1</source>
        <extracomment>What the screen reader reads for the bet shown on the table.</extracomment>
        <translation>Mise&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your money: %1</source>
        <extracomment>What the screen reader reads for the player&apos;s money (%1).</extracomment>
        <translation>Votre argent&#xa0;: %1</translation>
    </message>
    <message>
        <source>Bank: %1</source>
        <extracomment>What the screen reader reads for the bank&apos;s money (%1).</extracomment>
        <translation>Banque&#xa0;: %1</translation>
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
        <translation>Nouvelle partie. Argent %1, banque %2.</translation>
    </message>
    <message>
        <source>Your cards: %1.</source>
        <extracomment>Spoken after the deal: %1 is the list of the player&apos;s five cards.</extracomment>
        <translation>Vos cartes&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 not marked: %n cards are marked already.</source>
        <extracomment>Spoken when the player tries to mark one card too many: %1 is the card as named inside a sentence (context CardNameInSentence), so it is best not put first.</extracomment>
        <translation>
            <numerusform>Impossible de marquer %1&#xa0;: déjà %n carte marquée.</numerusform>
            <numerusform>Impossible de marquer %1&#xa0;: déjà %n cartes marquées.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 marked.</source>
        <extracomment>Spoken when the player marks a card (%1) to be exchanged.</extracomment>
        <translation>%1 marqué.</translation>
    </message>
    <message>
        <source>%1 unmarked.</source>
        <extracomment>Spoken when the player takes the mark off a card (%1).</extracomment>
        <translation>%1 n’est plus marqué.</translation>
    </message>
    <message>
        <source>Bet %1, money %2.</source>
        <extracomment>Spoken when the player raises the bet: the bet and the money left.</extracomment>
        <translation>Mise %1, argent %2.</translation>
    </message>
    <message>
        <source>Bet %1 is the highest.</source>
        <extracomment>Spoken when the player tries to raise a bet that is at its highest already.</extracomment>
        <translation>%1 est la mise maximale.</translation>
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
        <translation>Vous gardez vos cartes.</translation>
    </message>
    <message>
        <source>New cards: %1.</source>
        <extracomment>Spoken after the exchange: %1 is the list of the new cards, each with its place.</extracomment>
        <translation>Nouvelles cartes&#xa0;: %1.</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between new cards</comment>
        <extracomment>Separates the new cards in the spoken list of new cards.</extracomment>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <source>The dealer keeps his cards.</source>
        <extracomment>Spoken when the dealer gives up no card.</extracomment>
        <translation>Le croupier garde ses cartes.</translation>
    </message>
    <message numerus="yes">
        <source>The dealer exchanges %n card(s).</source>
        <extracomment>Spoken when the dealer exchanges cards: %n is how many (1 to 3).</extracomment>
        <translation>
            <numerusform>Le croupier échange %n carte.</numerusform>
            <numerusform>Le croupier échange %n cartes.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Dealer: %2, %3. You: %4. Money %5, bank %6.</source>
        <extracomment>Spoken at the showdown: %1 is the result as a sentence (&quot;You win!&quot;), %2 the dealer&apos;s hand category, %3 the dealer&apos;s five cards, %4 the player&apos;s hand category, %5 the player&apos;s money, %6 the bank&apos;s.</extracomment>
        <translation>%1 Croupier&#xa0;: %2, %3. Vous&#xa0;: %4. Argent %5, banque %6.</translation>
    </message>
    <message>
        <source>Bet %1, money %2, bank %3.</source>
        <extracomment>Spoken when the table takes the focus during a turn: the bet, the player&apos;s money, the bank&apos;s.</extracomment>
        <translation>Mise %1, argent %2, banque %3.</translation>
    </message>
    <message>
        <source>Money %1, bank %2.</source>
        <extracomment>Spoken when the table takes the focus between turns: the player&apos;s money, the bank&apos;s.</extracomment>
        <translation>Argent %1, banque %2.</translation>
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
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins a card to the rest of the hint&apos;s list of cards: &quot;Ace of spades, Two of clubs and ...&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Hint: exchange %1, gain %2 on average.</source>
        <extracomment>The hint, in the status bar (one line of about 70 letters) and spoken. %1 is a list of cards as named inside a sentence (context CardNameInSentence), %2 what the turn gains on average, in money, for a player who follows the hint, with its sign, such as +0.55.</extracomment>
        <translation>Conseil&#xa0;: échangez %1, gain moyen %2.</translation>
    </message>
    <message>
        <source>Hint: raise to %1, gain %2 on average.</source>
        <extracomment>The hint, in the status bar (one line of about 70 letters) and spoken. %1 is the bet it advises, %2 what the turn gains on average, in money, with its sign, such as +4.95.</extracomment>
        <translation>Conseil&#xa0;: relancez à %1, gain moyen %2.</translation>
    </message>
    <message>
        <source>Hint: keep the bet, gain %1 on average.</source>
        <extracomment>The hint, in the status bar (one line of about 70 letters) and spoken. %1 is what the turn gains on average, in money, with its sign, such as -0.12.</extracomment>
        <translation>Conseil&#xa0;: gardez la mise, gain moyen %1.</translation>
    </message>
    <message>
        <source>Hint: keep all five, gain %1 on average.</source>
        <extracomment>The hint, in the status bar (one line of about 70 letters) and spoken. %1 is what the turn gains on average, in money, for a player who then raises as the next hint advises, with its sign, such as +0.05.</extracomment>
        <translation>Conseil&#xa0;: gardez les cinq, gain moyen %1.</translation>
    </message>
</context>
<context>
    <name>TTitleBar</name>
    <message>
        <source>Minimise</source>
        <extracomment>The tooltip and screen reader&apos;s name of the title bar&apos;s button that minimises the window (drawn by the game only on a Wayland desktop that draws no title bars).</extracomment>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The tooltip and screen reader&apos;s name of the title bar&apos;s button that closes the window.</extracomment>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
