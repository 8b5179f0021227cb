// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack/pack_rules.h"

#include <map>
#include <string>
#include <utility>

namespace marvkao {
namespace {

// Compares whole records to decide what a pack does to a face. Applying and reverting share one
// rule with base and next swapped; the ending record is tested first, so a face whose two records
// are equal needs nothing. Merging keeps the first copy of each face, keyed by file and id, and
// settles later copies against it.
FaceAction Decide(const PlanarFaceImage& from, const PlanarFaceImage& to,
                  const PlanarFaceImage* disk) {
    if (disk == nullptr) return FaceAction::Missing;
    if (*disk == to) return FaceAction::Nothing;
    if (*disk == from) return FaceAction::Write;
    return FaceAction::Conflict;
}

}  // namespace

FaceAction ApplyAction(const PackFace& face, const PlanarFaceImage* disk) {
    return Decide(face.base, face.next, disk);
}

FaceAction RevertAction(const PackFace& face, const PlanarFaceImage* disk) {
    return Decide(face.next, face.base, disk);
}

MergeOutcome MergePackFaces(const std::vector<std::vector<PackFace>>& packs,
                            MergePreference prefer) {
    std::map<std::pair<std::string, int>, std::size_t> taken;  // face -> index in outcome.faces
    std::map<std::pair<std::string, int>, bool> inConflict;
    MergeOutcome outcome;
    for (const auto& pack : packs) {
        for (const PackFace& face : pack) {
            const auto key = std::make_pair(face.file, face.id);
            const auto found = taken.find(key);
            if (found == taken.end()) {
                // An index stays right when push_back moves the faces, where a pointer would not.
                // Sorting would break it, so that waits until all packs are read.
                taken.emplace(key, outcome.faces.size());
                outcome.faces.push_back(face);
                continue;
            }
            PackFace& kept = outcome.faces[found->second];
            if (kept.base == face.base && kept.next == face.next) continue;
            const bool sameBase = kept.base == face.base;
            if (sameBase && prefer == MergePreference::Last) {
                // The face keeps its place and base; a nameless later copy does not erase an
                // earlier name.
                kept.next = face.next;
                if (!face.name.empty()) kept.name = face.name;
                continue;
            }
            if (sameBase && prefer == MergePreference::First) continue;
            if (inConflict.emplace(key, true).second) {
                outcome.conflicts.push_back({kept, sameBase ? MergeConflictKind::DifferentNew
                                                            : MergeConflictKind::DifferentBase});
            } else if (!sameBase) {
                // The face is already listed, so its kind is only raised, never lowered: B1 to P1,
                // B1 to P2, then B2 to P3 ends as one DifferentBase conflict.
                for (MergeConflict& conflict : outcome.conflicts) {
                    if (conflict.face.SameFace(kept))
                        conflict.kind = MergeConflictKind::DifferentBase;
                }
            }
        }
    }
    SortPackFaces(outcome.faces);
    return outcome;
}

}  // namespace marvkao
