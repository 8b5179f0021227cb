// SPDX-License-Identifier: GPL-3.0-or-later
#include <QString>
#include <string>

#include "commands.h"
#include "editor/face_find.h"
#include "imageio/face_name_text.h"

namespace marvkao::cli {

CommandStatus RunFind(const CommandLine& commandLine) {
    const auto faces = LoadNamedFaces(commandLine);
    if (!faces) return faces.error();
    const NameEncoding encoding = DetectNameEncoding(faces.value());
    const FaceList& list = faces.value();
    const QString text = QString::fromLocal8Bit(commandLine.operands[1]);
    const FoundFaces found(FindFaces(text, static_cast<int>(list.size()), [&](int id) {
        return DecodeFaceName(list[static_cast<std::size_t>(id - 1)]->m_strName, encoding);
    }));
    if (found.Ids().empty()) return kNothingFound;
    PrintFaceLines(list, [&](int id) { return found.Contains(id); });
    return {};
}

}  // namespace marvkao::cli
