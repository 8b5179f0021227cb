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
    std::stable_sort(faces.begin(), faces.end(), [](const PackFace& a, const PackFace& b) {
        const std::size_t rankA = FileRank(a.file);
        const std::size_t rankB = FileRank(b.file);
        return rankA != rankB ? rankA < rankB : a.id < b.id;
    });
}

}  // namespace marvkao
