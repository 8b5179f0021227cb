// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/face_file_compare.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "facedata/face_store.h"

namespace marvkao {

namespace {

// Splits the bytes of two face files into fixed-size planar records and reports, by position,
// which records differ and in how many pixels. CompareFaceRecords finds changed records with a
// plain byte comparison and calls CountDifferingPixels only for those. Leftover bytes are counted
// but not compared.
constexpr std::size_t kPlaneGroupBytes = 3;

}  // namespace

Result<std::string, platform::FileReadError> ReadFaceFileBytes(const std::string& path) {
    return platform::ReadWholeFile(path, static_cast<std::size_t>(kMaxFaceFileBytes));
}

std::size_t WholeRecordsIn(std::string_view bytes) { return bytes.size() / kPlanarFaceBytes; }

// Copies without checking, so the caller must make sure that `id` is between 1 and
// WholeRecordsIn(bytes).
PlanarFaceImage RecordAt(std::string_view bytes, int id) {
    PlanarFaceImage record{};
    std::memcpy(record.data(), bytes.data() + RecordOffset(id), kPlanarFaceBytes);
    return record;
}

int CountDifferingPixels(const std::uint8_t* a, const std::uint8_t* b) {
    // A group of three plane bytes holds eight pixels; a pixel differs when any plane bit does.
    int count = 0;
    for (std::size_t i = 0; i < kPlanarFaceBytes; i += kPlaneGroupBytes) {
        // Or-ing the three planes' differences leaves one bit per differing pixel, however many
        // planes it differs in: differences 0x81, 0x01 and 0 give 0x81, two pixels. The cast is
        // needed because the bytes promote to int and std::popcount takes only unsigned types.
        const auto differing =
            static_cast<unsigned>((a[i] ^ b[i]) | (a[i + 1] ^ b[i + 1]) | (a[i + 2] ^ b[i + 2]));
        count += std::popcount(differing);
    }
    return count;
}

FaceFileComparison CompareFaceRecords(std::string_view current, std::string_view original) {
    FaceFileComparison comparison;
    comparison.currentFaces = WholeRecordsIn(current);
    comparison.originalFaces = WholeRecordsIn(original);
    comparison.currentTrailingBytes = current.size() % kPlanarFaceBytes;
    comparison.originalTrailingBytes = original.size() % kPlanarFaceBytes;

    const std::size_t inBoth = comparison.FacesInBoth();
    const auto* currentBytes = reinterpret_cast<const std::uint8_t*>(current.data());
    const auto* originalBytes = reinterpret_cast<const std::uint8_t*>(original.data());
    for (std::size_t index = 0; index < inBoth; ++index) {
        const std::uint8_t* a = currentBytes + index * kPlanarFaceBytes;
        const std::uint8_t* b = originalBytes + index * kPlanarFaceBytes;
        // Records that get past this line differ in at least one bit, so the count stored below is
        // never 0.
        if (std::memcmp(a, b, kPlanarFaceBytes) == 0) continue;
        comparison.changed.push_back({static_cast<int>(index + 1), CountDifferingPixels(a, b)});
    }
    return comparison;
}

}  // namespace marvkao
