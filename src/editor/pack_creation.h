// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "common/result.h"
#include "editor/editor_error.h"
#include "editor/open_face_files.h"
#include "facedata/face_source.h"
#include "pack/face_pack.h"

namespace marvkao {

// The names a pack gives its faces: a names list read as the editor shows it, as UTF-8.
struct PackNames {
    std::unordered_map<int, std::string> byId;
    std::string encoding;  // of the list: "windows-949" or "UTF-8"
};

// The names list at `path`; nothing when it cannot be read.
std::optional<PackNames> ReadPackNames(const std::string& path);

// Face `id` of the face file `source`, changed from `original` to `current`, with its name
// from `names` when the names list applies to that file.
PackFace ChangedPackFace(const FaceSource& source, int id, const PlanarFaceImage& original,
                         const PlanarFaceImage& current, const PackNames& names);

// The texts a user gives a pack.
struct PackTexts {
    std::string title;  // UTF-8
    std::string author;
    std::string notes;
};

// A pack of the faces of every face file of `gameFolder` that differ from that file's backup
// copy, each with the record the copy holds as its base, read through the run's stores
// (`files`) a chunk at a time. Faces of the named face files get their names from the names
// list at `namesPath` (when it can be read). A face file without a backup copy has no changed
// faces; faces past the end of the copy are left out. ReadFailed (with the file) when a face
// file or its copy cannot be read. The pack carries `texts`, the time and the program.
Result<FacePack, EditorError> PackOfChangedFaces(const std::string& gameFolder,
                                                 OpenFaceFiles& files, const std::string& namesPath,
                                                 const PackTexts& texts);

}  // namespace marvkao
