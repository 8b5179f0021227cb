// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>

// The program icon, drawn by our own code: one 32 x 32 image in 16 colours.
QImage ProgramIconImage();
QIcon ProgramIcon();
