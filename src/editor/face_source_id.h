// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

#include "facedata/face_source.h"

namespace marvkao {

// Which of the game's face files: its row in FaceSources. The editor names a face file by this,
// never by the text a control shows for it.
enum class FaceSourceId : int { Marvolen = 0, MarvolenDx = 1, Extra = 2 };

inline const FaceSource& SourceOf(FaceSourceId id) {
    return FaceSources[static_cast<std::size_t>(id)];
}

}  // namespace marvkao
