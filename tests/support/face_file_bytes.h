// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whole face files as bytes, for before/after comparisons of writes.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "facedata/face_image.h"

namespace marvkao::test {

// `file` with the first `count` bytes of `record` written at `offset` (which must fit).
std::vector<std::uint8_t> WithBytesAt(std::vector<std::uint8_t> file, std::size_t offset,
                                      const PlanarFaceImage& record,
                                      std::size_t count = kPlanarFaceBytes);

// `file` with the record of face `id` (from 1) replaced by `record`.
std::vector<std::uint8_t> WithRecord(std::vector<std::uint8_t> file, int id,
                                     const PlanarFaceImage& record);

// The record as the face file holds `picture`.
PlanarFaceImage Encoded(const IndexedFaceImage& picture);

}  // namespace marvkao::test
