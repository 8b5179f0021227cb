// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace marvkao {

// One of the game's three face files.
struct FaceSource {
    std::string_view label;     // text of the source combo box (UTF-8)
    std::string_view fileName;  // name in the game folder, as the game spells it
    bool namesApplied;          // the names list labels its faces
};

// The fixed table, in combo-box order.
inline constexpr std::array<FaceSource, 3> FaceSources = {{
    {"Marvolen 얼굴", "KAODATA.MV", true},
    {"MarvolenDX 얼굴", "KAODATAP.MV", true},
    {"추가 얼굴", "KAOEX.MV", false},
}};

// The row whose label equals `label` byte for byte, or null.
const FaceSource* FindSourceByLabel(std::string_view label);

// Path of the face file of the source with that label in `gameFolder`, or empty text when the
// label names no source. The folder and the file name are joined with one separator (an empty
// folder means the file system root). Where the folder holds an entry whose name matches the
// file name without regard to case, that entry's real name is used, so "kaodata.mv" copied
// from an old disk is found; otherwise the table's spelling is used.
std::string SourceFileForLabel(std::string_view gameFolder, std::string_view label);

// True when the path's attributes can be read and it is not a folder.
bool FileExists(const std::string& path);

// The rows whose face file is present in `gameFolder` (FileExists of SourceFileForLabel), in
// table order: what DiscoverSources lists in the source combo box.
std::vector<const FaceSource*> PresentFaceSources(std::string_view gameFolder);

}  // namespace marvkao
