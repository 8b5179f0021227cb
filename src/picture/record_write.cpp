// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/record_write.h"

#include <cstdint>
#include <optional>

#include "common/platform.h"

namespace marvkao {

Status<RecordWriteError> WriteFaceRecord(const std::string& path, int id,
                                         const PlanarFaceImage& planar) {
    if (path.empty()) return RecordWriteError::CannotOpen;
    // Opened without creating or truncating; folders, pipes and devices are refused.
    auto file = platform::File::OpenExistingForWriting(path);
    if (!file) return RecordWriteError::CannotOpen;
    const std::optional<std::uint64_t> fileSize = file.value().Size();
    if (!fileSize) return RecordWriteError::CannotOpen;

    // The record [(id - 1) * 1920, id * 1920) must lie wholly inside the file.
    const std::uint64_t recordBytes = kPlanarFaceBytes;
    if (id < 1 || static_cast<std::uint64_t>(id) * recordBytes > *fileSize) {
        return RecordWriteError::NoSuchRecord;
    }
    const std::uint64_t offset = (static_cast<std::uint64_t>(id) - 1) * recordBytes;

    // A short write means the file cannot take more (no space, a size limit); it is not
    // continued past what the system refused.
    if (!file.value().WriteAt(offset, planar)) return RecordWriteError::WriteFailed;
    if (!file.value().SyncToDisk()) return RecordWriteError::SyncFailed;
    return {};
}

}  // namespace marvkao
