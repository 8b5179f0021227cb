// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Checks that a PNG, JPEG, GIF, WebP or TIFF file holds all the data its own structure announces,
// before a decoder sees it: image readers fill in what is missing at the end of a file that was
// cut short and report success.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace marvkao {

enum class PictureFileFault {
    EndsEarly,  // the file stops inside a block or before its closing marker
    Damaged,    // a block is malformed (PNG: a checksum does not match)
};

// What is wrong with `bytes`, by the format its signature names; nothing for a complete file and
// for formats not checked here (BMP and others are checked by their readers).
std::optional<PictureFileFault> CheckPictureFile(std::span<const std::uint8_t> bytes);

std::string_view DescribePictureFileFault(PictureFileFault fault);

}  // namespace marvkao
