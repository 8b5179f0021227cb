// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/face_pack_file.h"

#include <cerrno>

#include "common/platform.h"
#include "imageio/face_change_strip.h"
#include "imageio/save_file.h"
#include "pack/pack_writer.h"

namespace marvkao {

// Saves a face pack together with its preview picture, and loads one under a size limit. Saving
// renders the preview first and hands it to the archive writer; loading reads the whole file into
// memory before parsing it. Both turn lower-level failures into error values that keep file
// trouble apart from archive trouble.
QByteArray PackPreviewPng(const FacePack& pack) {
    std::vector<FaceRecordChange> changes;
    changes.reserve(std::min(pack.faces.size(), kPackPreviewFaces));
    for (const PackFace& face : pack.faces) {
        if (changes.size() == kPackPreviewFaces) break;
        // These are pointers into the pack, not copies, so it must stay alive and unchanged until
        // the strip is drawn.
        changes.push_back({&face.base, &face.next});
    }
    return FaceChangeStripPng(changes);
}

Status<PackSaveError> SaveFacePackFile(const FacePack& pack, const std::string& path) {
    // The span passed below only borrows these bytes, so the array has to outlive the write.
    const QByteArray preview = PackPreviewPng(pack);
    // Streamed to the disk as it is made: no copy of the whole archive in memory.
    const auto saved =
        WriteFacePackFile(pack,
                          std::span(reinterpret_cast<const std::uint8_t*>(preview.constData()),
                                    static_cast<std::size_t>(preview.size())),
                          path);
    if (saved) return {};
    if (saved.error().archiveFailed) return PackSaveError{true, {}};
    return PackSaveError{false, WriteFailureReason(saved.error().systemError)};
}

Result<FacePack, PackLoadError> LoadFacePackFile(const std::string& path) {
    // Cleared so that a value left by an earlier call is not reported as this read's error; if it
    // is still 0 after a failure, the platform's last error is used instead.
    errno = 0;
    const auto read = platform::ReadWholeFile(path, kMaxPackFileBytes);
    if (!read) {
        if (read.error() == platform::FileReadError::TooLarge) {
            return PackLoadError{PackLoadError::TooLarge, 0, {}};
        }
        const int error = errno != 0 ? errno : platform::LastErrorNumber();
        return PackLoadError{PackLoadError::Unreadable, error, {}};
    }
    const std::string& bytes = read.value();
    auto pack =
        ReadFacePack(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    if (!pack) return PackLoadError{PackLoadError::NotAPack, 0, pack.error()};
    return std::move(pack).value();
}

}  // namespace marvkao
