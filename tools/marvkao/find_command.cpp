// SPDX-License-Identifier: GPL-3.0-or-later
#include <QString>
#include <string>

#include "commands.h"
#include "editor/face_find.h"
#include "imageio/face_name_text.h"

namespace marvkao::cli {

// Finds the matching ids first, then prints through PrintFaceLines with those ids as its filter.
CommandStatus RunFind(const CommandLine& commandLine) {
    const auto named = OpenNamedFaces(commandLine);
    if (!named) return named.error();
    const NamedFaces& faces = named.value();
    // The argument is in the system's local encoding and the names are in the names' own; both
    // become QString so they can be compared.
    const QString text = QString::fromLocal8Bit(commandLine.operands[1]);
    const FoundFaces found(FindFaces(text, faces.faces.Count(), [&](int id) {
        return DecodeFaceName(faces.names.Name(id), faces.encoding);
    }));
    // No match is not an error: nothing is printed, but the status 1 lets a script notice it.
    if (found.Ids().empty()) return CommandStatus::SucceededWith(1);
    PrintFaceLines(commandLine, faces, [&](int id) { return found.Contains(id); });
    return {};
}

}  // namespace marvkao::cli
