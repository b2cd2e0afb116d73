#!/usr/bin/env bash
# The package and scripts/run on a fresh minimal Debian system of the
# given release (this machine's by default), as a new user meets them: a
# system made by mmdebstrap from the package registry this machine's apt uses,
# the .deb installed there by apt with whatever it requires, the installed
# game started as its desktop entry starts it (its Path, its Exec) on an Xvfb
# of this machine, its sound captured by SDL's disk driver. Then:
# - the package pulled in no Qt plugin package it does not use
#   (qt6-qpa-plugins), and every package it depends on directly holds a file
#   that one of its programs loads;
# - the sound is heard (the capture is not silence);
# - purging it, with what apt installed for it, leaves the system's packages
#   and files as they were before;
# - in the system as it was made, the project's scripts/run with no display
#   plays the game and installs nothing of the tests, and the README's
#   commands then make, install and purge the .deb, as root and as a user
#   with sudo (tests/fresh_run.sh), unless
#   DRUVELO_FRESH_RUN=0 (where that was proven on a fresh system of the same
#   release already).
# Needs root (chroot and mounts) and the network (the registry).
# Usage: tests/fresh_debian.sh DRUVELO_DEB [RELEASE]
#   RELEASE  a Debian codename, e.g. bookworm or trixie
set -euo pipefail
deb=$(realpath "$1")
project=$(cd "$(dirname "$0")/.." && pwd)
here=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
release=${2:-$here}
me="fresh Debian"
. "$project/.ci/system.sh"
[ "$(id -u)" -eq 0 ] || fail "needs root for chroot and mounts"
[ -n "$release" ] || fail "no release given, and /etc/os-release names none"
for tool in mmdebstrap Xvfb chroot mount umount; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup installs it)"
done
[ -f "$deb" ] || fail "no package $deb"

# Seconds the game plays before its libraries are read and before it is
# stopped; the first deal and its shuffle come a few seconds in.
ReadLibrariesAfter=8
PlayFor=14
# Signed 16-bit samples: the music and the shuffle are heard when this many
# samples are far from silence.
LoudSample=1000
LoudSamplesNeeded=1000

xvfb=
# The virtual X server runs on this machine, not in the system: it goes
# before the system's mounts are undone.
system_before_cleanup() {
  [ -z "$xvfb" ] || { kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null; }
}
system_make "$release"
system_mount bind /tmp/.X11-unix "$root/tmp/.X11-unix"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 "$@"; }

# What purging must give back: the packages and every file outside the
# package manager's own state, the caches and the scratch space.
snapshot() {
  in_root dpkg-query --show --showformat '${Package}\n' | sort >"$1.packages"
  (cd "$root" && find . -xdev \( -path ./proc -o -path ./sys -o -path ./dev -o -path ./tmp -o -path ./run \
    -o -path ./var/lib/dpkg -o -path ./var/lib/apt -o -path ./var/cache -o -path ./var/log \) -prune -o -print |
    sort) >"$1.files"
}
in_root apt-get update -q >/dev/null
snapshot "$work/before"

cp "$deb" "$root/tmp/"
# Without recommends: libqt6gui6 itself recommends qt6-qpa-plugins (and a
# GTK theme), so a default install brings them whatever druvelo declares;
# what is checked here is what druvelo requires.
in_root apt-get install -y -q --no-install-recommends "/tmp/$(basename "$deb")" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "apt-get could not install the package"; }
in_root dpkg-query --show --showformat '${Package}\n' | sort >"$work/installed.packages"
added=$(comm -13 "$work/before.packages" "$work/installed.packages")
echo "fresh Debian: apt installed $(wc -l <<<"$added") packages with druvelo:" $added
grep -qx druvelo <<<"$added" || fail "druvelo is not installed"
grep -qx qt6-qpa-plugins <<<"$added" && fail "qt6-qpa-plugins was installed, which the game does not use"

# The game started as the desktop starts it, on an X server of this machine
# whose socket the system sees.
desktop=$root/usr/share/applications/druvelo.desktop
[ -f "$desktop" ] || fail "no desktop entry"
path=$(sed -n 's/^Path=//p' "$desktop")
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1024x768x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 50); do
  [ -s "$work/display" ] && break
  sleep 0.2
done
display=:$(cat "$work/display")
[ "$display" != : ] || fail "Xvfb did not start"
mkdir -p -m 0700 "$root/tmp/runtime" "$root/tmp/home"
in_root DISPLAY="$display" HOME=/tmp/home XDG_RUNTIME_DIR=/tmp/runtime \
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/tmp/audio.raw \
  timeout "$PlayFor" sh -c 'echo $$ >/tmp/game.pid; cd "$1" && exec $2' sh "$path" "$exec_line" \
  >"$work/game.log" 2>&1 &
game=$!
sleep "$ReadLibrariesAfter"
pid=$(cat "$root/tmp/game.pid" 2>/dev/null || true)
[ -n "$pid" ] && kill -0 "$pid" 2>/dev/null ||
  { cat "$work/game.log" >&2; fail "the game is not running $ReadLibrariesAfter s after its start"; }
# Every file the game has mapped, and what the tools link.
{
  in_root cat "/proc/$pid/maps" | awk '$6 ~ /^\// { print $6 }'
  for tool in druvelo-data druvelo-odds; do
    in_root ldd "/usr/games/$tool" | awk '$3 ~ /^\// { print $3 }'
  done
} | sort -u >"$work/loaded"
wait "$game" || true
# Qt's own texts and the fonts of Chinese and Arabic serve the players of
# those languages: the game started in each maps what it draws and reads.
for language in zh_CN ar; do
  rm -f "$root/tmp/game.pid"
  in_root DISPLAY="$display" HOME=/tmp/home XDG_RUNTIME_DIR=/tmp/runtime LANGUAGE="$language" \
    SDL_AUDIODRIVER=dummy \
    timeout "$PlayFor" sh -c 'echo $$ >/tmp/game.pid; cd "$1" && exec $2' sh "$path" "$exec_line" \
    >"$work/game-$language.log" 2>&1 &
  game=$!
  sleep "$ReadLibrariesAfter"
  pid=$(cat "$root/tmp/game.pid" 2>/dev/null || true)
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null ||
    { cat "$work/game-$language.log" >&2; fail "the game in $language is not running $ReadLibrariesAfter s after its start"; }
  in_root cat "/proc/$pid/maps" | awk '$6 ~ /^\// { print $6 }' >>"$work/loaded"
  kill "$pid" 2>/dev/null || true
  wait "$game" || true
done
sort -u -o "$work/loaded" "$work/loaded"

# Each direct dependency must hold a loaded file. With /usr merged, the
# loader's path and the one a package registered may differ by /usr.
owners=$(while read -r file; do
  for candidate in "$file" "${file#/usr}" "/usr$file"; do
    in_root dpkg-query --search "$candidate" 2>/dev/null && break
  done || true # a cache or shared-memory file belongs to no package
done <"$work/loaded" | sed 's/: \/.*//; s/:[a-z0-9]*//g' | tr ', ' '\n\n' | sed '/^$/d' | sort -u)
depends=$(in_root dpkg-query --show --showformat '${Depends}' druvelo | tr ',' '\n' |
  sed 's/|.*//; s/(.*)//; s/:.*//; s/ //g' | sed '/^$/d' | sort -u)
for package in $depends; do
  grep -qx "$package" <<<"$owners" || fail "druvelo depends on $package, but none of its programs loads a file of it"
done
echo "fresh Debian: every direct dependency is loaded: $(tr '\n' ' ' <<<"$depends")"

audio=$root/tmp/audio.raw
loud=$(od -An -t d2 -v -w2 "$audio" 2>/dev/null |
  awk -v limit="$LoudSample" '{ v = $1 < 0 ? -$1 : $1; if (v > limit) n++ } END { print n + 0 }')
echo "fresh Debian: $(stat -c %s "$audio" 2>/dev/null || echo 0) bytes of audio, $loud loud samples"
[ "$loud" -gt "$LoudSamplesNeeded" ] || { cat "$work/game.log" >&2; fail "the installed game played no sound"; }
rm -rf "$root/tmp/runtime" "$root/tmp/home" "$audio" "$root/tmp/game.pid"

in_root apt-get purge -y -q --autoremove druvelo >"$work/purge.log" 2>&1 ||
  { cat "$work/purge.log" >&2; fail "apt-get could not purge the package"; }
snapshot "$work/after"
diff -u "$work/before.packages" "$work/after.packages" >&2 || fail "purging druvelo left packages behind"
diff -u "$work/before.files" "$work/after.files" >&2 || fail "purging druvelo left files behind"
echo "fresh Debian: installed, played with sound, purged without a trace"

# scripts/run starts an X server of its own: it must neither see nor take
# over the sockets of this machine's.
umount "$root/tmp/.X11-unix"
unset 'mounted[${#mounted[@]}-1]'
kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null || true
xvfb=

[ "${DRUVELO_FRESH_RUN:-1}" = 0 ] || "$project/tests/fresh_run.sh" "$root"
rm -f "$root/usr/sbin/policy-rc.d"
