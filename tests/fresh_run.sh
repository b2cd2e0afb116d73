#!/usr/bin/env bash
# scripts/run as a player meets it on a fresh system with no display: in the
# given Debian system (made by mmdebstrap, /proc and /dev mounted, no X
# socket of this machine's bound in), the project is copied to
# /root/druvelo and scripts/run is started there as root. It must install
# what playing needs, build the game and save a screenshot of it, and install
# none of the packages that only the tests or the package checks need
# (scripts/setup --list test package). Prints how long it took and how many
# packages it installed. Then the README's commands that make the .deb,
# install it and purge it, read from the README itself, are typed both ways
# it gives them: as root on this system, which has no sudo, without `sudo`
# as the README says; then as a user who may use sudo (sudo installed for the
# purpose, the project copied to the user's home), scripts/run and the
# commands exactly as written. Each time the game must be installed in
# /usr/games and gone after the purge; sudo and the user go again. The
# build folder in /root/druvelo stays for scripts/test to reuse.
# Needs root (chroot) and the network (the registry).
# Usage: tests/fresh_run.sh SYSTEM_ROOT
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
root=$(realpath "$1")
fail() {
  echo "fresh scripts/run: $*" >&2
  exit 1
}
[ "$(id -u)" -eq 0 ] || fail "needs root for chroot"
[ -d "$root/proc/self" ] || fail "$root has no /proc mounted"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 "$@"; }

# The project as it stands here (its tracked files, changes included, or
# all but its build folders outside a git checkout), where a new user who
# cloned it would have it.
mkdir -p "$root/root/druvelo"
if git -C "$project" rev-parse --git-dir >/dev/null 2>&1; then
  (cd "$project" && git ls-files -z | tar --null --ignore-failed-read -T - -cf -)
else
  tar -C "$project" --exclude='./build*' -cf - .
fi | tar -C "$root/root/druvelo" -xf -

log=$(mktemp "${TMPDIR:-/tmp}/druvelo-run.XXXXXX")
trap 'rm -f "$log"' EXIT
before=$(in_root dpkg-query --show --showformat '${Package}\n' | sort)
started=$SECONDS
in_root CI="${CI:-}" sh -c 'cd /root/druvelo && scripts/run' >"$log" 2>&1 ||
  { tail -n 40 "$log" >&2; fail "scripts/run failed"; }
seconds=$((SECONDS - started))
after=$(in_root dpkg-query --show --showformat '${Package}\n' | sort)
added=$(comm -13 <(echo "$before") <(echo "$after"))
echo "fresh scripts/run: $seconds s to the screenshot, $(grep -c . <<<"$added") packages installed"

# A screen of one colour is an X server without the game.
colours=$(in_root identify -format %k /root/druvelo/build/screenshot.png 2>/dev/null || echo 0)
[ "$colours" -gt 16 ] || { tail -n 40 "$log" >&2; fail "no screenshot of the game ($colours colours)"; }
testOnly=$(in_root sh -c 'cd /root/druvelo && scripts/setup --list test package') ||
  fail "scripts/setup could not list the packages of the tests and the package checks"
installed=$(comm -12 <(sort -u <<<"$testOnly") <(echo "$added"))
[ -z "$installed" ] || fail "scripts/run installed what only the tests or the package checks need:" $installed
echo "fresh scripts/run: the game built and shown, nothing of the tests or the package checks installed"

# The README's package path, as a player copies it: the shell block of its
# "Installing" section that makes the package, and the command in its text
# that purges it. apt's question is answered yes, as the player answers it.
commands=$(awk '
  /^## / { section = ($0 == "## Installing") }
  section && /^```/ { if (block) { if (text ~ /scripts\/package/) { printf "%s", text; exit } block = 0; text = "" } else block = 1; next }
  section && block { text = text $0 "\n" }
' "$project/README.md")
[ -n "$commands" ] || fail "README.md has no shell block that makes the package under Installing"
purge=$(awk '/^## / { section = ($0 == "## Installing") } section' "$project/README.md" |
  grep -o '`[^`]*apt purge druvelo`' | tr -d '`' | head -n 1)
[ -n "$purge" ] || fail "README.md names no command that purges the package under Installing"
# As root the README has `sudo` left out; the system must have no sudo, or
# this would not show that the commands need none.
in_root sh -c 'command -v sudo' >/dev/null && fail "the fresh system has sudo: the commands as root prove nothing"
asRoot=$(sed 's/\bsudo //g' <<<"$commands")
purgeAsRoot=$(sed 's/\bsudo //g' <<<"$purge")
installs() { # WHO HOW COMMANDS PURGE: the commands install the game, the purge takes it away
  local who=$1 how=$2
  started=$SECONDS
  "$how" bash -c 'set -e; cd ~/druvelo; eval "$1"' _ "$3" < <(yes) >"$log" 2>&1 ||
    { tail -n 40 "$log" >&2; fail "the README's package commands failed $who:" "$3"; }
  in_root test -x /usr/games/druvelo || fail "the README's package commands did not install /usr/games/druvelo $who"
  echo "fresh scripts/run: the README's package commands made and installed the .deb $who in $((SECONDS - started)) s"
  "$how" bash -c "$4" < <(yes) >"$log" 2>&1 || { tail -n 40 "$log" >&2; fail "'$4' failed $who"; }
  in_root test ! -e /usr/games/druvelo || fail "'$4' left /usr/games/druvelo $who"
  echo "fresh scripts/run: '$4' took the game away again $who"
}
installs "as root" in_root "$asRoot" "$purgeAsRoot"

# A user who may use sudo, as a desktop's first user is; no password is
# asked, since no one is there to type it.
player=druvelo-player
# useradd is in passwd, which a minimal system may lack.
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends sudo passwd >"$log" 2>&1 ||
  { tail -n 40 "$log" >&2; fail "apt-get could not install sudo"; }
in_root useradd --create-home --shell /bin/bash "$player"
echo "$player ALL=(ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/$player"
chmod 0440 "$root/etc/sudoers.d/$player"
mkdir -p "$root/home/$player/druvelo"
tar -C "$root/root/druvelo" --exclude=./build -cf - . | tar -C "$root/home/$player/druvelo" -xf -
in_root chown -R "$player:$player" "/home/$player/druvelo"
in_player() {
  chroot --userspec="$player:$player" "$root" env -i PATH=/usr/bin:/bin HOME="/home/$player" USER="$player" \
    LOGNAME="$player" LC_ALL=C.UTF-8 CI="${CI:-}" "$@"
}
started=$SECONDS
in_player bash -c 'cd ~/druvelo && scripts/run' >"$log" 2>&1 ||
  { tail -n 40 "$log" >&2; fail "scripts/run failed as a user with sudo"; }
echo "fresh scripts/run: scripts/run as a user with sudo took $((SECONDS - started)) s"
installs "as a user with sudo" in_player "$commands" "$purge"
in_root userdel --remove "$player" 2>/dev/null || true
rm -f "$root/etc/sudoers.d/$player"
# sudo refuses to go from a system whose root has no password unless told.
in_root env DEBIAN_FRONTEND=noninteractive SUDO_FORCE_REMOVE=yes apt-get purge -y -q --autoremove sudo >"$log" 2>&1 ||
  { tail -n 40 "$log" >&2; fail "apt-get could not purge sudo again"; }
