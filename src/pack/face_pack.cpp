// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack/face_pack.h"

#include <algorithm>
#include <iterator>

namespace marvkao {
namespace {

std::size_t FileRank(std::string_view fileName) {
    const auto found = std::find(std::begin(kPackFaceFiles), std::end(kPackFaceFiles), fileName);
    return static_cast<std::size_t>(std::distance(std::begin(kPackFaceFiles), found));
}

}  // namespace

bool IsPackFaceFile(std::string_view fileName) {
    return FileRank(fileName) < std::size(kPackFaceFiles);
}

void SortPackFaces(std::vector<PackFace>& faces) {
    const auto before = [](const PackFace& a, const PackFace& b) {
        const std::size_t rankA = FileRank(a.file);
        const std::size_t rankB = FileRank(b.file);
        return rankA != rankB ? rankA < rankB : a.id < b.id;
    };
    // Faces collected file by file in id order are sorted already; a stable sort would still
    // take a copy of them all (several megabytes for a large pack).
    if (std::is_sorted(faces.begin(), faces.end(), before)) return;
    std::stable_sort(faces.begin(), faces.end(), before);
}

}  // namespace marvkao
