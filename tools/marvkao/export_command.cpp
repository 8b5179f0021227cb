// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cerrno>
#include <string>

#include "commands.h"
#include "common/platform.h"
#include "face_file_access.h"
#include "face_output.h"
#include "face_selection.h"
#include "progress_line.h"
#include "run_language.h"
#include "standard_streams.h"

namespace marvkao::cli {
namespace {

// NNNN.bmp: the id zero-padded to the digits of the file's largest id, at least four, so that
// the names sort as the ids do.
std::string ExportFileName(int id, int largestId) {
    // The width comes from the largest id, not from the id being named: with 300 faces id 7 gives
    // 0007.bmp, with 12000 faces it gives 00007.bmp.
    const std::size_t width = std::max<std::size_t>(4, std::to_string(largestId).size());
    std::string digits = std::to_string(id);
    // The subtraction is unsigned, so an id with more digits than the width would wrap round to a
    // huge count. That cannot happen while id is at most largestId, which callers must keep to.
    digits.insert(0, width - digits.size(), '0');
    return digits + ".bmp";
}

// Clears errno first so that an error number left by an earlier call is not reported as the reason
// for this failure. The fallback text serves a failure for which the system gave no number.
CommandStatus MakeFolder(const std::string& folder) {
    errno = 0;
    if (platform::CreateFolders(folder)) return {};
    return Fill(Tr("marvkao", "cannot make the folder %1: %2"),
                {Quoted(folder), LastSystemReason(Tr("marvkao", "something else has that name"))});
}

// Every selected face into the folder. Each picture is written whole under a temporary name
// and renamed, so a failure leaves none half written; the file system is flushed once at the
// end instead of once a file.
CommandStatus ExportMany(const FaceFileStore& faces, const std::vector<IdRange>& ids,
                         const std::string& folder, bool quiet) {
    // The folder is made before any face is read, so an empty selection still creates it and ends
    // with a report of 0 faces.
    if (auto made = MakeFolder(folder); !made) return made;
    const std::size_t total = CountIds(ids);
    ProgressLine progress(Tr("marvkao", "exporting"), total, quiet);
    std::size_t done = 0;
    for (const IdRange& range : ids) {
        for (int id = range.first; id <= range.last; ++id) {
            // The first face that cannot be read or saved ends the whole export. Pictures saved
            // before it stay in the folder, since nothing here removes them.
            const IndexedFaceImage* face = faces.Picture(id);
            if (face == nullptr) {
                return Fill(Tr("marvkao", "cannot read face %1 of %2: the file ended early"),
                            {std::to_string(id), Quoted(faces.Path())});
            }
            // The width follows the count of the whole file, not the largest selected id, so
            // separate exports of different pages from one file name their pictures alike and sort
            // together.
            const std::string path = platform::JoinPath(folder, ExportFileName(id, faces.Count()));
            if (auto saved = WriteFacePicture(*face, path, Durability::Later); !saved) {
                return saved;
            }
            progress.Update(++done);
        }
    }
    errno = 0;
    // Until this flush succeeds the pictures may not have reached the disk, because each was saved
    // with Durability::Later. The success line is therefore printed only after it.
    if (!platform::SyncFileSystemOf(folder)) {
        return Fill(Tr("marvkao", "cannot flush the pictures in %1 to the disk: %2"),
                    {Quoted(folder), LastSystemReason(Tr("marvkao", "the system refused"))});
    }
    PrintLine(Fill(Tr("marvkao", "exported %n face(s) to %1", nullptr, total), {Quoted(folder)}));
    return {};
}

}  // namespace

// Needs two or three operands: the face file first, the output last, and between them an ID or
// "all" unless --ids or --page selects the faces. A selection or "all" makes the output a folder;
// a single ID makes it one picture or standard output.
CommandStatus RunExport(const CommandLine& commandLine) {
    const std::string& faceFilePath = commandLine.operands.front();
    const std::string& outPath = commandLine.operands.back();
    const bool selects = SelectsFaces(commandLine);
    // With two operands, operands[1] is already the output path, so without --ids or --page
    // nothing says which face is meant.
    if (commandLine.operands.size() == 2 && !selects) {
        return Tr("marvkao", "export wants an ID, all, --ids or --page; see marvkao help export");
    }
    if (commandLine.operands.size() == 3 && selects) {
        return Fill(Tr("marvkao", "export takes either %1 or --ids/--page, not both"),
                    {Quoted(commandLine.operands[1])});
    }
    auto faces = OpenFaceFile(faceFilePath);
    if (!faces) return faces.error();
    const bool all = commandLine.operands.size() == 3 && commandLine.operands[1] == "all";
    if (selects || all) {
        // For "all" neither option is present, as the check above refused that mix, so
        // SelectedFaces falls through to its whole-file range.
        const auto ids = SelectedFaces(commandLine, faces.value().Count(), faceFilePath);
        if (!ids) return ids.error();
        return ExportMany(faces.value(), ids.value(), outPath, commandLine.Has("quiet"));
    }

    const auto id = ParseFaceId(commandLine.operands[1], faces.value().Count(), faceFilePath);
    if (!id) return id.error();
    // The name is checked before the picture is read, so a wrong ending is refused without that
    // work.
    if (auto named = CheckFacePictureName(outPath); !named) return named;
    const IndexedFaceImage* face = faces.value().Picture(id.value());
    if (face == nullptr) {
        return Fill(Tr("marvkao", "cannot read face %1 of %2"),
                    {std::to_string(id.value()), Quoted(faceFilePath)});
    }
    if (auto saved = WriteFacePicture(*face, outPath); !saved) return saved;
    // When the picture itself goes to standard output, a line of text there would end up among its
    // bytes.
    if (!IsStandardStream(outPath)) {
        PrintLine(Fill(Tr("marvkao", "exported face %1 to %2"),
                       {std::to_string(id.value()), Quoted(outPath)}));
    }
    return {};
}

}  // namespace marvkao::cli
