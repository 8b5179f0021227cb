// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "commands.h"
#include "face_file_access.h"
#include "imageio/face_name_text.h"

namespace marvkao::cli {

CommandStatus RunList(const CommandLine& commandLine) {
    const std::string& faceFilePath = commandLine.operands[0];
    auto faces = LoadFaces(faceFilePath);
    if (!faces) return faces.error();
    if (const auto namesPath = commandLine.Value("names")) {
        const auto named = ApplyNamesFile(faces.value(), *namesPath);
        if (!named) return named.error();
    }
    const NameEncoding encoding = DetectNameEncoding(faces.value());
    PrintLine("id\tpage\tslot\toffset\tname");
    for (const auto& face : faces.value()) {
        const int id = face->m_nId;
        PrintLine(std::to_string(id) + "\t" + std::to_string(PageOfFace(id)) + "\t" +
                  std::to_string(SlotOfFace(id)) + "\t" + std::to_string(RecordOffset(id)) + "\t" +
                  ToUtf8(DecodeFaceName(face->m_strName, encoding)));
    }
    return {};
}

}  // namespace marvkao::cli
