// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_table.h"
#include "commands.h"
#include "face_file_access.h"
#include "imageio/contact_sheet.h"

namespace marvkao::cli {
namespace {

std::string SheetRefusal(const ContactSheetError& error, const std::string& faceFilePath,
                         const std::string& outPath) {
    switch (error.problem) {
        case ContactSheetProblem::NoFaces:
            return Quoted(faceFilePath) + " holds no faces";
        case ContactSheetProblem::BadOptions:
            return "--scale wants a whole number from 1 to " +
                   std::to_string(kMaxContactSheetScale);
        case ContactSheetProblem::TooLarge:
            return "the sheet would be larger than 32767 pixels; use a smaller --scale";
        case ContactSheetProblem::NeedsGuiApp:
            return "the sheet cannot be drawn without a GUI application";
        case ContactSheetProblem::CannotWrite:
            return "cannot write " + Quoted(outPath) + ": " + ToUtf8(error.detail);
    }
    return "cannot make the sheet " + Quoted(outPath);
}

}  // namespace

CommandStatus RunSheet(const CommandLine& commandLine) {
    const std::string& faceFilePath = commandLine.operands[0];
    const std::string& outPath = commandLine.operands[1];
    auto faces = LoadFaces(faceFilePath);
    if (!faces) return faces.error();
    if (const auto namesPath = commandLine.Value("names")) {
        const auto named = ApplyNamesFile(faces.value(), *namesPath);
        if (!named) return named.error();
    }
    ContactSheetOptions options;
    if (const auto scale = commandLine.Value("scale"))
        options.scale = ParseScale(*scale).value_or(1);
    const auto saved = SaveContactSheet(faces.value(), options, ToQtPath(outPath));
    if (!saved) return SheetRefusal(saved.error(), faceFilePath, outPath);
    PrintLine("wrote a sheet of " + std::to_string(faces.value().size()) + " faces to " +
              Quoted(outPath));
    return {};
}

}  // namespace marvkao::cli
