#!/usr/bin/env bash
# What the desktop and the software centres read about the game, as the
# package installs it (cmake --install into a staging folder): the desktop
# entry passes desktop-file-validate, the AppStream metainfo passes the
# validation of this release's appstreamcli as a tree, as lintian runs it,
# and the entry's Comment is the metainfo's summary.
# Usage: tests/desktop_metadata.sh BUILD_DIR
# (needs desktop-file-utils and appstream)
set -euo pipefail
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() {
  echo "desktop metadata: $*" >&2
  exit 1
}

for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || fail "$tool is missing (packages desktop-file-utils and appstream)"
done
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
desktop=$stage/usr/share/applications/druvelo.desktop
metainfo=$stage/usr/share/metainfo/org.example.druvelo.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
# --no-net: the screenshots and the home page are not fetched.
appstreamcli validate-tree --no-net "$stage" || fail "appstreamcli $(appstreamcli --version | grep -o '[0-9.]*$') rejects the metainfo"

comment=$(sed -n 's/^Comment=//p' "$desktop")
summary=$(sed -n 's:.*<summary>\(.*\)</summary>.*:\1:p' "$metainfo")
[ -n "$comment" ] || fail "the desktop entry has no Comment"
[ "$comment" = "$summary" ] || fail "the desktop entry's Comment \"$comment\" is not the metainfo's summary \"$summary\""
echo "desktop metadata: valid; summary \"$summary\""
