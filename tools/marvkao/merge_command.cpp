// SPDX-License-Identifier: GPL-3.0-or-later
// merge: several packs as one, face by face in the order given.

#include <QDateTime>

#include "common/version.h"
#include "pack/pack_rules.h"
#include "pack_commands.h"
#include "pack_files.h"
#include "run_language.h"

namespace marvkao::cli {
namespace {

// Texts of the packs joined, leaving out empty and repeated ones.
std::string Joined(const std::vector<FacePack>& packs, std::string PackInfo::*field,
                   const std::string& separator) {
    std::string joined;
    // Texts already taken, compared whole. Searching `joined` instead would drop a title such as
    // "Sun" after "Sunrise".
    std::vector<std::string> seen;
    for (const FacePack& pack : packs) {
        // The member pointer lets one function serve title, author, notes and encoding. Titles
        // "A", "", "B", "A" with separator " + " give "A + B".
        const std::string& text = pack.info.*field;
        if (text.empty() || std::find(seen.begin(), seen.end(), text) != seen.end()) continue;
        seen.push_back(text);
        joined += (joined.empty() ? "" : separator) + text;
    }
    return joined;
}

}  // namespace

CommandStatus RunMerge(const CommandLine& commandLine) {
    const auto outPath = commandLine.Value("output");
    if (!outPath) return Tr("marvkao", "merge needs -o OUT.mkpack");
    // A missing option becomes an empty string, which matches neither "first" nor "last" below and
    // so means no preference.
    const std::string prefer = commandLine.Value("prefer").value_or("");
    std::vector<FacePack> packs;
    // Runs parallel to `packs`: the merge needs only the faces, while the packs are kept for their
    // titles, authors and notes.
    std::vector<std::vector<PackFace>> faces;
    for (const std::string& path : commandLine.operands) {
        auto pack = LoadPack(path);
        // One unreadable pack ends the whole merge. The output is saved only at the end, so the
        // text can say that nothing was written.
        if (!pack) return pack.error() + Tr("marvkao", "; nothing written");
        // The faces are copied before the next line moves the pack away; the other order would
        // read a moved-from pack.
        faces.push_back(pack.value().faces);
        packs.push_back(std::move(pack).value());
    }
    const MergePreference preference = prefer == "first"  ? MergePreference::First
                                       : prefer == "last" ? MergePreference::Last
                                                          : MergePreference::None;
    MergeOutcome merged = MergePackFaces(faces, preference);
    // Conflicts are listed one per line, so the user sees all of them in one run, and the function
    // returns before SavePack.
    if (!merged.conflicts.empty()) {
        for (const MergeConflict& conflict : merged.conflicts) {
            PrintLine(FaceLabel(conflict.face) + ": " +
                      (conflict.kind == MergeConflictKind::DifferentBase
                           ? Tr("marvkao", "the packs start from different faces")
                           : Tr("marvkao",
                                "the packs make different faces (--prefer first|last chooses)")));
        }
        PrintLine(Fill(Tr("marvkao", "%1 faces in conflict; %2 not written"),
                       {std::to_string(merged.conflicts.size()), Quoted(*outPath)}));
        // Counts as success with its own exit status: main prints no failure line, since the
        // conflicts are already on standard output, and a script can tell this from a pack that
        // could not be read.
        return CommandStatus::SucceededWith(kPackConflictStatus);
    }
    FacePack result;
    result.faces = std::move(merged.faces);
    result.info.title = Joined(packs, &PackInfo::title, " + ");
    result.info.author = Joined(packs, &PackInfo::author, ", ");
    result.info.notes = Joined(packs, &PackInfo::notes, "\n");
    // Packs that agree on the encoding keep the single value; differing ones are listed, as in "X,
    // Y".
    result.info.nameEncoding = Joined(packs, &PackInfo::nameEncoding, ", ");
    // Time and program version describe this merge and are not taken from the packs that went in.
    result.info.created = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
    result.info.programVersion = "marvkao " + std::string(kVersion);
    if (auto saved = SavePack(result, *outPath); !saved) return saved;
    PrintLine(Fill(
        Tr("marvkao", "merged %1 packs, %2 faces, into %3"),
        {std::to_string(packs.size()), std::to_string(result.faces.size()), Quoted(*outPath)}));
    return {};
}

}  // namespace marvkao::cli
