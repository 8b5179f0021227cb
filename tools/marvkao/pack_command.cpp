// SPDX-License-Identifier: GPL-3.0-or-later
// pack: the faces of a game folder that differ from their backup copies (or from another game
// folder) as one face pack.

#include <QDateTime>
#include <charconv>
#include <set>

#include "common/version.h"
#include "editor/pack_creation.h"
#include "facedata/face_source.h"
#include "pack_commands.h"
#include "pack_files.h"
#include "run_language.h"

namespace marvkao::cli {
namespace {

// Accepts a whole decimal number from 1 that fits an int, and nothing around it. ParseIdList
// relies on an empty piece giving no value.
std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 1) {
        return std::nullopt;
    }
    return value;
}

// "1,5,10-20": the ids listed, or the message that the list is not one.
Result<std::set<int>, std::string> ParseIdList(const std::string& text) {
    // A set, so repeats and overlaps collapse: "3,1-4" gives 1, 2, 3 and 4.
    std::set<int> ids;
    std::string_view rest(text);
    while (true) {
        const std::size_t comma = rest.find(',');
        // Without a comma the count is npos, and substr then takes all that is left. "1,,5" and
        // "1," each produce an empty item, which is refused below.
        const std::string_view item = rest.substr(0, comma);
        const std::size_t dash = item.find('-');
        const auto first = Number(item.substr(0, dash));
        // A single id is a range of one. In "10-20" the parts are 10 and 20; "5-10-20" leaves
        // "10-20" as the second part, which Number refuses, and "-5" has an empty first part.
        const auto last = dash == std::string_view::npos ? first : Number(item.substr(dash + 1));
        // The width is checked before the loop below fills the set, so a range such as
        // 1-2000000000 does not fill the memory. Both ends are at least 1 and in order here, so
        // the subtraction cannot overflow.
        if (!first || !last || *last < *first || *last - *first > int{kMaxPackFaces}) {
            return Fill(Tr("marvkao", "--ids wants ids and ranges such as 1,5,10-20, not '%1'"),
                        {text});
        }
        for (int id = *first; id <= *last; ++id) ids.insert(id);
        if (comma == std::string_view::npos) break;
        rest = rest.substr(comma + 1);
    }
    return ids;
}

// No --names is not an error: the pack is then made with an empty set of names. A path that was
// given but cannot be read does stop the command.
Result<PackNames, std::string> ReadNames(const std::optional<std::string>& path) {
    if (!path) return PackNames{};
    auto names = ReadPackNames(*path);
    if (!names) return Fill(Tr("marvkao", "cannot read the names file %1"), {Quoted(*path)});
    return std::move(*names);
}

struct PackRequest {
    std::string gameDir;
    std::optional<std::string> againstDir;
    // No value means no filter. The same ids apply to each face file: --ids 5 picks face 5 of
    // every file compared.
    std::optional<std::set<int>> ids;
    PackNames names;
};

// The changed faces of one face file, added to `faces`.
CommandStatus CollectChanges(const FaceSource& source, const PackRequest& request,
                             std::vector<PackFace>& faces) {
    const std::string path = SourceFileForLabel(request.gameDir, source.label);
    // A game folder need not hold all the face files: a missing one adds nothing and counts as
    // success.
    if (!FileExists(path)) return {};
    auto store = FaceFileStore::Open(path);
    if (!store) return FaceFileFailure(store.error(), path);
    // Chooses what "original" means: the same file in the --against folder, or else the backup
    // beside the opened file.
    const std::string basePath = request.againstDir
                                     ? SourceFileForLabel(*request.againstDir, source.label)
                                     : store.value().BackupPath();
    // Without a base there is nothing to compare, so the file is left out with a line on standard
    // output and the other files go on.
    if (!FileExists(basePath)) {
        PrintLine(Fill(Tr("marvkao", "%1: no %2 to compare with; left out"),
                       {Quoted(path), Quoted(basePath)}));
        return {};
    }
    int onlyHere = 0;
    const auto visit = [&](int id, const PlanarFaceImage& current,
                           const PlanarFaceImage* original) {
        // The filter comes first, so faces the user did not ask for are not counted in `onlyHere`
        // either.
        if (request.ids && !request.ids->contains(id)) return;
        // A null original means the base holds no such face. The pack entry is built from both
        // pictures, so the face is counted for the note below and not packed.
        if (original == nullptr) {
            ++onlyHere;
            return;
        }
        faces.push_back(ChangedPackFace(source, id, *original, current, request.names));
    };
    const auto compared =
        store.value().ForEachChangedAgainstBackup(1, store.value().Count(), visit, basePath);
    // Faces visited before the failure are already in `faces`; the caller gives up the whole pack,
    // so they are not saved.
    if (!compared) return FaceFileFailure(compared.error(), path);
    if (onlyHere > 0) {
        PrintLine(Fill(Tr("marvkao", "%1: %2 faces that %3 does not hold were left out"),
                       {Quoted(path), std::to_string(onlyHere), Quoted(basePath)}));
    }
    return {};
}

}  // namespace

CommandStatus RunPack(const CommandLine& commandLine) {
    // The ids and names start empty and are filled in below, so a bad id list or names file is
    // reported before any face file is opened.
    PackRequest request{commandLine.operands[0], commandLine.Value("against"), std::nullopt, {}};
    if (const auto ids = commandLine.Value("ids")) {
        auto parsed = ParseIdList(*ids);
        if (!parsed) return parsed.error();
        request.ids = std::move(parsed).value();
    }
    auto names = ReadNames(commandLine.Value("names"));
    if (!names) return names.error();
    request.names = std::move(names).value();

    FacePack pack;
    // The sources add to one list. The first failure ends the command, and since SavePack comes
    // last the output path has not been touched.
    for (const FaceSource& source : FaceSources) {
        if (auto collected = CollectChanges(source, request, pack.faces); !collected) {
            return collected.error() + Tr("marvkao", "; nothing written");
        }
    }
    const std::string& outPath = commandLine.operands[1];
    // Finding no changed face is a failure, not an empty pack, so the user is told on standard
    // error and gets a failing exit status.
    if (pack.faces.empty()) {
        return Fill(Tr("marvkao", "no face of %1 differs; %2 not written"),
                    {Quoted(request.gameDir), Quoted(outPath)});
    }
    // The faces arrived file by file in the order of FaceSources; they are put in pack order
    // before saving.
    SortPackFaces(pack.faces);
    pack.info.title = commandLine.Value("title").value_or("");
    pack.info.author = commandLine.Value("author").value_or("");
    pack.info.created = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
    pack.info.programVersion = "marvkao " + std::string(kVersion);
    // The encoding goes along with the names that were read from --names; without that option it
    // is the default of an empty PackNames.
    pack.info.nameEncoding = request.names.encoding;
    if (auto saved = SavePack(pack, outPath); !saved) return saved;
    PrintLine(Fill(Tr("marvkao", "packed %n face(s) into %1", nullptr, pack.faces.size()),
                   {Quoted(outPath)}));
    return {};
}

}  // namespace marvkao::cli
