// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The part of a picture that becomes a face, and its area average at the face's size.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "picture/colour_science.h"

namespace marvkao {

// Pixels of a picture as 0xAARRGGBB values (alpha is not looked at), row 0 the top row; a row
// starts `stride` pixels after the one above. The pixels belong to the caller.
struct ArgbPixelView {
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;

    std::uint32_t At(int x, int y) const { return pixels[y * stride + x]; }
};

// A rectangle in picture pixels; the edges may lie between pixels.
struct FrameRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const FrameRect&) const = default;
};

// A picture in linear light, one colour per pixel, row 0 the top row.
struct LinearImage {
    int width = 0;
    int height = 0;
    std::vector<LinearRgb> pixels;  // width * height

    LinearRgb& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    const LinearRgb& At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y * width + x)];
    }
};

// The largest rectangle of the face's proportions (4 : 5) centred in a picture of this size.
FrameRect CentredFaceFrame(int width, int height);

// `frame` moved and shrunk as little as needed to lie inside a picture of this size, with its
// size kept at least one pixel; nothing for an empty picture.
std::optional<FrameRect> FrameInside(const FrameRect& frame, int width, int height);

// The part `frame` (inside the picture) of `picture` at `outWidth` x `outHeight`: every output
// pixel is the mean, in linear light, of the picture's area it covers, each picture pixel
// weighted by the share of it that lies in that area. A frame of exactly the output size on
// whole pixels gives the pixels themselves.
LinearImage AverageFrame(const ArgbPixelView& picture, const FrameRect& frame, int outWidth,
                         int outHeight);

// The same picture in linear light, unscaled.
LinearImage LinearFromPixels(const ArgbPixelView& picture);

}  // namespace marvkao
