#!/usr/bin/env bash
# Installs what is missing, builds in build/, writes the demo game folder and starts the editor.
set -euo pipefail
source "$(dirname "$0")/tools/setup-common.sh"
cd "$marvkao_root"

install_missing_packages
configure_and_build build

say "writing the demo game folder build/demo-game/"
build/bin/make-demo-game build/demo-game
if [ ! -e build/bin/MarvData.txt ]; then
    say "putting the demo names list next to the program (build/bin/MarvData.txt)"
    cp build/demo-game/MarvData.txt build/bin/MarvData.txt
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "run.sh: no display (DISPLAY and WAYLAND_DISPLAY are unset); the editor is built at" >&2
    echo "build/bin/MarvKaoEdit. Start it on a desktop, or under Xvfb: xvfb-run ./run.sh" >&2
    exit 1
fi
say "starting build/bin/MarvKaoEdit (choose build/demo-game when it asks for the game folder)"
exec build/bin/MarvKaoEdit
