// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo/photo_like_picture.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "demo/demo_random.h"

namespace marvkao::demo {
namespace {

// Paints a synthetic picture pixel by pixel: a gradient between four corner tones, then six soft
// discs, then an ellipse, then noise. Colours stay in floating point through all the mixing, and
// Packed rounds them once at the end. One DemoRandom serves the corners, the discs and then one
// noise value per pixel, so the row by row loop order is part of the result.
struct Colour {
    double red, green, blue;
};

Colour Mix(const Colour& a, const Colour& b, double t) {
    return {a.red + (b.red - a.red) * t, a.green + (b.green - a.green) * t,
            a.blue + (b.blue - a.blue) * t};
}

struct Disc {
    double x, y, radius;
    Colour colour;
};

// Tones a portrait photo holds: skin, hair, sky, leaves, cloth.
constexpr std::array<Colour, 8> kTones = {{{224, 172, 140},
                                           {120, 80, 56},
                                           {150, 190, 235},
                                           {60, 110, 50},
                                           {200, 60, 50},
                                           {30, 30, 40},
                                           {240, 235, 220},
                                           {170, 150, 110}}};

std::uint32_t Packed(const Colour& colour) {
    const auto channel = [](double value) {
        // The present tones run from 30 to 240, so noise keeps them within 18 ... 252. The clamp
        // matters once a tone nearer the ends is added: a negative value would spill into the
        // other channels.
        return static_cast<std::uint32_t>(std::clamp(std::lround(value), 0L, 255L));
    };
    return 0xFF000000u | (channel(colour.red) << 16) | (channel(colour.green) << 8) |
           channel(colour.blue);
}

}  // namespace

PhotoLikePicture MakePhotoLikePicture(int width, int height, std::uint32_t seed) {
    // The size goes into the generator too, so one seed gives unrelated tones and discs at
    // different sizes.
    DemoRandom random(seed, width * 7919 + height);
    const auto tone = [&random] { return kTones[std::size_t(random.Below(int(kTones.size())))]; };
    const Colour topLeft = tone(), topRight = tone(), bottomLeft = tone(), bottomRight = tone();
    std::vector<Disc> discs;
    for (int i = 0; i < 6; ++i) {
        // Braced initialisers run left to right, which fixes the order of these draws. The radius
        // is 0.05 to 0.249 of the shorter side.
        discs.push_back({random.Below(1000) / 1000.0 * width, random.Below(1000) / 1000.0 * height,
                         (0.05 + random.Below(200) / 1000.0) * std::min(width, height), tone()});
    }
    // A hard-edged figure: an upright ellipse (a head) in the middle.
    const Colour figure = kTones[0];
    PhotoLikePicture picture{width, height,
                             std::vector<std::uint32_t>(std::size_t(width) * height)};
    for (int y = 0; y < height; ++y) {
        // A picture of one row would divide by zero here; it takes the top tones instead.
        const double v = height > 1 ? double(y) / (height - 1) : 0;
        const Colour left = Mix(topLeft, bottomLeft, v);
        const Colour right = Mix(topRight, bottomRight, v);
        for (int x = 0; x < width; ++x) {
            const double u = width > 1 ? double(x) / (width - 1) : 0;
            Colour colour = Mix(left, right, u);
            for (const Disc& disc : discs) {
                const double distance = std::hypot(x - disc.x, y - disc.y) / disc.radius;
                // The weight falls from 1 at the centre to 0 at the rim, for example 0.75 at half
                // the radius. Later discs lie over earlier ones.
                if (distance < 1) colour = Mix(colour, disc.colour, 1 - distance * distance);
            }
            const double ex = (x - width / 2.0) / (width * 0.22);
            const double ey = (y - height / 2.0) / (height * 0.3);
            if (ex * ex + ey * ey < 1) colour = Mix(colour, figure, 0.85);
            // One value from -12 to 12 for all three channels, so noise changes brightness and not
            // hue.
            const double noise = random.Below(25) - 12;
            colour = {colour.red + noise, colour.green + noise, colour.blue + noise};
            picture.argb[std::size_t(y) * width + x] = Packed(colour);
        }
    }
    return picture;
}

}  // namespace marvkao::demo
