// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reads and checks a face pack from its bytes: a whole pack whose every record matches its
// manifest, or the one thing wrong with it. Nothing is trusted that the archive declares: the
// manifest is read up to kMaxPackManifestBytes, each record entry up to the size the
// manifest's faces make, and one byte more means the entry is refused. Entry names are only
// compared, never used as paths.

#include <cstdint>
#include <span>
#include <string>

#include "common/result.h"
#include "pack/face_pack.h"

namespace marvkao {

enum class PackProblem {
    NotZip,           // the bytes are no ZIP archive
    Damaged,          // the archive is cut short or an entry cannot be read (bad data, checksum)
    MissingEntry,     // `detail`: the entry that is not there
    EntryTooLarge,    // `detail`: the entry holds more than the manifest allows
    ManifestNotJson,  // manifest.json is not a JSON object
    NotOurFormat,     // the manifest is not one of a face pack
    NewerVersion,     // `detail`: the format version, newer than this program reads
    BadManifest,      // `detail`: the field that is missing or wrong
    TooManyFaces,     // more than kMaxPackFaces
    DuplicateFace,    // `detail`: "FILE ID" of a face listed twice
    WrongRecordSize,  // `detail`: the record entry whose size does not fit the faces
    HashMismatch,     // `detail`: "FILE ID" of the face whose record does not match its hash
};

struct PackError {
    PackProblem what = PackProblem::NotZip;
    std::string detail;
};

Result<FacePack, PackError> ReadFacePack(std::span<const std::uint8_t> bytes);

}  // namespace marvkao
