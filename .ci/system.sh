# Sourced by .ci/debian and .ci/arch: a Debian system made for the run by
# mmdebstrap from this machine's mirrors, with /proc, /sys and /dev bound in
# and no service started inside; removed when the script exits, its mounts
# undone first. The script sets `project` (the project's folder) and `me`
# (its name for messages) before it calls system_make. Used by .ci/debian,
# .ci/arch and tests/fresh_debian.sh.

fail() {
  echo "$me: $*" >&2
  exit 1
}

# Makes the system in $root (inside the temporary folder $work) and mounts
# what programs inside it need.
# Usage: system_make RELEASE [MMDEBSTRAP_OPTION...]
system_make() {
  local release=$1
  shift
  [ "$(id -u)" -eq 0 ] || fail "needs root for chroot and mounts"
  local here mirrors started
  here=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  work=$(mktemp -d "${TMPDIR:-/tmp}/druvelo-$release.$$.XXXXXX")
  root=$work/root
  mounted=()
  trap system_cleanup EXIT
  mirrors=$(python3 "$project/tests/debian_sources.py" "$here" "$release")
  [ -n "$mirrors" ] || fail "no Debian $here lines in /etc/apt/sources.list*"
  mapfile -t mirrorLines <<<"$mirrors"
  started=$SECONDS
  mmdebstrap --quiet --variant=apt "$@" "$release" "$root" "${mirrorLines[@]}"
  echo "$me: a $release system made in $((SECONDS - started)) s from: ${mirrorLines[*]}"

  system_mount proc proc "$root/proc"
  system_mount sysfs sys "$root/sys"
  system_mount bind /dev "$root/dev"
  system_mount bind /dev/pts "$root/dev/pts"
  # Shared memory of the system's own, not this machine's.
  system_mount tmpfs tmpfs "$root/dev/shm"
  # No service is started inside the system: the tests start their own.
  printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
  chmod 0755 "$root/usr/sbin/policy-rc.d"
}

system_mount() { # TYPE-OR-BIND SOURCE TARGET
  mkdir -p "$3"
  if [ "$1" = bind ]; then mount --bind "$2" "$3"; else mount -t "$1" "$2" "$3"; fi
  mounted+=("$3")
}

system_cleanup() {
  local proc i
  # What the script started outside the system, when it says so by
  # defining system_before_cleanup.
  if declare -F system_before_cleanup >/dev/null; then system_before_cleanup || true; fi
  # What the tests left running in the system holds its mounts.
  for proc in /proc/[0-9]*; do
    [ "$(readlink "$proc/root" 2>/dev/null)" = "$root" ] && kill -9 "${proc#/proc/}" 2>/dev/null || true
  done
  sleep 1
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" 2>/dev/null || umount --lazy "${mounted[i]}" || true
  done
  # Never remove a tree through a mount that is still there (the host's /dev).
  if findmnt --list --noheadings --output TARGET | grep -q "^$root"; then
    echo "$me: $root is still mounted; left in place" >&2
  else
    rm -rf "$work"
  fi
}
