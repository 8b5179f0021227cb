// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The fonts of the main dialog. Each asks for "굴림" and falls back to an installed Korean font
// (NanumGothic and its relatives), so Korean text never shows as empty boxes where "굴림" is
// missing.

// The dialog's own font: 9 points, normal weight.
QFont DialogFont();

// The face-number and face-name labels: bold, 12 pixels high.
QFont LabelFont();

// The names under the grid tiles: normal weight, 12 pixels high.
QFont NameFont();
