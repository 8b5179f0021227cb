// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>
#include <QIcon>

namespace marvkao::paint {
class Tool;
}

namespace marvkao::painter {

// The icon of `tool`, drawn by the tool itself at whatever size and screen scale it is shown
// (no scaled bitmap), in the text colour of the application's palette.
QIcon ToolIcon(const paint::Tool& tool);
// The mouse cursor of `tool` on the canvas: a cross whose middle is the point drawn at, with
// the tool's icon beside it (or the system cursor the tool asks for).
QCursor ToolCursor(const paint::Tool& tool);

}  // namespace marvkao::painter
