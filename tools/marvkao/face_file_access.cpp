// SPDX-License-Identifier: GPL-3.0-or-later
#include "face_file_access.h"

#include <charconv>

#include "facedata/face_names.h"
#include "messages.h"

namespace marvkao::cli {

Result<FaceList, std::string> LoadFaces(const std::string& faceFilePath) {
    auto faces = LoadFaceFile(faceFilePath);
    if (!faces) return "cannot open the face file " + Quoted(faceFilePath);
    return std::move(faces).value();
}

Status<std::string> ApplyNamesFile(FaceList& faces, const std::string& namesPath) {
    const auto entries = ReadNamesFile(namesPath);
    if (!entries) return "cannot read the names file " + Quoted(namesPath);
    ApplyFaceNames(faces, entries.value());
    return {};
}

Result<int, std::string> ParseFaceId(const std::string& text, const FaceList& faces,
                                     const std::string& faceFilePath) {
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || id < 1) {
        return "'" + text + "' is no face id; ids are numbers from 1";
    }
    if (static_cast<std::size_t>(id) > faces.size()) {
        return "there is no face " + text + " in " + Quoted(faceFilePath) + ": it holds " +
               std::to_string(faces.size()) + " faces";
    }
    return id;
}

}  // namespace marvkao::cli
