#!/usr/bin/env bash
# What the desktop and the software centres read about the game, as the
# package installs it (cmake --install into a staging folder): the desktop
# entry passes desktop-file-validate, the AppStream metainfo passes the
# validation of this release's appstreamcli as a tree, as lintian runs it,
# and the entry's Comment is the metainfo's summary.
# Their translations: po/druvelo.pot holds the texts the templates hold now,
# every language of po/LINGUAS has its .po with each of those texts
# translated, none fuzzy, and no .po lies outside LINGUAS, nor a language of
# the program's own translations (i18n/*.ts); the installed entry
# and metainfo carry each language for every text, and the name stays
# Druvelo.
# Usage: tests/desktop_metadata.sh BUILD_DIR
# (needs desktop-file-utils, appstream and gettext)
#        tests/desktop_metadata.sh --languages SOURCE_DIR
# checks only that the lists of languages agree, in the tree given.
set -euo pipefail
fail() {
  echo "desktop metadata: $*" >&2
  exit 1
}

# po/LINGUAS against the .po files beside it and the program's languages:
# a language the build of the desktop's texts would miss.
lists_agree() { # SOURCE_DIR
  local source=$1 file language ts
  languages=$(sed 's/#.*//' "$source/po/LINGUAS" | tr -s ' \t' '\n' | sed '/^$/d')
  [ -n "$languages" ] || fail "po/LINGUAS names no language"
  for file in "$source"/po/*.po; do
    [ -f "$file" ] || continue
    language=$(basename "$file" .po)
    grep -qxF "$language" <<<"$languages" || fail "po/$language.po is not in po/LINGUAS, so it is never built"
  done
  for language in $languages; do
    [ -f "$source/po/$language.po" ] || fail "po/LINGUAS names $language, which has no po/$language.po"
  done
  # Every language the program speaks (its Qt Linguist files, named by the
  # code the build lists them under, English aside) is also the desktop's:
  # po/LINGUAS names it, or names its language without the region.
  for ts in "$source"/i18n/druvelo_*.ts; do
    [ -f "$ts" ] || continue
    language=$(basename "$ts" .ts)
    language=${language#druvelo_}
    case "$language" in en | en_*) continue ;; esac
    grep -qxF -e "$language" -e "${language%%_*}" <<<"$languages" ||
      fail "the program speaks $language ($(basename "$ts")), which po/LINGUAS does not name"
  done
}

if [ "${1:-}" = --languages ]; then
  lists_agree "$2"
  echo "desktop metadata: the lists of languages agree in $2"
  exit 0
fi
build=$1
po=$(cd "$(dirname "$0")/../po" && pwd)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

for tool in desktop-file-validate appstreamcli msgfmt msgcmp xgettext; do
  command -v "$tool" >/dev/null || fail "$tool is missing (packages desktop-file-utils, appstream and gettext)"
done

# The texts against the templates: a text added or changed in the desktop
# entry, the metainfo or dist/description.txt without `update_po` fails here.
"$po/extract" "$build" "$stage/current.pot"
msgcmp --no-fuzzy-matching --use-untranslated "$po/druvelo.pot" "$stage/current.pot" ||
  fail "po/druvelo.pot is not what the templates hold now: run cmake --build BUILD_DIR --target update_po, then translate"
msgcmp --no-fuzzy-matching --use-untranslated "$stage/current.pot" "$po/druvelo.pot" ||
  fail "po/druvelo.pot holds texts the templates no longer have: run cmake --build BUILD_DIR --target update_po"

lists_agree "$po/.."
for language in $languages; do
  file=$po/$language.po
  statistics=$(msgfmt --check --statistics -o /dev/null "$file" 2>&1) || fail "po/$language.po: $statistics"
  case "$statistics" in
    *fuzzy* | *untranslated*) fail "po/$language.po is not complete: $statistics" ;;
  esac
  # A .po that lacks a text altogether is not counted as untranslated.
  msgcmp --no-fuzzy-matching "$file" "$po/druvelo.pot" || fail "po/$language.po lacks the translation of a text"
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

! grep -q '^Name\[' "$desktop" || fail "the desktop entry translates the name Druvelo"
! grep -q '<name xml:lang=' "$metainfo" || fail "the metainfo translates the name Druvelo"
# msgfmt writes each translated element of the metainfo on a line of its own,
# beside its English one. It names a language with a region as gettext does
# (pt_BR, zh_CN) up to gettext 0.21, as BCP 47 does (pt-BR, zh-Hans-CN) from
# Debian 13's gettext on.
xml_language() {
  local base=${1%%_*}
  if [ "$base" = "$1" ]; then
    echo "$1"
  else
    echo "$base(_${1#*_}|(-[A-Z][a-z]{3})?-${1#*_})"
  fi
}
english=$(grep -cE '<(summary|p|caption)>' "$metainfo")
for language in $languages; do
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=." "$desktop" || fail "the desktop entry has no $key in $language"
  done
  tag="xml:lang=\"$(xml_language "$language")\""
  translated=$(grep -cE "$tag" "$metainfo" || true)
  [ "$translated" -eq "$english" ] ||
    fail "the metainfo has $translated of its $english texts in $language"
  translated_comment=$(sed -n "s/^Comment\[$language\]=//p" "$desktop")
  translated_summary=$(grep -E "<summary $tag>" "$metainfo" | sed 's:.*<summary[^>]*>\(.*\)</summary>.*:\1:')
  [ "$translated_comment" = "$translated_summary" ] ||
    fail "in $language the desktop entry's Comment \"$translated_comment\" is not the metainfo's summary \"$translated_summary\""
done
echo "desktop metadata: valid; summary \"$summary\"; $english texts in $(wc -w <<<"$languages") languages"
