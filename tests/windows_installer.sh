#!/usr/bin/env bash
# The Windows packages as a player meets them, under Wine in a fresh prefix
# of their own, on an X server, a sound server and a home of the test's own:
#   - the installer, run silently (/S), puts the game into the per-user
#     programs folder, file for file what the zip holds, and an entry into
#     Installed apps with its name, version, publisher, icon, size and
#     uninstall commands; the installer carries its version resource;
#   - its Start-menu shortcut, with the game's icon, starts the game; the
#     help screen's pictures are those of the Linux reference outside the
#     text; a whole turn is played by keys (2 and 4, B, Enter, Enter) to the
#     showdown; the dealer's card backs are the Linux build's picture; the
#     music is heard from a null sink through Wine's own
#     PulseAudio driver; every DLL the game loads comes from the install
#     folder or from Windows itself;
#   - under a German locale the menus are German (read by tesseract), under
#     an Arabic one the menu bar and the status text are laid out from the
#     right;
#   - the uninstaller, run silently, keeps a file of the player's own in the
#     game's folder and leaves no file, folder, shortcut or registry key of
#     its own, once the restart that Windows' deferred
#     deletes wait for has come;
#   - the zip, unpacked into a folder with a space in its name, starts the
#     game from there with nothing installed, on its own DLLs.
# Wine has no Windows fonts: Debian's DejaVu fonts, copied into the prefix's
# Fonts folder, stand in for the Arabic font every Windows has.
# Usage: tests/windows_installer.sh BUILD_WINDOWS_DIR
# (the folder that holds druvelo-VERSION-win64-setup.exe and the zip; needs
# what scripts/setup windows installs). Screenshots and logs stay in
# BUILD_WINDOWS_DIR/windows-installer.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -eq 1 ] || {
  echo "usage: tests/windows_installer.sh BUILD_WINDOWS_DIR" >&2
  exit 2
}
build=$(cd "$1" && pwd)
started=$SECONDS
shots=$build/windows-installer
rm -rf "$shots"
mkdir -p "$shots"

fail() {
  echo "windows installer: $*" >&2
  [ -n "${DISPLAY:-}" ] && image_import -window root "$shots/failure.png" 2>/dev/null || true
  exit 1
}
source "$here/game_window.sh"
source "$here/imagemagick.sh"
for program in wine wineserver wineboot Xvfb xdotool pulseaudio parec pactl tesseract unzip localedef wrestool; do
  command -v "$program" >/dev/null || fail "$program is not installed (scripts/setup windows installs it)"
done
setups=("$build"/druvelo-*-win64-setup.exe)
[ ${#setups[@]} -eq 1 ] && [ -f "${setups[0]}" ] || fail "not one installer in $build"
setup=${setups[0]}
version=${setup##*/druvelo-}
version=${version%-win64-setup.exe}
zipfile=$build/druvelo-$version-win64.zip
[ -f "$zipfile" ] || fail "no $zipfile beside the installer"

private=$(mktemp -d)
chmod 700 "$private"
pids=()
cleanup() {
  wineserver -k 2>/dev/null || true
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$private"
}
trap cleanup EXIT

unset LC_ALL LC_MESSAGES LC_CTYPE LANGUAGE PULSE_SINK PULSE_PROP WINEARCH WINELOADER
export HOME=$private/home XDG_RUNTIME_DIR=$private/runtime XDG_CONFIG_HOME=$private/home/.config
export XDG_CACHE_HOME=$private/home/.cache XDG_DATA_HOME=$private/home/.local/share
export WINEPREFIX=$private/prefix WINEDLLOVERRIDES="mscoree=;mshtml=" WINEDEBUG=-all
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# The locales, made here, so that the machine needs none of its own: Wine
# takes the Windows display language from them.
export LOCPATH=$private/locale
for locale in en_US de_DE ar_EG; do
  mkdir -p "$LOCPATH"
  localedef -i "$locale" -f UTF-8 "$LOCPATH/$locale.UTF-8" 2>>"$shots/localedef.log" ||
    fail "the locale $locale could not be made: $(tail -n 3 "$shots/localedef.log")"
done
export LANG=en_US.UTF-8

Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$private/display" 2>"$shots/xvfb.log" &
pids+=($!)
wait_until 100 0.1 test -s "$private/display" || fail "Xvfb did not start"
export DISPLAY=:$(cat "$private/display")

# A sound server of the test's own, its socket apart from PulseAudio's own
# runtime folder, with a null sink whose monitor the test records.
sink=druvelo_wine
socket=$XDG_RUNTIME_DIR/sound
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit=no \
  --load="module-null-sink sink_name=$sink" \
  --load="module-native-protocol-unix socket=$socket auth-anonymous=1" \
  >"$shots/pulseaudio.log" 2>&1 &
pids+=($!)
export PULSE_SERVER=unix:$socket
wait_until 150 0.1 sh -c "pactl info 2>/dev/null | grep -qF 'Default Sink: $sink'" ||
  fail "the sound server did not start: $(tail -n 5 "$shots/pulseaudio.log")"

wineboot -i >"$shots/wineboot.log" 2>&1 || fail "wineboot could not make the prefix: $(tail -n 5 "$shots/wineboot.log")"
wineserver -w
wine reg add 'HKCU\Software\Wine\Drivers' /v Audio /d pulse /f >/dev/null || fail "cannot choose Wine's PulseAudio driver"
cp /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
wineserver -w

drive=$WINEPREFIX/drive_c
# The prefix's files and registry keys, to compare with after the uninstall.
files() { (cd "$drive" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort); }
keys() { sed -n 's/^\(\[.*\]\) [0-9]*$/\1/p' "$WINEPREFIX/user.reg" | LC_ALL=C sort; }
files >"$shots/files-before.txt"
keys >"$shots/keys-before.txt"

# The installer's own version resource names the version.
wrestool -x --raw --type=16 "$setup" | strings -el | grep -A1 -x ProductVersion | grep -qxF "$version" ||
  fail "the installer's version resource lacks $version"

wine "$setup" /S >"$shots/install.log" 2>&1 || fail "the installer ended with status $?"
wineserver -w
unixpath() { wine winepath -u "$1" 2>/dev/null | tr -d '\r'; }
localappdata=$(wine cmd /c 'echo %LOCALAPPDATA%' 2>/dev/null | tr -d '\r')
appdata=$(wine cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')
installed_win="$localappdata\\Programs\\Druvelo"
installed=$(unixpath "$installed_win")
[ -f "$installed/druvelo.exe" ] || fail "nothing installed in $installed_win"

# File for file what the zip holds, and the uninstaller.
unzip -Z1 "$zipfile" | grep -v '/$' | sed "s|^druvelo-$version-win64/||" | LC_ALL=C sort >"$shots/zip-files.txt"
(cd "$installed" && find . -type f -printf '%P\n' | LC_ALL=C sort) >"$shots/installed-files.txt"
diff <(sort -u "$shots/zip-files.txt" <(echo uninstall.exe) | LC_ALL=C sort) "$shots/installed-files.txt" >&2 ||
  fail "the installed files are not the zip's and the uninstaller"

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Druvelo'
wine reg query "$uninstall_key" 2>/dev/null | tr -d '\r' >"$shots/uninstall-entry.txt" || fail "no $uninstall_key"
value() { sed -n "s/^ *$1 *REG_[A-Z]* *//p" "$shots/uninstall-entry.txt"; }
expect_value() {
  [ "$(value "$1")" = "$2" ] || fail "$1 is '$(value "$1")', not '$2'"
}
expect_value DisplayName Druvelo
expect_value DisplayVersion "$version"
expect_value Publisher "The Druvelo team"
expect_value DisplayIcon "$installed_win\\druvelo.exe,0"
expect_value UninstallString "\"$installed_win\\uninstall.exe\""
expect_value QuietUninstallString "\"$installed_win\\uninstall.exe\" /S"
expect_value NoModify 0x1
expect_value NoRepair 0x1
# Installed apps shows the size in KiB: within a tenth of what is on disk.
size=$(($(value EstimatedSize)))
on_disk=$(du -sk --apparent-size "$installed" | cut -f1)
[ $((size * 10)) -ge $((on_disk * 9)) ] && [ $((size * 10)) -le $((on_disk * 11)) ] ||
  fail "EstimatedSize is $size KiB, the folder holds $on_disk KiB"

shortcut=$(unixpath "$appdata\\Microsoft\\Windows\\Start Menu\\Programs\\Druvelo.lnk")
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
# A shell link keeps its icon's place as a UTF-16 string.
strings -el "$shortcut" | grep -qF "$installed_win\\druvelo.exe" || fail "the shortcut does not name the game for its icon"

# Starts a program (a shortcut with `start`, or an .exe) in a language, with
# every DLL load logged, and finds the game's window: $window, its place and
# size, and $menu, the menu bar's height above the 410 x 329 area.
start_windows_game() {
  local language=$1 log=$2
  shift 2
  LANG=$language WINEDEBUG=+loaddll wine "$@" >"$shots/$log.out" 2>"$shots/$log.log" &
  game=$!
  pids+=($game)
  window=""
  for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name '^Druvelo$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.2
  done
  [ -n "$window" ] || fail "the game window did not appear ($log)"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  menu=$((HEIGHT - 329))
  [ "$menu" -gt 0 ] || fail "the window is ${WIDTH}x$HEIGHT, too small for the game ($log)"
  # No window manager: the game gets the keyboard from the X server itself,
  # and a click on the status bar, which does nothing, makes Wine activate it.
  xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT - 6)) click 1
}
# Ends the game with Ctrl+Q and waits for Wine to end it too.
quit_game() {
  xdotool key ctrl+q
  for _ in $(seq 100); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.2
  done
  kill -0 "$game" 2>/dev/null && fail "Ctrl+Q did not end the game ($1)"
  wineserver -w
}
snap() { image_import -window "$window" "$shots/$1.png"; }
# The screens sit below the menu bar, inside the panel's one-pixel bevel.
pixel() {
  local x=$((1 + $2)) y=$((menu + 1 + $3))
  image_convert "$shots/$1.png" -format "%[fx:int(255*p{$x,$y}.r)],%[fx:int(255*p{$x,$y}.g)],%[fx:int(255*p{$x,$y}.b)]" info:
}
white_in() {
  image_convert "$shots/$1.png" -crop "${4}x${5}+$((1 + $2))+$((menu + 1 + $3))" +repage \
    -fx '(r>0.9&&g>0.9&&b>0.9)?1:0' -format '%[fx:int(mean*w*h+0.5)]' info:
}
wait_for() {
  local name=$1 limit=$2
  shift 2
  for _ in $(seq $((limit * 4))); do
    snap "$name"
    "$@" && return 0
    sleep 0.25
  done
  return 1
}
CardArea=65
table="82,119,88"
face_at() { # shot row-y column: a face is white at the middle of its left margin
  local rgb
  rgb=$(pixel "$1" $((CardArea + 34 + 56 * $3 + 4)) $(($2 + 35)))
  [ "${rgb%%,*}" -gt 220 ] && [ "$(echo "$rgb" | cut -d, -f2)" -gt 220 ]
}
dealt() { face_at "$1" 170 0 && face_at "$1" 170 4; }
# Every DLL a game loaded, from the log of +loaddll, in Windows' form.
loaded_dlls() {
  sed -n 's/.*Loaded L"\([^"]*\)".*/\1/p' "$shots/$1.log" | sed 's/\\\\/\\/g' | sort -u
}
# Fails on a DLL from anywhere but the given folder or Windows' own.
expect_dlls_from() {
  local log=$1 folder=$2 strays
  loaded_dlls "$log" >"$shots/$log-dlls.txt"
  grep -qi '\\Qt6Core\.dll$' "$shots/$log-dlls.txt" || fail "the log of $log names no Qt6Core.dll"
  strays=$(grep -viF -e "$folder\\" -e 'C:\windows\system32\' "$shots/$log-dlls.txt" || true)
  [ -z "$strays" ] || fail "DLLs loaded from elsewhere ($log): $strays"
}

# English, from the Start menu, with the music recorded from the start.
parec -d "$sink.monitor" --raw --format=s16le --rate=44100 --channels=2 >"$private/music.raw" &
recorder=$!
pids+=($recorder)
start_windows_game en_US.UTF-8 english start /wait /unix "$shortcut"
# The intro runs 5.2 s and the dealing 1.2 s, slower under Wine.
wait_for deal 40 dealt deal || fail "no dealt cards after the intro"
[ "$(pixel deal $((CardArea + 34 + 56 + 25)) 165)" = "$table" ] || fail "a card is raised before any key"
# The table's pictures are the Linux build's: the dealer's five backs.
for column in 0 1 2 3 4; do
  python3 "$here/wine_window.py" find "$shots/deal.png" "$here/../assets/pictures/card00.png" \
    --near "$((1 + CardArea + 34 + 56 * column)),$((menu + 1 + 24))" >"$shots/back-$column.txt" 2>&1 ||
    fail "the dealer's card $((column + 1)) is not the back's picture: $(cat "$shots/back-$column.txt")"
done
# Where the menu bar's and the status bar's texts lie, to compare with Arabic.
ink() { python3 "$here/wine_window.py" ink "$shots/$1.png" 0 "$2" "$WIDTH" "$3"; }
english_menu=$(ink deal 0 "$menu") || fail "no menu bar text in English"
english_status=$(ink deal $((HEIGHT - 18)) 18) || fail "no status bar text in English"
xdotool type --delay 150 24
sleep 0.5
snap marked
[ "$(pixel marked $((CardArea + 34 + 56 + 25)) 165)" != "$table" ] || fail "2 did not raise the second card"
[ "$(pixel marked $((CardArea + 34 + 56 * 3 + 25)) 165)" != "$table" ] || fail "4 did not raise the fourth card"
[ "$(pixel marked $((CardArea + 34 + 56 * 2 + 25)) 165)" = "$table" ] || fail "the third card moved"
xdotool key b
sleep 0.5
snap bet
[ "$(pixel bet $((251 + 24 + 11)) $((258 + 11)))" != "$table" ] || fail "B did not add a second chip"
xdotool key Return # the exchange
sleep 2.5          # the pause after the exchange, slower under Wine
xdotool key Return # the dealer's turn and the showdown
names() { [ "$(white_in result 103 152 80 11)" -gt 10 ] && [ "$(white_in result 72 120 313 25)" -gt 20 ]; }
wait_for result 15 names || fail "no hand names and result at the showdown after the keys"
face_at result 24 0 || fail "the dealer's cards are not face up at the showdown"
kill "$recorder"
wait "$recorder" 2>/dev/null || true
python3 "$here/heard.py" --music "$private/music.raw" >"$shots/music.txt" 2>&1 ||
  fail "the music was not heard through Wine: $(cat "$shots/music.txt")"

# The help screen against the Linux reference, its title and text masked.
xdotool key F1
sleep 1
snap help
python3 "$here/wine_window.py" find "$shots/help.png" "$here/fixtures/help-1x-page1.png" \
  --near "1,$((menu + 1))" --mask 8,86,385,26 --mask 46,112,290,178 >"$shots/help.txt" 2>&1 ||
  fail "the help screen's pictures differ from the Linux reference: $(cat "$shots/help.txt")"
quit_game english
expect_dlls_from english "$installed_win"

# German: the menus read in German.
start_windows_game de_DE.UTF-8 german "$installed/druvelo.exe"
wait_for deal-de 40 dealt deal-de || fail "no dealt cards in German"
image_convert "$shots/deal-de.png" -crop "${WIDTH}x$((menu))+0+0" +repage -resize 400% "$shots/menu-de.png"
tesseract "$shots/menu-de.png" - -l deu 2>/dev/null >"$shots/menu-de.txt" || true
grep -q Spiel "$shots/menu-de.txt" && grep -q Hilfe "$shots/menu-de.txt" ||
  fail "no German menus under a German locale: $(tr '\n' ' ' <"$shots/menu-de.txt")"
quit_game german

# Arabic: the menu bar and the status text laid out from the right.
start_windows_game ar_EG.UTF-8 arabic "$installed/druvelo.exe"
# The table may be laid out from the right as well; the menu bar is
# judged once the deal is there or, mirrored, has had its time.
wait_for arabic 20 dealt arabic || true
arabic_menu=$(ink arabic 0 "$menu") || fail "no menu bar text in Arabic"
arabic_status=$(ink arabic $((HEIGHT - 18)) 18) || fail "no status bar text in Arabic"
awk -v en="$english_menu" -v ar="$arabic_menu" 'BEGIN { exit !(en < 0.5 && ar > 0.5) }' ||
  fail "the menu bar's text lies at $arabic_menu of its width in Arabic, $english_menu in English"
awk -v en="$english_status" -v ar="$arabic_status" 'BEGIN { exit !(en < 0.5 && ar > 0.5) }' ||
  fail "the status bar's text lies at $arabic_status of its width in Arabic, $english_status in English"
quit_game arabic

# The uninstaller, silently; then the restart that finishes Windows'
# deferred deletes (the uninstaller's own copy in the user's Temp folder).
# A file of the player's own in the game's folder stays, and its folder with
# it; the test takes both away itself before comparing.
echo "the player's notes" >"$installed/My notes.txt"
wine "$installed/uninstall.exe" /S >"$shots/uninstall.log" 2>&1 || fail "the uninstaller ended with status $?"
wineserver -w
[ "$(ls -A "$installed")" = "My notes.txt" ] || fail "the uninstaller left $(ls -A "$installed" | tr '\n' ' ')beside the player's file, or took it"
rm "$installed/My notes.txt"
rmdir "$installed" "${installed%/*}"
wineboot -r >>"$shots/wineboot.log" 2>&1
wineserver -w
files >"$shots/files-after.txt"
keys >"$shots/keys-after.txt"
# The user's Temp folder keeps the empty folder the uninstaller ran from,
# which Windows removes later as it removes any empty temporary folder.
left=$(LC_ALL=C comm -13 "$shots/files-before.txt" "$shots/files-after.txt" | grep -vE '^users/[^/]+/Temp/~nsu[^/]*\.tmp$' || true)
[ -z "$left" ] || fail "the uninstall left files behind: $left"
# Wine keeps its own configuration under Software\Wine, where its sound
# driver lists the devices it met while the game played.
left=$(LC_ALL=C comm -13 "$shots/keys-before.txt" "$shots/keys-after.txt" | grep -v '^\[Software\\\\Wine\\\\' || true)
[ -z "$left" ] || fail "the uninstall left registry keys behind: $left"

# The zip, in a folder with a space in its name, with nothing installed.
portable="$private/Portable games"
mkdir -p "$portable"
unzip -q "$zipfile" -d "$portable"
[ "$(ls "$portable")" = "druvelo-$version-win64" ] || fail "the zip does not hold one folder druvelo-$version-win64"
start_windows_game en_US.UTF-8 zip "$portable/druvelo-$version-win64/druvelo.exe"
wait_for deal-zip 40 dealt deal-zip || fail "no dealt cards from the unpacked zip"
quit_game zip
expect_dlls_from zip "$(wine winepath -w "$portable/druvelo-$version-win64" 2>/dev/null | tr -d '\r')"

echo "windows installer: installed, played by keys with music, German, Arabic, uninstalled clean, zip run in $((SECONDS - started)) s"
