#pragma once

#include <string>
#include <vector>

namespace marvkao {

// For "바뀐 얼굴 보기": which faces of the face file at `path` differ from its backup copy,
// indexed by id - 1 (faces the backup does not hold count as changed). Empty when there is no
// backup or a file cannot be read: then no face is marked.
std::vector<bool> FacesChangedSinceBackup(const std::string& path);

}  // namespace marvkao
