// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/face_dithering.h"

#include <algorithm>
#include <array>
#include <limits>

#include "picture/palette_mapping.h"

namespace marvkao {
namespace {

// Turns a linear-light picture into one palette index per pixel. DitherToPalette picks one of two
// loops: DiffuseError, which passes each pixel's colour error on to pixels not yet visited, or
// OrderedDither, which shifts colours by a repeating threshold matrix and also serves as the plain
// undithered match. Both loops get their indices from NearestPaletteColour, which rounds to 8-bit
// sRGB and either compares bytes directly or consults the memo shared through the palette before
// searching by Lab distance. The palette comes first, from MakeMatchPalette or FaceMatchPalette,
// and diffusion needs at least one colour in it.
struct KernelTap {
    int dx = 0;
    int dy = 0;
    float share = 0;
};

// The error diffusion kernels, for a row walked left to right (mirrored on rows walked back).
const std::vector<KernelTap>& Kernel(Dithering dithering) {
    static const std::vector<KernelTap> kFloydSteinberg = {
        {1, 0, 7 / 16.f}, {-1, 1, 3 / 16.f}, {0, 1, 5 / 16.f}, {1, 1, 1 / 16.f}};
    static const std::vector<KernelTap> kAtkinson = {{1, 0, 1 / 8.f},  {2, 0, 1 / 8.f},
                                                     {-1, 1, 1 / 8.f}, {0, 1, 1 / 8.f},
                                                     {1, 1, 1 / 8.f},  {0, 2, 1 / 8.f}};
    static const std::vector<KernelTap> kJjn = {
        {1, 0, 7 / 48.f},  {2, 0, 5 / 48.f}, {-2, 1, 3 / 48.f}, {-1, 1, 5 / 48.f},
        {0, 1, 7 / 48.f},  {1, 1, 5 / 48.f}, {2, 1, 3 / 48.f},  {-2, 2, 1 / 48.f},
        {-1, 2, 3 / 48.f}, {0, 2, 5 / 48.f}, {1, 2, 3 / 48.f},  {2, 2, 1 / 48.f}};
    switch (dithering) {
        case Dithering::Atkinson:
            return kAtkinson;
        case Dithering::Jjn:
            return kJjn;
        default:
            return kFloydSteinberg;
    }
}

// The Bayer threshold matrix of side `size` (a power of two): values 0 ... size * size - 1.
std::vector<int> BayerMatrix(int size) {
    std::vector<int> matrix = {0};
    for (int side = 1; side < size; side *= 2) {
        std::vector<int> larger(static_cast<std::size_t>(4 * side * side));
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const int value = 4 * matrix[static_cast<std::size_t>(y * side + x)];
                const int wide = 2 * side;
                larger[static_cast<std::size_t>(y * wide + x)] = value;
                larger[static_cast<std::size_t>(y * wide + x + side)] = value + 2;
                larger[static_cast<std::size_t>((y + side) * wide + x)] = value + 3;
                larger[static_cast<std::size_t>((y + side) * wide + x + side)] = value + 1;
            }
        }
        matrix = std::move(larger);
    }
    return matrix;
}

LinearRgb Clamped(const LinearRgb& colour) {
    return {std::clamp(colour.red, 0.0f, 1.0f), std::clamp(colour.green, 0.0f, 1.0f),
            std::clamp(colour.blue, 0.0f, 1.0f)};
}

// Declared ahead because NearestPaletteColour calls it and stands before its definition in the
// reopened unnamed namespace.
std::uint8_t NearestByLab(const LabColour& lab, const MatchPalette& palette, ColourMatch match);

std::uint8_t NearestByRgb(int red, int green, int blue, const MatchPalette& palette) {
    std::uint8_t nearest = 0;
    // The largest possible distance is 3 * 255 * 255 = 195075, so int is wide enough and the first
    // colour is always taken. The strict comparison below then keeps the earlier of two equally
    // near colours.
    int nearestDistance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < palette.argb.size(); ++i) {
        const int dr = red - static_cast<int>((palette.argb[i] >> 16) & 0xFF);
        const int dg = green - static_cast<int>((palette.argb[i] >> 8) & 0xFF);
        const int db = blue - static_cast<int>(palette.argb[i] & 0xFF);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < nearestDistance) {
            nearest = static_cast<std::uint8_t>(i);
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::vector<std::uint8_t> DiffuseError(const LinearImage& picture, const MatchPalette& palette,
                                       ColourMatch match, Dithering dithering, float strength) {
    const auto& kernel = Kernel(dithering);
    std::vector<std::uint8_t> indices(picture.pixels.size());
    // Error received so far, per pixel, starting at zero. It is kept apart from the picture, which
    // stays unchanged.
    LinearImage error{picture.width, picture.height, std::vector<LinearRgb>(picture.pixels.size())};
    for (int y = 0; y < picture.height; ++y) {
        // Odd rows run right to left, and the taps are mirrored with them; without the mirroring,
        // error would land on pixels of the row that are already matched.
        const bool backwards = y % 2 == 1;
        for (int step = 0; step < picture.width; ++step) {
            const int x = backwards ? picture.width - 1 - step : step;
            const LinearRgb& own = picture.At(x, y);
            const LinearRgb& carried = error.At(x, y);
            const LinearRgb wanted = Clamped(
                {own.red + carried.red, own.green + carried.green, own.blue + carried.blue});
            const std::uint8_t chosen = NearestPaletteColour(wanted, palette, match);
            indices[static_cast<std::size_t>(y * picture.width + x)] = chosen;
            const LinearRgb& got = palette.linear[chosen];
            // Measured from the clamped, unrounded colour, although matching rounds to 8 bits, so
            // the rounding difference is carried on too. With wanted 0.6, got 1.0 and strength
            // 0.5, left is -0.2, and the next pixel under Floyd-Steinberg receives -0.2 * 7/16 =
            // -0.0875.
            const LinearRgb left{(wanted.red - got.red) * strength,
                                 (wanted.green - got.green) * strength,
                                 (wanted.blue - got.blue) * strength};
            for (const KernelTap& tap : kernel) {
                const int tx = x + (backwards ? -tap.dx : tap.dx);
                const int ty = y + tap.dy;
                // Shares that fall outside the picture are lost, not handed to other neighbours.
                // ty needs no lower check because dy is never negative.
                if (tx < 0 || tx >= picture.width || ty >= picture.height) continue;
                LinearRgb& target = error.At(tx, ty);
                target.red += left.red * tap.share;
                target.green += left.green * tap.share;
                target.blue += left.blue * tap.share;
            }
        }
    }
    return indices;
}

// Adds the offset on the 0 ... 1 sRGB scale and converts back to linear light. The sum may leave 0
// ... 1 and is not clamped here.
float OffsetChannel(float linear, float offset) {
    return LinearFromSrgbUnit(LinearToSrgb(linear) / 255.0f + offset);
}

std::vector<std::uint8_t> OrderedDither(const LinearImage& picture, const MatchPalette& palette,
                                        ColourMatch match, int side, float strength) {
    const std::vector<int> matrix = BayerMatrix(side);
    const float cells = static_cast<float>(side * side);
    std::vector<std::uint8_t> indices(picture.pixels.size());
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const int cell = matrix[static_cast<std::size_t>((y % side) * side + x % side)];
            // Adding 0.5 centres the thresholds around zero, so the matrix as a whole does not
            // brighten or darken. For side 4 at full strength, cell 0 gives (0.5/16 - 0.5) * 0.25
            // = -0.117 and cell 15 gives +0.117. Side 1 gives exactly 0.
            const float offset = ((cell + 0.5f) / cells - 0.5f) * 0.25f * strength;
            const LinearRgb& own = picture.At(x, y);
            const LinearRgb shifted{OffsetChannel(own.red, offset),
                                    OffsetChannel(own.green, offset),
                                    OffsetChannel(own.blue, offset)};
            // A zero offset uses the pixel's own colour, so undithered matching is not affected by
            // rounding in the trip to sRGB and back.
            indices[static_cast<std::size_t>(y * picture.width + x)] =
                NearestPaletteColour(offset == 0 ? own : shifted, palette, match);
        }
    }
    return indices;
}

}  // namespace

// Fills the three vectors in step, so one index means the same colour in each. Copies of a palette
// share its memo; changing the colours of a palette already used for matching would leave old
// answers in it.
MatchPalette MakeMatchPalette(std::span<const std::uint32_t> argbColours) {
    MatchPalette palette;
    for (const std::uint32_t argb : argbColours) {
        palette.argb.push_back(argb);
        palette.linear.push_back(LinearFromArgb(argb));
        palette.lab.push_back(LabFromLinear(palette.linear.back()));
    }
    return palette;
}

const MatchPalette& FaceMatchPalette() {
    // Built once, on the first call, and kept for the whole run, so its memo keeps serving later
    // pictures.
    static const MatchPalette palette = [] {
        const auto colours = FacePaletteArgb();
        return MakeMatchPalette(colours);
    }();
    return palette;
}

std::uint8_t NearestPaletteColour(const LinearRgb& colour, const MatchPalette& palette,
                                  ColourMatch match) {
    const int red = SrgbByte(colour.red);
    const int green = SrgbByte(colour.green);
    const int blue = SrgbByte(colour.blue);
    if (match == ColourMatch::Rgb) return NearestByRgb(red, green, blue, palette);
    NearestColourMemo& memo = *palette.memo;
    const int measure = match == ColourMatch::Lab ? 0 : 1;
    // Threads arriving together wait for a single allocation. make_unique value-initialises the
    // array, so every entry starts at 0, the mark for not yet known.
    std::call_once(memo.made[measure], [&memo, measure] {
        memo.table[measure] = std::make_unique<std::atomic<std::uint8_t>[]>(1u << 24);
    });
    // The three bytes form the table index: red 1, green 2, blue 3 is entry 65536 + 512 + 3 =
    // 66051.
    std::atomic<std::uint8_t>& known =
        memo.table[measure][std::size_t(red) << 16 | std::size_t(green) << 8 | std::size_t(blue)];
    // Relaxed order is enough because the byte is the whole message. Two threads that miss
    // together both search and store the same value.
    if (const std::uint8_t found = known.load(std::memory_order_relaxed); found != 0) {
        return std::uint8_t(found - 1);
    }
    // Searches with the rounded bytes, not with `colour`: all colours that share an entry must
    // give the same answer, or the result would depend on which one was asked for first.
    const std::uint8_t nearest = NearestByLab(
        LabFromLinear({SrgbToLinear(std::uint8_t(red)), SrgbToLinear(std::uint8_t(green)),
                       SrgbToLinear(std::uint8_t(blue))}),
        palette, match);
    known.store(std::uint8_t(nearest + 1), std::memory_order_relaxed);
    return nearest;
}

namespace {

std::uint8_t NearestByLab(const LabColour& lab, const MatchPalette& palette, ColourMatch match) {
    std::uint8_t nearest = 0;
    double nearestDistance = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < palette.lab.size(); ++i) {
        const double distance = match == ColourMatch::Lab ? DeltaE76(lab, palette.lab[i])
                                                          : DeltaE2000(lab, palette.lab[i]);
        if (distance < nearestDistance) {
            nearest = static_cast<std::uint8_t>(i);
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace

std::vector<std::uint8_t> DitherToPalette(const LinearImage& picture, const MatchPalette& palette,
                                          ColourMatch match, Dithering dithering,
                                          int strengthPercent) {
    // Clamped as an integer first, so 150 gives 1.0 and -5 gives 0.
    const float strength = std::clamp(strengthPercent, 0, 100) / 100.0f;
    switch (dithering) {
        case Dithering::None:
            // Side 1 makes every offset zero, which leaves plain nearest-colour matching.
            return OrderedDither(picture, palette, match, 1, 0.0f);
        case Dithering::Bayer4:
            return OrderedDither(picture, palette, match, 4, strength);
        case Dithering::Bayer8:
            return OrderedDither(picture, palette, match, 8, strength);
        case Dithering::Atkinson:
        case Dithering::FloydSteinberg:
        case Dithering::Jjn:
            return DiffuseError(picture, palette, match, dithering, strength);
    }
    // Reached only by a value outside the enumerators, which is treated like None.
    return OrderedDither(picture, palette, match, 1, 0.0f);
}

}  // namespace marvkao
