// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What applying, taking back and merging packs does to each face, decided from records alone
// (no files): the front ends read the records on disk, ask here, and write what is decided.

#include <optional>
#include <vector>

#include "pack/face_pack.h"

namespace marvkao {

// What one face of a pack does to a face file.
enum class FaceAction {
    Write,     // the file holds the record the change starts from: write the other one
    Nothing,   // the file already holds the record the change ends in
    Conflict,  // the file holds neither: it was changed here since the pack was made
    Missing,   // the face file is missing or too short to hold the face
};

// Apply: C = P nothing to do; C = B write P; otherwise a conflict. `disk` is null when the
// face file does not hold the face.
FaceAction ApplyAction(const PackFace& face, const PlanarFaceImage* disk);
// Revert, the same rule the other way: C = B nothing; C = P write B; otherwise a conflict.
FaceAction RevertAction(const PackFace& face, const PlanarFaceImage* disk);

enum class MergePreference { None, First, Last };

enum class MergeConflictKind {
    DifferentNew,   // the same base, different new records, and no preference given
    DifferentBase,  // the packs start the face from different records
};

struct MergeConflict {
    PackFace face;  // as the first pack that has it holds it
    MergeConflictKind kind = MergeConflictKind::DifferentNew;
};

struct MergeOutcome {
    std::vector<PackFace> faces;  // sorted (SortPackFaces); meaningful when no conflicts
    std::vector<MergeConflict> conflicts;
};

// Merges the faces of `packs` in the order given: a face in one pack only is taken; the same
// base and new record in several is no conflict; the same base with different new records is
// a conflict unless `prefer` names the first or the last pack that has it; different bases
// are always a conflict.
MergeOutcome MergePackFaces(const std::vector<std::vector<PackFace>>& packs,
                            MergePreference prefer);

}  // namespace marvkao
