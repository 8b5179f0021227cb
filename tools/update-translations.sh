#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the translation files in translations/ up to date with the texts of the sources (Qt's
# lupdate, through the build's update_translations target): MarvKaoEdit_en.ts for the editor
# (src/ui, src/editor, src/app; Korean source texts), and for the command-line tool (English source
# texts) marvkao_ko.ts and marvkao_en.ts (the English plural forms of counted texts only).
# New texts come in unfinished:
# translate them in the .ts file (by hand or with Qt Linguist, `linguist translations/X.ts`);
# the translations test fails while any text has no translation.
set -euo pipefail
source "$(dirname "$0")/setup-common.sh"
cd "$marvkao_root"

install_missing_packages
configure_and_build build
say "updating translations/*.ts from the sources"
cmake --build build --target update_translations
say "texts without a translation:"
grep -c 'type="unfinished"' translations/*.ts || true
