#!/usr/bin/env bash
# The programs as the package installs them (cmake --install into a staging
# folder): each has Debian's hardening (position-independent, relocations
# read-only and bound at start-up, the stack protector) and no search path of
# its own for libraries, so the loader never looks in games/ first; and each
# answers --help with its usage on standard output and status 0, without a
# display.
# Usage: tests/installed_programs.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
stage=$(mktemp -d "${TMPDIR:-/tmp}/druvelo-installed.$$.XXXXXX")
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null

failures=0
fail() {
  echo "installed programs: $*" >&2
  failures=$((failures + 1))
}

for name in druvelo druvelo-data druvelo-odds; do
  program=$stage/usr/games/$name
  [ -x "$program" ] || { fail "$name is not installed in games/"; continue; }
  dynamic=$(readelf --dynamic --wide "$program")
  grep -Eq '\((RUNPATH|RPATH)\)' <<<"$dynamic" && fail "$name carries a library search path: $(grep -E 'RUNPATH|RPATH' <<<"$dynamic")"
  grep -Eq '\(FLAGS(_1)?\).*\bNOW\b' <<<"$dynamic" || fail "$name does not bind its symbols at start-up"
  grep -q GNU_RELRO <<<"$(readelf --program-headers --wide "$program")" || fail "$name has no read-only relocations"
  grep -q 'Type:.*DYN' <<<"$(readelf --file-header "$program")" || fail "$name is not position-independent"
  grep -q '__stack_chk_fail' <<<"$(readelf --dyn-syms --wide "$program")" ||
    fail "$name is built without the stack protector"

  out=$stage/$name.out
  err=$stage/$name.err
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help >"$out" 2>"$err" || status=$?
  [ "$status" -eq 0 ] || fail "$name --help exits with status $status"
  grep -q "^usage: $name\b" <<<"$(head -n 1 "$out")" || fail "$name --help prints no usage on standard output: $(head -c 200 "$out")"
  [ ! -s "$err" ] || fail "$name --help writes to standard error: $(head -c 200 "$err")"
done

[ "$failures" -eq 0 ] || exit 1
echo "installed programs: no search path, hardened, --help answered"
