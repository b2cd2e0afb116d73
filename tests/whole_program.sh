#!/usr/bin/env bash
# The whole program on a real X display, played as a person would: the intro
# runs, the deal comes, two cards are pressed, Bet, Accept, Accept, and the
# showdown shows names and a result; F1 and Esc switch screens; Game > Exit
# ends the program with status 0. Pixels are read from screenshots.
# Usage: tests/whole_program.sh BUILD_DIR   (run under xvfb-run)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
shots=$build/whole-program
mkdir -p "$shots"
cd "$build"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

fail() {
  echo "whole program: $*" >&2
  image_import -window root "$shots/failure.png" 2>/dev/null || true
  exit 1
}

source "$here/game_window.sh"
source "$here/imagemagick.sh"
start_game ./druvelo || fail "the window did not appear"
# The screens sit below the menu bar, inside the panel's one-pixel bevel.
originX=$((X + 1))
originY=$((Y + menu + 1))
CardArea=65

snap() { image_import -window root "$shots/$1.png"; }
# The colour of a screen point as "r,g,b", from the last snapshot.
pixel() {
  image_convert "$shots/$1.png" -format "%[fx:int(255*p{$((originX + $2)),$((originY + $3))}.r)],%[fx:int(255*p{$((originX + $2)),$((originY + $3))}.g)],%[fx:int(255*p{$((originX + $2)),$((originY + $3))}.b)]" info:
}
# How many near-white pixels a rectangle of the screen holds.
white_in() {
  image_convert "$shots/$1.png" -crop "${4}x${5}+$((originX + $2))+$((originY + $3))" +repage \
    -fx '(r>0.9&&g>0.9&&b>0.9)?1:0' -format '%[fx:int(mean*w*h+0.5)]' info:
}
click() { xdotool mousemove $((originX + $1)) $((originY + $2)) click 1; }
table="82,119,88"
side="62,90,65"

# Waits up to a limit for a condition on fresh snapshots.
wait_for() {
  local name=$1 limit=$2
  shift 2
  for _ in $(seq $((limit * 4))); do
    snap "$name"
    if "$@"; then return 0; fi
    sleep 0.25
  done
  return 1
}

# A card's face is white at the middle of its left margin; a back is not.
face_at() { # row-y column
  local rgb
  rgb=$(pixel "$1" $((CardArea + 34 + 56 * $3 + 4)) $(($2 + 35)))
  [ "${rgb%%,*}" -gt 220 ] && [ "$(echo "$rgb" | cut -d, -f2)" -gt 220 ]
}
player_faces() { face_at deal 170 0 && face_at deal 170 4; }

# The intro runs 5.2 s, the dealing 1.2 s.
wait_for deal 20 player_faces || fail "no dealt cards after the intro"
[ "$(pixel deal $((CardArea + 34 + 56 + 25)) 165)" = "$table" ] || fail "a card is raised before any press"

click $((CardArea + 34 + 56 + 25)) 205      # the second card
click $((CardArea + 34 + 56 * 3 + 25)) 205  # the fourth card
sleep 0.3
snap marked
[ "$(pixel marked $((CardArea + 34 + 56 + 25)) 165)" != "$table" ] || fail "the second card was not raised"
[ "$(pixel marked $((CardArea + 34 + 56 * 3 + 25)) 165)" != "$table" ] || fail "the fourth card was not raised"
[ "$(pixel marked $((CardArea + 34 + 56 * 2 + 25)) 165)" = "$table" ] || fail "the third card moved"

click 221 270 # Bet: the second chip appears in the bet box
sleep 0.4
snap bet
[ "$(pixel bet $((251 + 24 + 11)) $((258 + 11)))" != "$table" ] || fail "no second chip after Bet"
[ "$(pixel bet $((251 + 48 + 11)) $((258 + 11)))" = "$table" ] || fail "a third chip before a third Bet"

click 138 270 # Accept: the exchange
sleep 1.8     # the pause after the exchange
click 138 270 # Accept again: the dealer's turn follows
names() { [ "$(white_in result 103 152 80 11)" -gt 10 ] && [ "$(white_in result 72 120 313 25)" -gt 20 ]; }
wait_for result 10 names || fail "no hand names and result at the showdown"
face_at result 24 0 || fail "the dealer's cards are not face up at the showdown"

xdotool key --window "$window" F1
sleep 0.4
snap help
[ "$(pixel help 20 150)" = "0,0,0" ] || fail "F1 did not show the help screen"
[ "$(white_in help 8 88 385 25)" -gt 20 ] || fail "the help title is missing"
xdotool key --window "$window" Escape
sleep 0.4
snap back
[ "$(pixel back 20 150)" = "$side" ] || fail "Esc did not return to the game"

exit_through_menu || fail "Game > Exit did not end the program"
trap - EXIT
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "whole program: deal, marks, bet, exchange, showdown, help, exit all seen"
