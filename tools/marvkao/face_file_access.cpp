#include "face_file_access.h"

#include <cerrno>

#include "command_table.h"
#include "facedata/face_names.h"
#include "messages.h"

namespace marvkao::cli {

Result<FaceFile, std::string> OpenFaceFile(const std::string& faceFilePath) {
    errno = 0;
    auto faces = FaceFile::Open(faceFilePath);
    if (!faces) {
        return "cannot open the face file " + Quoted(faceFilePath) + ": " +
               LastSystemReason("not a readable file");
    }
    return std::move(faces).value();
}

Status<std::string> ApplyNamesFile(FaceFile& faces, const std::string& namesPath) {
    errno = 0;
    const auto entries = ReadNamesFile(namesPath);
    if (!entries) {
        return "cannot read the names file " + Quoted(namesPath) + ": " +
               LastSystemReason("not a readable file");
    }
    faces.SetNames(entries.value());
    return {};
}

Result<int, std::string> ParseFaceId(const std::string& text, int faceCount,
                                     const std::string& faceFilePath) {
    const std::optional<int> id = ParsePositiveNumber(text);
    if (!id) return Quoted(text) + " is no face id; ids are decimal numbers from 1";
    if (*id > faceCount) {
        return "there is no face " + text + " in " + Quoted(faceFilePath) + ": it holds " +
               std::to_string(faceCount) + (faceCount == 1 ? " face" : " faces");
    }
    return *id;
}

}  // namespace marvkao::cli
