// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"
#include "face_output.h"
#include "fit_options.h"
#include "picture_messages.h"
#include "run_language.h"
#include "standard_streams.h"

namespace marvkao::cli {
namespace {

// The picture as a face and what the user should hear about it: with --fit any picture cropped,
// scaled and dithered, else a 64 x 80 picture mapped by colour.
Result<std::pair<IndexedFaceImage, std::string>, std::string> ConvertedFace(
    const CommandLine& commandLine, const std::string& picturePath) {
    const auto fit = ReadFitRequest(commandLine);
    if (!fit) return fit.error();
    if (fit.value()) {
        const auto face = FitPicture(picturePath, *fit.value());
        if (!face) return face.error();
        return std::make_pair(face.value(), FitNote(*fit.value()));
    }
    const auto mapped = ReadAnyPicture(picturePath);
    if (!mapped) return mapped.error();
    return std::make_pair(mapped.value().image, MappingNote(mapped.value()));
}

}  // namespace

CommandStatus RunConvert(const CommandLine& commandLine) {
    const std::string& picturePath = commandLine.operands[0];
    const std::string& outPath = commandLine.operands[1];
    if (auto named = CheckFacePictureName(outPath); !named) return named;
    const auto face = ConvertedFace(commandLine, picturePath);
    if (!face) return face.error();
    if (auto written = WriteFacePicture(face.value().first, outPath); !written) return written;
    if (!IsStandardStream(outPath)) {
        PrintLine(Fill(Tr("marvkao", "converted %1 to %2; %3"),
                       {Quoted(picturePath), Quoted(outPath), face.value().second}));
    }
    return {};
}

}  // namespace marvkao::cli
