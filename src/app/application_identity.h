// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <variant>
#include <vector>

// The program's identity as desktops see it: one name ("MarvKaoEdit", which X11 window managers
// get as the window class, matched by the desktop entry's StartupWMClass), the desktop entry's
// name for Wayland (io.github.marvkao.MarvKaoEdit), one version and the icon. Call once, right
// after the QApplication is made.
void SetApplicationIdentity();

// What the command line asks for: `MarvKaoEdit [GAMEDIR | FACEFILE | PICTURE]`, `--help`,
// `--version`; "--" ends the options. Of several paths (a desktop passing the files dropped on
// the program's icon) the first is opened.
struct StartPath {
    std::string path;  // empty: the stored game folder
};
struct PrintAndExit {
    QString text;  // for standard output (or standard error when `failed`)
    bool failed = false;
};
std::variant<StartPath, PrintAndExit> ParseEditorArguments(
    const std::vector<std::string>& arguments);
