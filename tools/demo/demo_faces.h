// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Synthetic faces and a whole demo game folder, for trying the editor without the game and for
// tests that need realistic face files. Standard library only.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "facedata/face_image.h"

namespace marvkao::demo {

// One face file of the demo game: its name, how many faces it holds and the seed its faces are
// drawn with.
struct DemoFaceFile {
    std::string_view fileName;
    int faceCount;
    std::uint32_t seed;
};

inline constexpr std::array<DemoFaceFile, 3> kDemoFaceFiles = {{
    {"KAODATA.MV", 47, 0x4D415256u},
    {"KAODATAP.MV", 31, 0x44584641u},
    {"KAOEX.MV", 7, 0x45585452u},
}};

inline constexpr std::string_view kDemoNamesFileName = "MarvData.txt";

// A recognisable portrait in the eight face colours (indices 0 ... 7 only): hair, skin, clothes,
// expression, glasses, beard and background are chosen from `faceId` and `seed` alone, so the
// same pair always gives the same picture. The id is drawn as digits in the top left corner, so
// faces of one seed with different ids always differ.
IndexedFaceImage DrawDemoFace(int faceId, std::uint32_t seed);

// The bytes of a face file of `faceCount` faces (ids 1 ... faceCount), each drawn with
// DrawDemoFace and stored with EncodePlanarFace: faceCount * 1920 bytes. An empty vector for a
// count of 0 or less.
std::vector<std::uint8_t> BuildDemoFaceFile(int faceCount, std::uint32_t seed);

// The demo names list as the game keeps it: code page 949 bytes, one "name=number" line per
// named face, each ending in CR LF. Names are Korean (some using the extended Hangul of
// Microsoft's code page 949) or ASCII, without blanks or "=", and cover every id of the two
// named face files.
std::string BuildDemoNamesText();

enum class DemoGameError {
    CannotCreateFolder,  // the output folder is missing and cannot be made
    CannotWriteFile,     // one of the files could not be written whole
};

// Writes the three face files of kDemoFaceFiles and the names list into `folder`, creating the
// folder when needed and replacing files of those names, so running it again gives the same
// bytes. Nothing else in the folder is touched.
Status<DemoGameError> WriteDemoGame(const std::string& folder);

}  // namespace marvkao::demo
