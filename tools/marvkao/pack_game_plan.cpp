// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_game_plan.h"

#include "pack_files.h"

namespace marvkao::cli {

Result<GamePlan, std::string> PlanAgainstGame(const FacePack& pack, const std::string& gameDir,
                                              PackDirection direction) {
    GamePlan plan;
    std::map<std::string, std::string> paths;
    for (const PackFace& face : pack.faces) {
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
        const PlanarFaceImage* record =
            planned.facesInFile >= face.id ? &planned.disk.record : nullptr;
        planned.action = direction == PackDirection::Apply ? ApplyAction(face, record)
                                                           : RevertAction(face, record);
        plan.faces.push_back(planned);
    }
    return plan;
}

std::string ProblemLine(const PlannedFace& planned, PackDirection direction) {
    const std::string label = FaceLabel(*planned.face);
    if (planned.action == FaceAction::Conflict) {
        return label + ": changed here since the pack was " +
               (direction == PackDirection::Apply ? "made" : "applied");
    }
    if (planned.facesInFile < 0)
        return label + ": refused: " + Quoted(planned.path) + " is missing";
    return label + ": refused: " + Quoted(planned.path) + " holds only " +
           std::to_string(planned.facesInFile) + " faces";
}

}  // namespace marvkao::cli
