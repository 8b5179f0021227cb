// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet_output.h"

#include "imageio/save_file.h"

namespace marvkao::cli {

CommandStatus WriteSheet(const QImage& sheet, const std::string& outPath) {
    if (IsStandardStream(outPath)) {
        const auto encoded = EncodeImage(sheet, "png");
        if (!encoded) return "cannot encode the picture: " + ToUtf8(encoded.error());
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
            return "there are no faces to draw to " + Quoted(outPath);
        case ContactSheetProblem::BadOptions:
            return "--scale wants a whole number from 1 to " +
                   std::to_string(kMaxContactSheetScale);
        case ContactSheetProblem::TooLarge:
            return "the picture would be larger than 32767 pixels; use a smaller --scale";
        case ContactSheetProblem::NeedsGuiApp:
            return "the picture cannot be drawn without a GUI application";
        case ContactSheetProblem::CannotWrite:
            return "cannot write " + Quoted(outPath) + ": " + ToUtf8(error.detail);
    }
    return "cannot draw the picture " + Quoted(outPath);
}

}  // namespace marvkao::cli
