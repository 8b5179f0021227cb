// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <string_view>

class QWidget;

namespace marvkao {

// Where a new window of frame size `size` opens beside the main window (frame `main`) on a
// screen whose free area is `screen`: to its right, else its left, below or above, wholly on
// the screen and clear of the main window where one of these is; else wherever on the screen
// it hides the least of the main window.
QPoint PlaceBeside(QRect main, QSize size, QRect screen);

// The windows' places and sizes in the user's settings file, kept from one run to the next.
inline constexpr std::string_view kEditorPlaceKey = "EditorPlace";
inline constexpr std::string_view kPainterPlaceKey = "PainterPlace";
inline constexpr std::string_view kPainterZoomKey = "PainterZoom";

// The window geometry stored under `key`, if there is one that lies (at least partly) on a
// screen of this run.
std::optional<QRect> StoredPlace(std::string_view key);
// Stores the geometry of `window` (place and size, without the frame) under `key`.
void StorePlace(std::string_view key, const QWidget& window);
std::optional<int> StoredNumber(std::string_view key);
void StoreNumber(std::string_view key, int number);

}  // namespace marvkao
