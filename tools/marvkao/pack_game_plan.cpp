// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_game_plan.h"
#include "run_language.h"

#include "pack_files.h"

namespace marvkao::cli {

// Works in two passes: the first opens the face files, the second reads the faces and decides on
// each. The planned faces point into pack.faces, so the pack must outlive the plan and its list
// must not change meanwhile.
Result<GamePlan, std::string> PlanAgainstGame(const FacePack& pack, const std::string& gameDir,
                                              PackDirection direction) {
    GamePlan plan;
    std::map<std::string, std::string> paths;
    for (const PackFace& face : pack.faces) {
        // `paths` also remembers files that failed to open, so a file shared by many faces is
        // tried once.
        if (paths.contains(face.file)) continue;
        const std::string path = GameFacePath(gameDir, face.file);
        paths.emplace(face.file, path);
        auto store = FaceFileStore::Open(path);
        if (store) plan.stores.emplace(face.file, std::move(store).value());
    }
    plan.faces.reserve(pack.faces.size());
    for (const PackFace& face : pack.faces) {
        PlannedFace planned{&face, FaceAction::Missing, {}, paths.at(face.file), -1};
        const auto store = plan.stores.find(face.file);
        if (store != plan.stores.end()) {
            planned.facesInFile = store->second.Count();
            if (store->second.HasFace(face.id)) {
                const auto disk = store->second.Current(face.id);
                if (!disk) return FaceFileFailure(disk.error(), planned.path);
                planned.disk = disk.value();
            }
        }
        // A null record tells the rules that the face has no place on disk. With 100 faces in the
        // file, face 120 gets null; a file that did not open has the count -1, which does the
        // same. Without this test the rules would judge a default record as if it had been read.
        const PlanarFaceImage* record =
            planned.facesInFile >= face.id ? &planned.disk.record : nullptr;
        planned.action = direction == PackDirection::Apply ? ApplyAction(face, record)
                                                           : RevertAction(face, record);
        plan.faces.push_back(planned);
    }
    return plan;
}

// Whatever is not a Conflict is worded as a refusal, so this must not be called for a face that
// can be written.
std::string ProblemLine(const PlannedFace& planned, PackDirection direction) {
    const std::string label = FaceLabel(*planned.face);
    if (planned.action == FaceAction::Conflict) {
        return label + ": " +
               (direction == PackDirection::Apply
                    ? Tr("marvkao", "changed here since the pack was made")
                    : Tr("marvkao", "changed here since the pack was applied"));
    }
    // The count -1 separates a file that did not open from one that opened but is too short for
    // the face.
    if (planned.facesInFile < 0)
        return label + ": " + Fill(Tr("marvkao", "refused: %1 is missing"), {Quoted(planned.path)});
    return label + ": " +
           Fill(Tr("marvkao", "refused: %1 holds only %2 faces"),
                {Quoted(planned.path), std::to_string(planned.facesInFile)});
}

}  // namespace marvkao::cli
