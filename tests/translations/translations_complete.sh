#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a text of the sources has no translation: runs lupdate over the sources into a
# copy of the translation file and looks for unfinished or empty entries.
# usage: translations_complete.sh LUPDATE TS_FILE [LUPDATE_OPTION...] SOURCE_DIR...
set -euo pipefail
lupdate="$1"
ts_file="$2"
shift 2

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
copy="$work/$(basename "$ts_file")"
cp "$ts_file" "$copy"
"$lupdate" -silent -no-obsolete -locations none "$@" -ts "$copy"

missing="$(grep -c -e 'type="unfinished"' -e '<translation></translation>' \
    -e '<numerusform></numerusform>' "$copy" || true)"
if [ "$missing" -ne 0 ]; then
    echo "$(basename "$ts_file"): texts without a translation (run tools/update-translations.sh and translate them):" >&2
    grep -B3 -e 'type="unfinished"' -e '<numerusform></numerusform>' "$copy" | grep '<source>' >&2 || true
    exit 1
fi
if ! cmp -s "$ts_file" "$copy"; then
    echo "$(basename "$ts_file") is not up to date with the sources (run tools/update-translations.sh):" >&2
    diff "$ts_file" "$copy" >&2 || true
    exit 1
fi
