// SPDX-License-Identifier: GPL-3.0-or-later
// show: what a pack holds, and with --game what applying it would do there.

#include "facedata/face_codec.h"
#include "imageio/face_change_sheet.h"
#include "pack_commands.h"
#include "pack_files.h"
#include "pack_game_plan.h"
#include "run_language.h"

namespace marvkao::cli {
namespace {

// Prints a pack's details and then one line per face. RunShow loads the pack and, when --game is
// given, has PlanAgainstGame compare it with that game, passing each planned face to StateText;
// otherwise it prints bare labels. A --png option is handled last, by DrawPack, so the text is out
// before any drawing starts.
std::string StateText(const PlannedFace& planned) {
    switch (planned.action) {
        case FaceAction::Write:
            return FaceLabel(*planned.face) + ": " + Tr("marvkao", "new, would be written");
        case FaceAction::Nothing:
            return FaceLabel(*planned.face) + ": " + Tr("marvkao", "already applied");
        // Every other action is worded by ProblemLine, with the same direction the plan was made
        // for.
        default:
            return ProblemLine(planned, PackDirection::Apply);
    }
}

// Pairs the two pictures each pack face carries, `base` as the original and `next` as the current
// one, and saves them as a change sheet at scale 1.
CommandStatus DrawPack(const FacePack& pack, const std::string& outPath) {
    std::vector<FaceChange> changes;
    changes.reserve(pack.faces.size());
    for (const PackFace& face : pack.faces) {
        // Both pictures start empty and are filled by the decoding below.
        FaceChange change{face.id, {}, {}};
        DecodePlanarFace(face.base, change.original);
        DecodePlanarFace(face.next, change.current);
        changes.push_back(change);
    }
    const auto saved = SaveFaceChangeSheet(changes, 1, outPath);
    if (!saved) {
        // Only TooLarge gets a text of its own; other problems pass on the detail from the error.
        return Fill(Tr("marvkao", "cannot draw the faces to %1: %2"),
                    {Quoted(outPath), saved.error().problem == ContactSheetProblem::TooLarge
                                          ? Tr("marvkao", "too many faces for one picture")
                                          : ToUtf8(saved.error().detail)});
    }
    return {};
}

}  // namespace

CommandStatus RunShow(const CommandLine& commandLine) {
    const auto pack = LoadPack(commandLine.operands[0]);
    if (!pack) return pack.error();
    const PackInfo& info = pack.value().info;
    PrintLine(Fill(Tr("marvkao", "title: %1"), {info.title}));
    PrintLine(Fill(Tr("marvkao", "author: %1"), {info.author}));
    PrintLine(Fill(Tr("marvkao", "notes: %1"), {info.notes}));
    PrintLine(Fill(Tr("marvkao", "created: %1 by %2"), {info.created, info.programVersion}));
    PrintLine(Fill(Tr("marvkao", "faces: %1"), {std::to_string(pack.value().faces.size())}));
    if (const auto game = commandLine.Value("game")) {
        const auto plan = PlanAgainstGame(pack.value(), *game, PackDirection::Apply);
        // A game that cannot be planned against ends the run here, after the pack's details are
        // printed and before any face line or picture.
        if (!plan) return plan.error();
        for (const PlannedFace& planned : plan.value().faces) PrintLine(StateText(planned));
    } else {
        for (const PackFace& face : pack.value().faces) PrintLine(FaceLabel(face));
    }
    if (const auto png = commandLine.Value("png")) return DrawPack(pack.value(), *png);
    return {};
}

}  // namespace marvkao::cli
