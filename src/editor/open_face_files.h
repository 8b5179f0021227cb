// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <memory>
#include <string>

#include "common/result.h"
#include "facedata/face_file_store.h"

namespace marvkao {

// The face files this run has open: one FaceFileStore per path, shared by whoever works on that
// file (the face file shown, the write history's steps, drafts of other files, face packs), so
// that every read and write of a file goes through the one store that shows it. A store lives
// as long as someone holds it; the next Get after that opens the file again.
class OpenFaceFiles {
public:
    // The store of the face file at `path` (file-system bytes), opened now when nobody holds it.
    Result<std::shared_ptr<FaceFileStore>, FaceFileError> Get(const std::string& path);
    // The store of `path` when someone holds it, else null; opens nothing.
    std::shared_ptr<FaceFileStore> Held(const std::string& path) const;

private:
    std::map<std::string, std::weak_ptr<FaceFileStore>> m_stores;
};

}  // namespace marvkao
