// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>

#include "command_table.h"
#include "commands.h"
#include "face_file_access.h"
#include "face_selection.h"
#include "imageio/contact_sheet.h"
#include "sheet_output.h"

namespace marvkao::cli {
namespace {

// The faces of the selection, read from the file (the selection fits on one sheet, so it is
// small).
Result<FaceList, std::string> ReadSelectedFaces(const FaceFileStore& file, const FaceNames& names,
                                                const std::vector<IdRange>& ids) {
    FaceList faces;
    faces.reserve(CountIds(ids));
    for (const IdRange& range : ids) {
        for (int id = range.first; id <= range.last; ++id) {
            const IndexedFaceImage* picture = file.Picture(id);
            if (picture == nullptr) {
                return "cannot read face " + std::to_string(id) + " of " + Quoted(file.Path()) +
                       ": the file ended early";
            }
            auto record = std::make_unique<FaceRecord>();
            record->m_nId = id;
            record->m_indexedImage = *picture;
            record->m_strName = std::string(names.Name(id));
            faces.push_back(std::move(record));
        }
    }
    return faces;
}

}  // namespace

CommandStatus RunSheet(const CommandLine& commandLine) {
    const std::string& faceFilePath = commandLine.operands[0];
    const std::string& outPath = commandLine.operands[1];
    auto file = OpenFaceFile(faceFilePath);
    if (!file) return file.error();
    if (file.value().Count() == 0) return Quoted(faceFilePath) + " holds no faces";
    const auto ids = SelectedFaces(commandLine, file.value().Count(), faceFilePath);
    if (!ids) return ids.error();

    ContactSheetOptions options;
    if (const auto scale = commandLine.Value("scale"))
        options.scale = ParseScale(*scale).value_or(1);
    const std::size_t fitting = MaxContactSheetFaces(options);
    if (CountIds(ids.value()) > fitting) {
        return "a sheet of " + std::to_string(CountIds(ids.value())) + " faces at --scale " +
               std::to_string(options.scale) + " would be larger than 32767 pixels; at most " +
               std::to_string(fitting) + " faces fit, such as --ids " +
               IdsText(FirstIds(ids.value(), fitting));
    }
    FaceNames names;
    if (const auto namesPath = commandLine.Value("names")) {
        auto read = ReadFaceNames(*namesPath, file.value().Count());
        if (!read) return read.error();
        names = std::move(read).value();
    }
    const auto faces = ReadSelectedFaces(file.value(), names, ids.value());
    if (!faces) return faces.error();
    const auto sheet = RenderContactSheet(faces.value(), options);
    if (!sheet) return SheetRefusal(sheet.error(), outPath);
    if (auto written = WriteSheet(sheet.value(), outPath); !written) return written;
    if (!IsStandardStream(outPath)) {
        PrintLine("wrote a sheet of " + std::to_string(faces.value().size()) + " faces to " +
                  Quoted(outPath));
    }
    return {};
}

}  // namespace marvkao::cli
