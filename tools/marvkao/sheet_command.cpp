// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_table.h"
#include "commands.h"
#include "face_file_access.h"
#include "face_selection.h"
#include "imageio/contact_sheet.h"
#include "run_language.h"
#include "sheet_output.h"

namespace marvkao::cli {
namespace {

// The ids of the selection in order, one per tile.
std::vector<int> TileIds(const std::vector<IdRange>& ranges) {
    // Ranges keep their order and ids are not sorted or merged, so tiles follow the selection as
    // given: 7-8 then 2-3 gives 7, 8, 2, 3.
    std::vector<int> ids;
    ids.reserve(CountIds(ranges));
    for (const IdRange& range : ranges) {
        // Both ends belong to the range: 3 to 5 adds 3, 4 and 5.
        for (int id = range.first; id <= range.last; ++id) ids.push_back(id);
    }
    return ids;
}

// The sheet of the selected faces, each read from the file as its tile is drawn.
CommandStatus DrawSheet(const FaceFileStore& file, const FaceNames& names,
                        const std::vector<int>& ids, const ContactSheetOptions& options,
                        const std::string& outPath) {
    // Stays 0 until a read fails; the check after rendering takes 0 to mean that no face was at
    // fault.
    int unreadable = 0;
    // `index` is a place on the sheet, not a face id: with ids 4 and 9, index 1 reads face 9. The
    // captures are references, so the callback must not outlive this call.
    const auto read = [&](std::size_t index, SheetTile& tile) {
        const int id = ids[index];
        const IndexedFaceImage* picture = file.Picture(id);
        if (picture == nullptr) {
            unreadable = id;
            return false;
        }
        tile = {id, *picture, std::string(names.Name(id))};
        return true;
    };
    const auto sheet =
        RenderContactSheet({ids.size(), read, DetectNameEncoding(names.Names())}, options);
    // The renderer's own error does not carry the face id, so the id noted by the callback is
    // reported first.
    if (!sheet && unreadable != 0) {
        return Fill(Tr("marvkao", "cannot read face %1 of %2: the file ended early"),
                    {std::to_string(unreadable), Quoted(file.Path())});
    }
    if (!sheet) return SheetRefusal(sheet.error(), outPath);
    return WriteSheet(sheet.value(), outPath);
}

}  // namespace

// Checks the file, the selection, the size and the names before anything is drawn, so a refusal at
// any of these leaves `outPath` unwritten. Both operands must be present already, as they are
// indexed without a check.
CommandStatus RunSheet(const CommandLine& commandLine) {
    const std::string& faceFilePath = commandLine.operands[0];
    const std::string& outPath = commandLine.operands[1];
    auto file = OpenFaceFile(faceFilePath);
    if (!file) return file.error();
    if (file.value().Count() == 0) {
        return Fill(Tr("marvkao", "%1 holds no faces"), {Quoted(faceFilePath)});
    }
    const auto ids = SelectedFaces(commandLine, file.value().Count(), faceFilePath);
    if (!ids) return ids.error();

    ContactSheetOptions options;
    if (const auto scale = commandLine.Value("scale"))
        options.scale = ParseScale(*scale).value_or(1);
    // The limit depends on the scale, so `options.scale` has to be set before this.
    const std::size_t fitting = MaxContactSheetFaces(options);
    if (CountIds(ids.value()) > fitting) {
        // The suggested --ids is the start of the user's own selection, cut to the number that
        // fits.
        return Fill(Tr("marvkao",
                       "a sheet of %1 faces at --scale %2 would be larger than 32767 "
                       "pixels; at most %3 faces fit, such as --ids %4"),
                    {std::to_string(CountIds(ids.value())), std::to_string(options.scale),
                     std::to_string(fitting), IdsText(FirstIds(ids.value(), fitting))});
    }
    FaceNames names;
    if (const auto namesPath = commandLine.Value("names")) {
        auto read = ReadFaceNames(*namesPath, file.value().Count());
        if (!read) return read.error();
        names = std::move(read).value();
    }
    const std::vector<int> tileIds = TileIds(ids.value());
    if (auto drawn = DrawSheet(file.value(), names, tileIds, options, outPath); !drawn) {
        return drawn;
    }
    // With "-" the picture has gone to standard output, so no message line is added to it.
    if (!IsStandardStream(outPath)) {
        PrintLine(Fill(Tr("marvkao", "wrote a sheet of %1 faces to %2"),
                       {std::to_string(tileIds.size()), Quoted(outPath)}));
    }
    return {};
}

}  // namespace marvkao::cli
