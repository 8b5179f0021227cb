// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The conversion window's last settings, kept in the editor's settings file (section "CONVERT")
// beside the game folder.

#include "picture/face_conversion.h"

namespace marvkao {

// The stored settings; a missing or unreadable value keeps its default.
ConversionSettings ReadConversionSettings();

// Stores `settings`; false when the settings file could not take them.
bool WriteConversionSettings(const ConversionSettings& settings);

}  // namespace marvkao
