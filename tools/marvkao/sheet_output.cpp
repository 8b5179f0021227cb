// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet_output.h"

#include "imageio/save_file.h"
#include "run_language.h"

namespace marvkao::cli {

// Delivers a drawn sheet and words its failures. WriteSheet goes by the name: "-" is encoded as
// PNG in memory and passed to WriteStandardOutput, while any other path goes to SaveSheetImage.
// SheetRefusal turns a ContactSheetError into text both for a failed save here and for a failed
// rendering in the sheet command. Encoding and stream failures arrive as plain text, so they
// bypass it.
CommandStatus WriteSheet(const QImage& sheet, const std::string& outPath) {
    if (IsStandardStream(outPath)) {
        // Encoding ends before the first byte is written, so a failure here leaves standard output
        // empty.
        const auto encoded = EncodeImage(sheet, "png");
        if (!encoded) {
            return Fill(Tr("marvkao", "cannot encode the picture: %1"), {ToUtf8(encoded.error())});
        }
        const auto written = WriteStandardOutput(encoded.value());
        if (!written) return written.error();
        return {};
    }
    const auto saved = SaveSheetImage(sheet, outPath);
    if (!saved) return SheetRefusal(saved.error(), outPath);
    return {};
}

std::string SheetRefusal(const ContactSheetError& error, const std::string& outPath) {
    switch (error.problem) {
        case ContactSheetProblem::NoFaces:
            return Fill(Tr("marvkao", "there are no faces to draw to %1"), {Quoted(outPath)});
        case ContactSheetProblem::CannotRead:
            return Fill(Tr("marvkao", "cannot read a face to draw to %1"), {Quoted(outPath)});
        case ContactSheetProblem::BadOptions:
            return Fill(Tr("marvkao", "--scale wants a whole number from 1 to %1"),
                        {std::to_string(kMaxContactSheetScale)});
        case ContactSheetProblem::TooLarge:
            return Tr("marvkao",
                      "the picture would be larger than 32767 pixels; use a smaller --scale");
        case ContactSheetProblem::NeedsGuiApp:
            return Tr("marvkao", "the picture cannot be drawn without a GUI application");
        case ContactSheetProblem::CannotWrite:
            return Fill(Tr("marvkao", "cannot write %1: %2"),
                        {Quoted(outPath), ToUtf8(error.detail)});
    }
    // Reached only for a value that no case names. The switch has no default, which lets a
    // compiler warn when a new problem is added without its text.
    return Fill(Tr("marvkao", "cannot draw the picture %1"), {Quoted(outPath)});
}

}  // namespace marvkao::cli
