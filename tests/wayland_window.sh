# Shared by the tests that run the game on a Wayland compositor (sourced
# after game_window.sh, not run): a private runtime folder, the game started
# with its protocol log (WAYLAND_DEBUG=client), and what that log and a
# screenshot say about its window.

source "$here/imagemagick.sh"

# Re-runs the calling script ("$0" "$@") on a virtual X display of its own,
# gone when the test ends, and keeps its name as $xdisplay. A compositor that
# can render without OpenGL only into a window (KWin 6, which has no OpenGL
# without a GPU and then no screenshot interface) shows its output there, in
# the display's top left corner, where a screenshot of the display sees it.
private_x_display() {
  if [ -z "${DRUVELO_X_DISPLAY:-}" ]; then
    DRUVELO_X_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$@"
  fi
  xdisplay=$DISPLAY
}

# Saves a rectangle (WIDTHxHEIGHT+X+Y) of the compositor's output, shown on
# $xdisplay, as a PNG.
output_shot() { # GEOMETRY PNG
  image_import -display "$xdisplay" -window root -crop "$1" +repage "$2"
}

# A private 0700 runtime folder and home as $runtime, removed at the end with
# the game ($game) and the compositor ($compositor), whichever runs.
private_runtime() {
  runtime=$(mktemp -d)
  chmod 700 "$runtime"
  compositor=""
  game=""
  trap stop_wayland EXIT
  export XDG_RUNTIME_DIR=$runtime HOME=$runtime
  unset DISPLAY WAYLAND_DISPLAY
}

stop_wayland() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$compositor" ] && kill "$compositor" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$runtime"
}

# Starts PROGRAM on the compositor's SOCKET from an unrelated directory, as a
# desktop might, with its protocol log and messages in LOG, and waits through
# the intro (5.2 s) and the dealing (1.2 s); fails if it ended meanwhile.
run_game() { # PROGRAM SOCKET LOG
  (cd "$runtime" && WAYLAND_DISPLAY=$2 QT_QPA_PLATFORM=wayland SDL_AUDIODRIVER=dummy \
    WAYLAND_DEBUG=client exec "$1") 2>"$3" &
  game=$!
  sleep 9
  alive || { echo "the game ended: $(grep -v '^\[' "$3" | tail -n 5)" >&2; return 1; }
}

stop_game() {
  kill "$game"
  wait "$game" 2>/dev/null || true
  game=""
}

# The game's area below the menu bar: the panel and the status bar.
client_height=329
# The title bar the window draws where the compositor draws none.
own_bar_height=26
# Left of this column the menu bar holds its menus; right of it, nothing.
menu_right=200

# The protocol log holds a message of an object of INTERFACE, given as
# MESSAGE(ARGUMENTS) in a basic regular expression. libwayland writes an object
# as interface@ID up to 1.22 (Debian 12) and as interface#ID, after the name
# of its queue, from 1.23 on (Debian 13).
logged() { # LOG INTERFACE MESSAGE
  grep -q "$2[@#][0-9]*\.$3" "$1"
}

# The compositor offers server-side decorations.
offers_decorations() { # LOG
  logged "$1" wl_registry 'global([0-9]*, "zxdg_decoration_manager_v1"'
}

# Every distinct size of the buffers shown on the window's surface, one
# "WIDTH HEIGHT" a line; the pointer's own buffers (where the pointer is over
# the output) are not the window's.
buffer_sizes() { # LOG
  awk '
    function numbers(pattern) {
      if (!match($0, pattern)) return 0
      return split(substr($0, RSTART, RLENGTH), n, /[^0-9]+/)
    }
    numbers("get_xdg_surface\\(new id xdg_surface[@#][0-9]+, wl_surface[@#][0-9]+") { surface = n[3] }
    numbers("create_buffer\\(new id wl_buffer[@#][0-9]+, [0-9]+, [0-9]+, [0-9]+") { size[n[2]] = n[4] " " n[5] }
    numbers("wl_surface[@#][0-9]+\\.attach\\(wl_buffer[@#][0-9]+") && n[2] == surface && n[3] in size { print size[n[3]] }
  ' "$1" | sort -u
}

# The window's one buffer size as $width and $height: 410 pixels wide (a
# frame of Qt's would widen it), never changed, and told to the compositor as
# both its least and its greatest size, which keeps a maximise button off a
# frame the compositor draws.
fixed_window() { # LOG
  local size
  size=$(buffer_sizes "$1")
  [ -n "$size" ] && [ "$(echo "$size" | wc -l)" = 1 ] ||
    { echo "the window's buffers have not one size: $(echo $size)" >&2; return 1; }
  read -r width height <<<"$size"
  [ "$width" = 410 ] || { echo "the window's buffers are $width pixels wide, not 410" >&2; return 1; }
  logged "$1" xdg_toplevel "set_min_size($width, $height)" &&
    logged "$1" xdg_toplevel "set_max_size($width, $height)" ||
    { echo "the window does not keep the fixed size $width x $height" >&2; return 1; }
}

# Pixels of a screenshot matching a colour, given as an -fx expression.
count_pixels() { # PNG EXPRESSION
  image_convert "$1" -fx "$2" -format '%[fx:int(mean*w*h+0.5)]' info:
}

# The table's green, which fills most of the 410 x 310 screen area.
table_pixels() { # PNG
  count_pixels "$1" '(abs(r*255-82)<2&&abs(g*255-119)<2&&abs(b*255-88)<2)?1:0'
}

# The number of colours in a rectangle (WIDTHxHEIGHT+X+Y) of a screenshot.
colours() { # PNG GEOMETRY
  image_convert "$1" -crop "$2" +repage -format '%k' info:
}

# A screenshot shows the table's green over most of the 410 x 310 screen
# area, and the dealt cards' white faces.
shows_deal() { # PNG
  local table faces
  table=$(table_pixels "$1")
  faces=$(count_pixels "$1" '(r>0.95&&g>0.95&&b>0.95)?1:0')
  echo "$table table pixels, $faces white pixels"
  [ "$table" -gt 40000 ] || { echo "no table in the screenshot" >&2; return 1; }
  [ "$faces" -gt 5000 ] || { echo "no dealt cards in the screenshot" >&2; return 1; }
}

# The top left corner "X Y" of the window in a screenshot, found from where
# the table's green begins: the panel's bevel, a menu bar and the window's
# own title bar above it, the left column of the table beside it.
window_corner() { # PNG
  local corner
  corner=$(image_convert "$1" -fill black -fuzz 1% +opaque 'rgb(82,119,88)' -trim -format '%X %Y' info: | tr -d +)
  read -r x y <<<"$corner"
  echo "$((x - table_left)) $((y - 1 - (height - client_height)))"
}
# The table's green begins this far right of the window's left edge.
table_left=66

# The window's own title bar shows once in a screenshot, with the window's
# top left corner at X,Y: the bar's right half shows its buttons, and below it
# the menu bar's right half is empty above its bottom line.
own_title_bar_once() { # PNG X Y
  local menu bar_colours menu_colours
  menu=$((height - own_bar_height - client_height))
  bar_colours=$(colours "$1" "$((width - menu_right))x${own_bar_height}+$(($2 + menu_right))+$3")
  menu_colours=$(colours "$1" "$((width - menu_right))x$((menu - 1))+$(($2 + menu_right))+$(($3 + own_bar_height))")
  echo "the window at $2,$3; its title bar's right half in $bar_colours colours, the menu bar's in $menu_colours"
  [ "$bar_colours" -gt 2 ] || { echo "the window shows no title bar of its own" >&2; return 1; }
  [ "$menu_colours" = 1 ] || { echo "a second title bar lies below the window's own" >&2; return 1; }
}
