// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/face_frame.h"

#include <algorithm>
#include <cmath>

#include "facedata/face_image.h"

namespace marvkao {
namespace {

// Chooses the face-shaped part of a picture and scales it by area averaging in linear light.
// CentredFaceFrame proposes a frame and FrameInside fits one into the picture, which AverageFrame
// relies on. AverageFrame asks AreaTaps for weights once per axis, then combines columns and rows,
// so a source pixel's share is the product of its two weights. LinearFromPixels converts without
// scaling.
struct Tap {
    int source = 0;
    float weight = 0;
};

// For each of `count` output pixels over [start, start + length), the source pixels it covers
// and the share of the output pixel each one takes (the shares add up to 1).
std::vector<std::vector<Tap>> AreaTaps(double start, double length, int count, int limit) {
    std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(count));
    const double step = length / count;
    for (int i = 0; i < count; ++i) {
        const double from = start + step * i;
        // The last output ends exactly at the frame's edge, free of the rounding in step * count.
        const double to = i + 1 == count ? start + length : start + step * (i + 1);
        const int first = std::clamp(static_cast<int>(std::floor(from)), 0, limit - 1);
        // The end is exclusive: to = 2.0 makes pixel 1 the last one. The clamps keep indices
        // within the picture if rounding pushes an edge just past it.
        const int last = std::clamp(static_cast<int>(std::ceil(to)) - 1, first, limit - 1);
        for (int s = first; s <= last; ++s) {
            const double overlap = std::min<double>(to, s + 1) - std::max<double>(from, s);
            if (overlap > 0) taps[i].push_back({s, static_cast<float>(overlap / (to - from))});
        }
    }
    return taps;
}

}  // namespace

FrameRect CentredFaceFrame(int width, int height) {
    // width : height = 4 : 5, as large as fits.
    const double byWidth = width * static_cast<double>(kFaceHeight) / kFaceWidth;
    // A 400 x 1000 picture is limited by its width and gives 400 x 500 at y = 250. A 1000 x 1000
    // one would need a height of 1250, so the height decides below: 800 x 1000 at x = 100.
    if (byWidth <= height) return {0, (height - byWidth) / 2.0, double(width), byWidth};
    const double byHeight = height * static_cast<double>(kFaceWidth) / kFaceHeight;
    return {(width - byHeight) / 2.0, 0, byHeight, double(height)};
}

std::optional<FrameRect> FrameInside(const FrameRect& frame, int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    FrameRect inside = frame;
    // The size is settled before the position, so that the upper bounds for x and y cannot fall
    // below 0, which std::clamp requires. In a picture 100 wide, a frame at x = 90 of width 30
    // keeps its width and moves to x = 70.
    inside.width = std::clamp(inside.width, 1.0, double(width));
    inside.height = std::clamp(inside.height, 1.0, double(height));
    inside.x = std::clamp(inside.x, 0.0, width - inside.width);
    inside.y = std::clamp(inside.y, 0.0, height - inside.height);
    return inside;
}

LinearImage AverageFrame(const ArgbPixelView& picture, const FrameRect& frame, int outWidth,
                         int outHeight) {
    LinearImage out{outWidth, outHeight,
                    std::vector<LinearRgb>(static_cast<std::size_t>(outWidth * outHeight))};
    const auto columns = AreaTaps(frame.x, frame.width, outWidth, picture.width);
    const auto rows = AreaTaps(frame.y, frame.height, outHeight, picture.height);
    std::vector<LinearRgb> rowSum(static_cast<std::size_t>(outWidth));
    for (int y = 0; y < outHeight; ++y) {
        std::fill(rowSum.begin(), rowSum.end(), LinearRgb{});
        for (const Tap& row : rows[y]) {
            for (int x = 0; x < outWidth; ++x) {
                LinearRgb sum{};
                for (const Tap& column : columns[x]) {
                    const LinearRgb colour = LinearFromArgb(picture.At(column.source, row.source));
                    sum.red += colour.red * column.weight;
                    sum.green += colour.green * column.weight;
                    sum.blue += colour.blue * column.weight;
                }
                // Each source row's weighted mean is added by the share of the output row it
                // covers; the sum is complete only after all of this row's taps.
                rowSum[x].red += sum.red * row.weight;
                rowSum[x].green += sum.green * row.weight;
                rowSum[x].blue += sum.blue * row.weight;
            }
        }
        std::copy(rowSum.begin(), rowSum.end(), out.pixels.begin() + y * outWidth);
    }
    return out;
}

LinearImage LinearFromPixels(const ArgbPixelView& picture) {
    LinearImage out{picture.width, picture.height, {}};
    out.pixels.reserve(static_cast<std::size_t>(picture.width * picture.height));
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            out.pixels.push_back(LinearFromArgb(picture.At(x, y)));
        }
    }
    return out;
}

}  // namespace marvkao
