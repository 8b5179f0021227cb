// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/face_file_bytes.h"

#include <algorithm>
#include <stdexcept>

#include "facedata/face_codec.h"

namespace marvkao::test {

// Builds the expected bytes of a face file by placing one encoded record in a copy of the file.
// WithRecord turns a face id into an offset and leaves the bounds check to WithBytesAt.
std::vector<std::uint8_t> WithBytesAt(std::vector<std::uint8_t> file, std::size_t offset,
                                      const PlanarFaceImage& record, std::size_t count) {
    // Checking the offset first keeps the subtraction from wrapping. With 12 bytes and offset 10,
    // a count of 3 exceeds the 2 left and throws.
    if (count > record.size() || offset > file.size() || count > file.size() - offset) {
        throw std::out_of_range("the record does not fit into the file");
    }
    std::copy_n(record.begin(), count, file.begin() + static_cast<std::ptrdiff_t>(offset));
    return file;
}

std::vector<std::uint8_t> WithRecord(std::vector<std::uint8_t> file, int id,
                                     const PlanarFaceImage& record) {
    if (id < 1) throw std::out_of_range("face ids start at 1");
    // Face 1 starts at offset 0, face 3 after two whole records.
    const std::size_t offset = static_cast<std::size_t>(id - 1) * kPlanarFaceBytes;
    return WithBytesAt(std::move(file), offset, record);
}

PlanarFaceImage Encoded(const IndexedFaceImage& picture) {
    PlanarFaceImage planar{};
    EncodePlanarFace(picture, planar);
    return planar;
}

}  // namespace marvkao::test
