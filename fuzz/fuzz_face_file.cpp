// SPDX-License-Identifier: GPL-3.0-or-later
// Face files: FaceFileStore on any bytes. One face per whole 1920 bytes, the pages of 15 as the
// editor shows them; each record read back holds the file's bytes unchanged, its picture holds
// their decoding (colour indices 0 ... 7), and encoding the picture gives the bytes back. A
// range read gives the same records as one read a record at a time; nothing past the last
// whole record is a face.

#include <algorithm>
#include <cstdint>

#include "facedata/face_codec.h"
#include "facedata/face_file_store.h"
#include "fuzz_check.h"
#include "scratch_file.h"

namespace {

using marvkao::FaceFileStore;

void CheckFace(const FaceFileStore& store, int id, const std::uint8_t* expected) {
    const auto record = store.Record(id);
    MARVKAO_FUZZ_CHECK(record.ok(), "every whole record can be read");
    MARVKAO_FUZZ_CHECK(std::equal(record.value().begin(), record.value().end(), expected),
                       "the record's bytes are kept as read");
    const marvkao::IndexedFaceImage* picture = store.Picture(id);
    MARVKAO_FUZZ_CHECK(picture != nullptr, "every whole record has its picture");
    MARVKAO_FUZZ_CHECK(
        std::all_of(picture->begin(), picture->end(), [](std::uint8_t c) { return c <= 7; }),
        "a decoded face holds colour indices 0 ... 7");
    marvkao::PlanarFaceImage encoded{};
    marvkao::EncodePlanarFace(*picture, encoded);
    MARVKAO_FUZZ_CHECK(encoded == record.value(), "encoding the picture gives the bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static marvkao::fuzz::ScratchFile scratch;
    scratch.Fill({data, size});
    const auto opened = FaceFileStore::Open(scratch.path());
    MARVKAO_FUZZ_CHECK(opened.ok(), "any regular file opens as a face file");
    const FaceFileStore& store = opened.value();
    const int count = static_cast<int>(size / marvkao::kPlanarFaceBytes);
    MARVKAO_FUZZ_CHECK(store.Count() == count, "one face per whole record");
    for (int id = 1; id <= count; ++id) {
        CheckFace(store, id, data + static_cast<std::size_t>(id - 1) * marvkao::kPlanarFaceBytes);
    }
    MARVKAO_FUZZ_CHECK(store.Picture(count + 1) == nullptr && !store.Record(count + 1).ok(),
                       "nothing past the last whole record is a face");
    if (count > 0) {
        const auto range = store.Range(1, count);
        MARVKAO_FUZZ_CHECK(range.ok() && static_cast<int>(range.value().size()) == count,
                           "a range of every face reads whole");
        for (int id = 1; id <= count; ++id) {
            MARVKAO_FUZZ_CHECK(
                range.value()[static_cast<std::size_t>(id - 1)] == store.Record(id).value(),
                "a range holds the records one by one");
        }
    }
    return 0;
}
