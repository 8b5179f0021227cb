// SPDX-License-Identifier: GPL-3.0-or-later
// Face files: ParseFaceRecords on any bytes. One record per whole 1920 bytes, ids 1 ... n in
// order, each record holding its bytes unchanged and their decoding, and encoding the decoding
// gives the bytes back.

#include <algorithm>
#include <cstdint>

#include "facedata/face_codec.h"
#include "facedata/face_store.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const marvkao::FaceList faces = marvkao::ParseFaceRecords(data, size);
    MARVKAO_FUZZ_CHECK(faces.size() == size / marvkao::kPlanarFaceBytes,
                       "one face per whole record");
    for (std::size_t index = 0; index < faces.size(); ++index) {
        const marvkao::FaceRecord& face = *faces[index];
        MARVKAO_FUZZ_CHECK(face.m_nId == static_cast<std::int32_t>(index + 1), "ids 1 ... n");
        MARVKAO_FUZZ_CHECK(face.m_strName.empty(), "a new face has no name");
        const std::uint8_t* record = data + index * marvkao::kPlanarFaceBytes;
        MARVKAO_FUZZ_CHECK(std::equal(face.m_planarImage.begin(), face.m_planarImage.end(), record),
                           "the record's bytes are kept as read");
        MARVKAO_FUZZ_CHECK(std::all_of(face.m_indexedImage.begin(), face.m_indexedImage.end(),
                                       [](std::uint8_t c) { return c <= 7; }),
                           "a decoded face holds colour indices 0 ... 7");
        marvkao::IndexedFaceImage decoded{};
        marvkao::DecodePlanarFace(face.m_planarImage, decoded);
        MARVKAO_FUZZ_CHECK(decoded == face.m_indexedImage, "the record holds its decoding");
        marvkao::PlanarFaceImage encoded{};
        marvkao::EncodePlanarFace(face.m_indexedImage, encoded);
        MARVKAO_FUZZ_CHECK(encoded == face.m_planarImage, "encoding the decoding gives the bytes");
    }
    return 0;
}
