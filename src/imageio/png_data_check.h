// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The image data of a PNG file against its header, before a decoder sees it: libpng reports a
// stream that breaks or ends early on standard error by itself, past any message handler.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace marvkao {

// Nothing when the IDAT chunks of the PNG in `fileBytes` (whose chunks CheckPictureFile found
// whole) inflate to exactly the rows its header announces; otherwise what is wrong. Inflates
// into a small buffer: no memory in proportion to the picture is taken.
std::optional<std::string_view> CheckPngImageData(std::span<const std::uint8_t> fileBytes);

}  // namespace marvkao
