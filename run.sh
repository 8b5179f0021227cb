#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds in build/, writes the demo game folder and starts the editor on
# it. Without a display it runs the editor offscreen and saves a picture of what it shows.
# Sourcing the file (tests do) only defines the steps.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/tools/setup-common.sh"

# write_demo_game BUILD_DIR: the demo game in BUILD_DIR/demo-game, its names list next to the
# program, and a settings file next to the program pointing at the demo game when there is none
# (an existing one, with the user's own game folder, is left as it is).
write_demo_game() {
    local build="$1"
    say "writing the demo game folder $build/demo-game/"
    "$build/bin/make-demo-game" "$build/demo-game" --settings-if-absent "$build/bin/MarvKao.ini"
    if [ ! -e "$build/bin/MarvData.txt" ]; then
        say "putting the demo names list next to the program ($build/bin/MarvData.txt)"
        cp "$build/demo-game/MarvData.txt" "$build/bin/MarvData.txt"
    fi
}

# True when Qt has a screen to show a window on.
have_display() {
    case "${QT_QPA_PLATFORM:-}" in
    offscreen* | minimal*) return 1 ;;
    "") [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] ;;
    *) return 0 ;;
    esac
}

# show_without_display BUILD_DIR: runs the editor on the demo game under Qt's offscreen platform,
# saves the window to BUILD_DIR/editor-screenshot.png and says where it is.
show_without_display() {
    local build="$1"
    local picture
    picture="$(cd "$build" && pwd)/editor-screenshot.png"
    say "no display: running the editor on the demo game offscreen"
    QT_QPA_PLATFORM=offscreen "$build/bin/marvkao-screenshot" "$picture" >/dev/null
    say "what the editor shows: $picture"
    say "to use the editor, run ./run.sh on a desktop (or start $build/bin/MarvKaoEdit there)"
}

# start_editor BUILD_DIR: the editor on the desktop, or its picture when there is no display.
start_editor() {
    local build="$1"
    if ! have_display; then
        show_without_display "$build"
        return 0
    fi
    say "starting $build/bin/MarvKaoEdit"
    exec "$build/bin/MarvKaoEdit"
}

main() {
    cd "$marvkao_root"
    install_missing_packages
    configure_and_build build
    write_demo_game build
    start_editor build
}

# Run, not sourced: do it all.
if ! (return 0 2>/dev/null); then
    main "$@"
fi
