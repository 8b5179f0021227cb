// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>

#include "command_table.h"
#include "commands.h"
#include "face_file_access.h"
#include "face_selection.h"
#include "imageio/contact_sheet.h"
#include "run_language.h"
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
                return Fill(Tr("marvkao", "cannot read face %1 of %2: the file ended early"),
                            {std::to_string(id), Quoted(file.Path())});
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
    if (file.value().Count() == 0) {
        return Fill(Tr("marvkao", "%1 holds no faces"), {Quoted(faceFilePath)});
    }
    const auto ids = SelectedFaces(commandLine, file.value().Count(), faceFilePath);
    if (!ids) return ids.error();

    ContactSheetOptions options;
    if (const auto scale = commandLine.Value("scale"))
        options.scale = ParseScale(*scale).value_or(1);
    const std::size_t fitting = MaxContactSheetFaces(options);
    if (CountIds(ids.value()) > fitting) {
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
    const auto faces = ReadSelectedFaces(file.value(), names, ids.value());
    if (!faces) return faces.error();
    const auto sheet = RenderContactSheet(faces.value(), options);
    if (!sheet) return SheetRefusal(sheet.error(), outPath);
    if (auto written = WriteSheet(sheet.value(), outPath); !written) return written;
    if (!IsStandardStream(outPath)) {
        PrintLine(Fill(Tr("marvkao", "wrote a sheet of %1 faces to %2"),
                       {std::to_string(faces.value().size()), Quoted(outPath)}));
    }
    return {};
}

}  // namespace marvkao::cli
