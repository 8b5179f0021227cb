// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/start_argument.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "common/platform.h"
#include "facedata/face_source.h"

namespace {

// Sorts a path by what it names on the disk. Existence is tested first, then whether it is a file,
// and only a file's last name is compared with the FaceSources table, so a folder named like a
// face file still counts as a folder.
bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values other than EOF, which a plain char
               // above 127 can be.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The folder part of `path` and its last name; "." for a bare name.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
    // Either separator where the system has another one than "/".
    const std::size_t cut = path.find_last_of(std::string("/") + marvkao::platform::kPathSeparator);
    if (cut == std::string::npos) return {".", path};
    // A separator at position 0 is the root and is kept: "/a.bin" gives "/" and "a.bin", "x/a.bin"
    // gives "x" and "a.bin".
    return {cut == 0 ? path.substr(0, 1) : path.substr(0, cut), path.substr(cut + 1)};
}

}  // namespace

StartArgument ClassifyStartArgument(const std::string& path) {
    StartArgument argument;
    argument.path = path;
    if (path.empty() || !marvkao::platform::EntryExists(path)) return argument;
    if (!marvkao::platform::IsExistingFile(path)) {
        argument.kind = StartArgument::Kind::GameFolder;
        argument.folder = path;
        return argument;
    }
    const auto [folder, name] = SplitPath(path);
    for (std::size_t row = 0; row < marvkao::FaceSources.size(); ++row) {
        if (SameIgnoringAsciiCase(name, marvkao::FaceSources[row].fileName)) {
            argument.kind = StartArgument::Kind::FaceFile;
            argument.folder = folder;
            // The row number becomes the id, so FaceSources must stay in the order of
            // FaceSourceId.
            argument.source = static_cast<marvkao::FaceSourceId>(row);
            return argument;
        }
    }
    argument.kind = StartArgument::Kind::Picture;
    return argument;
}
