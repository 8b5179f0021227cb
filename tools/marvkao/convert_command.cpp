// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"
#include "face_output.h"
#include "picture_messages.h"
#include "standard_streams.h"

namespace marvkao::cli {

CommandStatus RunConvert(const CommandLine& commandLine) {
    const std::string& picturePath = commandLine.operands[0];
    const std::string& outPath = commandLine.operands[1];
    if (auto named = CheckFacePictureName(outPath); !named) return named;
    const auto mapped = ReadAnyPicture(picturePath);
    if (!mapped) return mapped.error();
    if (auto written = WriteFacePicture(mapped.value().image, outPath); !written) return written;
    if (!IsStandardStream(outPath)) {
        PrintLine("converted " + Quoted(picturePath) + " to " + Quoted(outPath) + "; " +
                  MappingNote(mapped.value()));
    }
    return {};
}

}  // namespace marvkao::cli
