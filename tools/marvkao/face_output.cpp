// SPDX-License-Identifier: GPL-3.0-or-later
#include "face_output.h"

#include "imageio/face_picture_save.h"
#include "run_language.h"
#include "standard_streams.h"

namespace marvkao::cli {

// The dash for standard output has no ending and must be let through first; any other name has to
// map to a known picture type.
CommandStatus CheckFacePictureName(const std::string& outPath) {
    if (IsStandardStream(outPath) || FacePictureTypeForPath(std::string_view(outPath))) return {};
    return Fill(Tr("marvkao", "%1 must end in .bmp or .png"), {Quoted(outPath)});
}

CommandStatus WriteFacePicture(const IndexedFaceImage& face, const std::string& outPath,
                               Durability durability) {
    if (IsStandardStream(outPath)) {
        // With no file ending to choose a type from, standard output always gets BMP.
        const auto written = WriteStandardOutput(EncodeFacePicture(face, FacePictureType::Bmp));
        if (!written) return written.error();
        return {};
    }
    // Checked again even though RunExport checks earlier, because other callers such as ExportMany
    // come here directly.
    if (auto named = CheckFacePictureName(outPath); !named) return named;
    const auto saved = SaveFacePicture(face, outPath, durability);
    if (!saved) {
        return Fill(Tr("marvkao", "cannot write %1: %2"),
                    {Quoted(outPath), ToUtf8(saved.error().detail)});
    }
    return {};
}

}  // namespace marvkao::cli
