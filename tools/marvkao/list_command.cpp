// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>
#include <string>

#include "commands.h"
#include "face_file_access.h"
#include "imageio/face_name_text.h"

namespace marvkao::cli {

Result<FaceList, std::string> LoadNamedFaces(const CommandLine& commandLine) {
    auto faces = LoadFaces(commandLine.operands[0]);
    if (!faces) return faces.error();
    if (const auto namesPath = commandLine.Value("names")) {
        const auto named = ApplyNamesFile(faces.value(), *namesPath);
        if (!named) return named.error();
    }
    return faces;
}

void PrintFaceLines(const FaceList& faces, const std::function<bool(int)>& wanted) {
    const NameEncoding encoding = DetectNameEncoding(faces);
    PrintLine("id\tpage\tslot\toffset\tname");
    for (const auto& face : faces) {
        const int id = face->m_nId;
        if (!wanted(id)) continue;
        PrintLine(std::to_string(id) + "\t" + std::to_string(PageOfFace(id)) + "\t" +
                  std::to_string(SlotOfFace(id)) + "\t" + std::to_string(RecordOffset(id)) + "\t" +
                  ToUtf8(DecodeFaceName(face->m_strName, encoding)));
    }
}

CommandStatus RunList(const CommandLine& commandLine) {
    const auto faces = LoadNamedFaces(commandLine);
    if (!faces) return faces.error();
    PrintFaceLines(faces.value(), [](int) { return true; });
    return {};
}

}  // namespace marvkao::cli
