// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A pack held against the face files of a game folder: for each face what apply (or revert)
// does, from the records on disk now.

#include <map>
#include <string>
#include <vector>

#include "common/result.h"
#include "facedata/face_file_store.h"
#include "pack/pack_rules.h"

namespace marvkao::cli {

enum class PackDirection { Apply, Revert };

struct PlannedFace {
    const PackFace* face = nullptr;
    FaceAction action = FaceAction::Missing;
    DiskRecord disk;       // what lies on disk now (Write expects it); unset when Missing
    std::string path;      // the face file in the game folder
    int facesInFile = -1;  // -1: the face file could not be opened
};

struct GamePlan {
    std::map<std::string, FaceFileStore> stores;  // by face file name, the files that opened
    std::vector<PlannedFace> faces;               // in the pack's order
};

// Reads the records of the pack's faces from the face files in `gameDir`. Fails only when a
// face file that opened cannot be read.
Result<GamePlan, std::string> PlanAgainstGame(const FacePack& pack, const std::string& gameDir,
                                              PackDirection direction);

// "KAODATA.MV face 12 (name): ..." for a face that is not written.
std::string ProblemLine(const PlannedFace& planned, PackDirection direction);

}  // namespace marvkao::cli
