#!/usr/bin/env bash
# The language lists of tests/desktop_metadata.sh against small trees whose
# faults are known: a language the program speaks but the desktop entry does
# not, a .po that is never built, a language of po/LINGUAS without its file.
# A check that let any of them through would pass a tree whose new language
# is missing from the menu and the software centre.
# Usage: tests/desktop_metadata_checker.sh
set -euo pipefail
check=$(cd "$(dirname "$0")" && pwd)/desktop_metadata.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
n=0

# Each case: its name, the words of po/LINGUAS, the files of the tree, and
# the fault that must be reported (none: the tree passes).
cases=(
  "agree|de pt_BR|po/de.po po/pt_BR.po i18n/druvelo_en.ts i18n/druvelo_de.ts i18n/druvelo_pt_BR.ts|"
  "a region's language named alone|de|po/de.po i18n/druvelo_de_AT.ts|"
  "a new language of the program only|de|po/de.po i18n/druvelo_de.ts i18n/druvelo_sv.ts|the program speaks sv (druvelo_sv.ts), which po/LINGUAS does not name"
  "another region of the language|pt_PT|po/pt_PT.po i18n/druvelo_pt_BR.ts|the program speaks pt_BR (druvelo_pt_BR.ts)"
  "a .po outside the list|de|po/de.po po/sv.po i18n/druvelo_de.ts|po/sv.po is not in po/LINGUAS"
  "a listed language without its .po|de sv|po/de.po i18n/druvelo_de.ts|po/LINGUAS names sv, which has no po/sv.po"
  "an empty list|# none yet|i18n/druvelo_en.ts|po/LINGUAS names no language"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name linguas files fault <<<"$entry"
  tree=$work/$((++n))
  mkdir -p "$tree/po" "$tree/i18n"
  echo "$linguas" >"$tree/po/LINGUAS"
  for file in $files; do
    # The header as lupdate writes it, sourcelanguage last: a check that
    # took the last language= of the line would read "en" in every file.
    code=$(basename "$file" | sed 's/^druvelo_//; s/\.[a-z]*$//')
    echo "<TS version=\"2.1\" language=\"$code\" sourcelanguage=\"en\">" >"$tree/$file"
  done
  if output=$("$check" --languages "$tree" 2>&1); then
    [ -z "$fault" ] || { echo "$name: passed, but should report: $fault" >&2; failures=$((failures + 1)); }
  else
    [ -n "$fault" ] && grep -qF "$fault" <<<"$output" ||
      { echo "$name: reported \"$output\", expected \"${fault:-nothing}\"" >&2; failures=$((failures + 1)); }
  fi
done
[ "$failures" -eq 0 ] || exit 1
echo "desktop metadata checker: ${#cases[@]} trees judged as expected"
