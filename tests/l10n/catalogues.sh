#!/usr/bin/env bash
# The catalogues against the sources. lupdate reads every text the game translates from
# texts/, and the tiles' names from the table of tile kinds in tiles/; each catalogue must
# hold exactly those texts, no fewer and none left over, each translated (lrelease compiles
# it with nothing unfinished or untranslated), with the placeholders (%1, %2, ...) of its
# English text, and with an access key where the English has one, unique within its menu.
# Prints every fault and fails if there is one.
#
#   catalogues.sh <Qt tools folder> <texts folder> <tiles folder> <catalogue.ts>...
set -euo pipefail
tools=$1 texts=$2 tiles=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8 # bash then takes letters, not bytes, and knows their case
sep=$'\x1f'         # parts the fields of a message: read collapses empty fields parted by tabs

# The texts that share a menu bar or a menu, in English: their access keys must differ.
menus=("&Game|&Help" "Game &Options|View High &Scores|E&xit")

# messages <file.ts>: a line per message, its fields parted by $sep: context, English text,
# disambiguating comment, state (finished, unfinished, vanished or obsolete), translation, as
# XML writes them. The file is first written out again by lconvert, which puts each of these
# on a line of its own.
messages() {
  "$tools/lconvert" -i "$1" -o "$work/canonical.ts"
  awk -v OFS="$sep" '
    function inner(line, tag) {
      sub(".*<" tag "[^>]*>", "", line)
      sub("</" tag ">.*", "", line)
      return line
    }
    /<name>/ { context = inner($0, "name") }
    /<message[ >]/ { source = ""; comment = ""; state = "finished"; translation = "" }
    /<source>/ { source = inner($0, "source") }
    /<comment>/ { comment = inner($0, "comment") }
    /<translation/ {
      if (match($0, /type="[a-z]*"/)) state = substr($0, RSTART + 6, RLENGTH - 7)
      translation = $0 ~ /<translation[^>]*\/>/ ? "" : inner($0, "translation")
    }
    /<\/message>/ { print context, source, comment, state, translation }
  ' "$work/canonical.ts"
}
# The placeholders of a text, sorted: a translation may put them in another order.
placeholders() { grep -o '%[0-9]\+' <<<"$1" | sort | tr '\n' ' ' || true; }
# The access key of a text as XML holds it, in capitals; empty when it has none ("&&" is an
# ampersand shown as it is).
accesskey() {
  local text
  text=$(sed -E 's/&(#x?[0-9a-fA-F]+|lt|gt|apos|quot);/_/g; s/&amp;/\&/g; s/&&//g' <<<"$1")
  [[ $text == *"&"* ]] || return 0
  text=${text#*&}
  text=${text:0:1}
  echo "${text^^}"
}

bad=0
fault() {
  echo "$1: $2"
  bad=1
}

# Every text of the sources, in the context the game asks for it. The tr() of texts/ is a
# free function that calls QCoreApplication::translate("Quarnix", ...); lupdate files what it
# reads there under the namespace, quarnix::texts. The tiles' names are marked by `spoken`,
# read as QT_TR_NOOP, and filed under quarnix::tiles; texts/ asks for them in "Quarnix" too.
"$tools/lupdate" -silent -no-obsolete -locations none -tr-function-alias QT_TR_NOOP+=spoken \
  "$texts" "$tiles" -ts "$work/sources.ts" 2>"$work/lupdate.log" ||
  { cat "$work/lupdate.log"; exit 1; }
messages "$work/sources.ts" |
  awk -F"$sep" -v OFS="$sep" '$1 ~ /^quarnix::(texts|tiles)$/ { $1 = "Quarnix" } { print $1, $2, $3 }' |
  sort -u >"$work/sources"
[ -s "$work/sources" ] || { echo "lupdate found no text in $texts and $tiles"; exit 1; }
for menu in "${menus[@]}"; do
  IFS='|' read -ra items <<<"$menu"
  for item in "${items[@]}"; do
    cut -d"$sep" -f2 "$work/sources" | grep -qxF "${item//&/&amp;}" ||
      fault menus "the menu text \"$item\" is not among the sources"
  done
done

for catalogue in "$@"; do
  name=$(basename "$catalogue")
  messages "$catalogue" >"$work/messages"
  cut -d"$sep" -f1-3 "$work/messages" | sort >"$work/held"
  while IFS=$sep read -r context source comment; do
    fault "$name" "missing: \"$source\" ($context${comment:+, $comment})"
  done < <(comm -23 "$work/sources" "$work/held")
  while IFS=$sep read -r context source comment; do
    fault "$name" "no longer in the sources: \"$source\" ($context${comment:+, $comment})"
  done < <(comm -13 "$work/sources" "$work/held")

  declare -A keyof=()
  while IFS=$sep read -r context source comment state translation; do
    if [ "$state" != finished ] || [ -z "$translation" ]; then
      [ -n "$translation" ] || state=empty
      fault "$name" "not translated ($state): \"$source\""
      continue
    fi
    [ "$(placeholders "$source")" = "$(placeholders "$translation")" ] ||
      fault "$name" "\"$translation\" has other placeholders than \"$source\""
    english=$(accesskey "$source") key=$(accesskey "$translation")
    if [ -n "$english" ] && ! [[ $key =~ ^[[:alnum:]]$ ]]; then
      fault "$name" "\"$translation\" has no access key, \"$source\" has"
    elif [ -z "$english" ] && [ -n "$key" ]; then
      fault "$name" "\"$translation\" has an access key, \"$source\" has none"
    fi
    keyof[$source]=$key
  done <"$work/messages"
  for menu in "${menus[@]}"; do
    IFS='|' read -ra items <<<"$menu"
    declare -A taken=()
    for item in "${items[@]}"; do
      key=${keyof[${item//&/&amp;}]:-}
      [ -n "$key" ] || continue
      [ -z "${taken[$key]:-}" ] ||
        fault "$name" "\"$item\" and \"${taken[$key]}\" share the key $key"
      taken[$key]=$item
    done
    unset taken
  done
  unset keyof

  if ! report=$("$tools/lrelease" "$catalogue" -qm "$work/compiled.qm" 2>&1); then
    fault "$name" "lrelease failed: $report"
  elif grep -q 'untranslated' <<<"$report" || ! grep -q ' 0 unfinished)' <<<"$report"; then
    fault "$name" "lrelease: $(grep -E 'Generated|untranslated' <<<"$report" | tr '\n' ' ')"
  fi
done
[ $bad -eq 0 ] && echo "catalogues: all $(wc -l <"$work/sources") texts in each of $#, translated"
exit $bad
