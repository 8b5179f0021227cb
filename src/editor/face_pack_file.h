// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Face pack files as the editor and `marvkao` read and write them: the archive with its preview
// picture, saved in one piece, and a pack read from a file and checked whole.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/result.h"
#include "pack/face_pack.h"
#include "pack/pack_reader.h"

namespace marvkao {

// The preview shows at most this many faces (a picture of all of them could be huge).
inline constexpr std::size_t kPackPreviewFaces = 60;
// A pack file larger than this is refused before it is read.
inline constexpr std::size_t kMaxPackFileBytes = std::size_t{1} << 30;

// The preview picture of `pack` (PNG bytes): before, after and the pixels that differ for its
// first kPackPreviewFaces faces; empty for a pack without faces.
QByteArray PackPreviewPng(const FacePack& pack);

// Why a pack file was not saved: the archive could not be made, or the file not written (the
// system's reason in `reason`).
struct PackSaveError {
    bool archiveFailed = false;
    QString reason;
};

// Writes `pack` with its preview at `path` (file-system bytes) in one piece: a failure leaves
// whatever was there before.
Status<PackSaveError> SaveFacePackFile(const FacePack& pack, const std::string& path);

// Why a pack file was not read.
struct PackLoadError {
    enum Kind {
        Unreadable,  // the file cannot be read (`systemError`)
        TooLarge,    // larger than kMaxPackFileBytes
        NotAPack,    // the bytes are no sound pack (`pack` says what is wrong)
    };
    Kind kind = Unreadable;
    int systemError = 0;
    PackError pack;
};

// The checked pack in the file at `path` (file-system bytes).
Result<FacePack, PackLoadError> LoadFacePackFile(const std::string& path);

}  // namespace marvkao
