// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Comparing a face file with another copy of it (usually its ".bak" backup), face by face.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform.h"
#include "common/result.h"
#include "facedata/face_image.h"

namespace marvkao {

// One face that both files hold and that differs between them.
struct ChangedFace {
    int id = 0;               // 1-based position in both files
    int differingPixels = 0;  // pixels whose colour differs, 1 ... 5120
};

// What differs between two runs of face records. Faces are compared by id (position); the ids
// 1 ... min(currentFaces, originalFaces) are in both files, the ids above that only in the
// longer one. A trailing part shorter than a record belongs to no face and is not compared.
struct FaceFileComparison {
    std::size_t currentFaces = 0;          // whole records of the file compared
    std::size_t originalFaces = 0;         // whole records of the file compared against
    std::size_t currentTrailingBytes = 0;  // bytes after the last whole record
    std::size_t originalTrailingBytes = 0;
    std::vector<ChangedFace> changed;  // in id order

    std::size_t FacesInBoth() const {
        return currentFaces < originalFaces ? currentFaces : originalFaces;
    }
    bool Identical() const {
        return changed.empty() && currentFaces == originalFaces && currentTrailingBytes == 0 &&
               originalTrailingBytes == 0;
    }
};

// The largest face file read whole: ids are 32-bit.
inline constexpr std::uint64_t kMaxFaceFileBytes =
    static_cast<std::uint64_t>(INT32_MAX) * kPlanarFaceBytes;

// All bytes of a face file (or a backup of one).
Result<std::string, platform::FileReadError> ReadFaceFileBytes(const std::string& path);

// Compares the records of `current` with those of `original`.
FaceFileComparison CompareFaceRecords(std::string_view current, std::string_view original);

// Number of pixels whose colour differs between two planar records.
int CountDifferingPixels(const std::uint8_t* a, const std::uint8_t* b);

// The planar record with id `id` (from 1) of bytes holding at least that many whole records.
PlanarFaceImage RecordAt(std::string_view bytes, int id);

// Number of whole records in `bytes`.
std::size_t WholeRecordsIn(std::string_view bytes);

}  // namespace marvkao
