#!/usr/bin/env bash
# scripts/run as a player meets it on a fresh system with no display: in the
# given Debian system (made by mmdebstrap, /proc and /dev mounted, no X
# socket of this machine's bound in), the project is copied to
# /root/druvelo and scripts/run is started there as root. It must install
# what playing needs, build the game and save a screenshot of it, and install
# none of the packages that only the tests or the package checks need
# (scripts/setup --list test package). Prints how long it took and how many
# packages it installed. Then the README's commands that make the .deb and
# install it, read from the README itself and run as they stand (as root,
# where sudo is needed for nothing), must install the game in /usr/games;
# the package is purged again. The build folder stays for scripts/test to
# reuse.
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
# "Installing" section that makes the package. Run as root, sudo changes
# nothing; apt's question is answered yes, as the player answers it.
commands=$(awk '
  /^## / { section = ($0 == "## Installing") }
  section && /^```/ { if (block) { if (text ~ /scripts\/package/) { printf "%s", text; exit } block = 0; text = "" } else block = 1; next }
  section && block { text = text $0 "\n" }
' "$project/README.md")
[ -n "$commands" ] || fail "README.md has no shell block that makes the package under Installing"
started=$SECONDS
in_root bash -c 'sudo() { "$@"; }; set -e; cd /root/druvelo; eval "$1"' _ "$commands" < <(yes) >"$log" 2>&1 ||
  { tail -n 40 "$log" >&2; fail "the README's package commands failed:" "$commands"; }
in_root test -x /usr/games/druvelo || fail "the README's package commands did not install /usr/games/druvelo"
echo "fresh scripts/run: the README's package commands made and installed the .deb in $((SECONDS - started)) s"
in_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q druvelo >/dev/null
