// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace marvkao::demo {

// The face colours by index, as the palette shows them.
namespace colour {
inline constexpr std::uint8_t kBlack = 0;
inline constexpr std::uint8_t kDarkBlue = 1;
inline constexpr std::uint8_t kDarkRed = 2;
inline constexpr std::uint8_t kBrown = 3;
inline constexpr std::uint8_t kDarkGreen = 4;
inline constexpr std::uint8_t kGreyBlue = 5;
inline constexpr std::uint8_t kPeach = 6;
inline constexpr std::uint8_t kBeige = 7;
}  // namespace colour

enum class BackgroundStyle { Solid, VerticalStripes, Bands, Checks, Dots, Diagonal, Frame, Count };
enum class HairStyle { Short, Long, Spiky, Bald, Bun, Bowl, Mohawk, Hat, SideLock, Count };
enum class EyeStyle { Dots, Open, Happy, Sleepy, Wink, Surprised, Count };
enum class BrowStyle { Flat, Angry, Worried, Raised, Count };
enum class NoseStyle { Line, Nostrils, Big, Count };
enum class MouthStyle { Smile, Frown, Open, Flat, Grin, Small, Smirk, Count };
enum class ClothesStyle { Plain, VNeck, Collar, Stripes, Buttons, Armour, Scarf, Count };

// Everything that tells one demo face from another.
struct FaceLook {
    std::uint8_t skin = colour::kPeach;
    std::uint8_t shade = colour::kBrown;  // nose and lids, darker than the skin
    std::uint8_t hair = colour::kBlack;
    std::uint8_t clothes = colour::kDarkBlue;
    std::uint8_t trim = colour::kBeige;  // stripes, collars, scarf, hat band
    std::uint8_t background = colour::kGreyBlue;
    std::uint8_t pattern = colour::kDarkGreen;  // second background colour
    std::uint8_t eyes = colour::kBlack;
    std::uint8_t lips = colour::kDarkRed;
    std::uint8_t glassesFrame = colour::kBlack;
    BackgroundStyle backgroundStyle = BackgroundStyle::Solid;
    HairStyle hairStyle = HairStyle::Short;
    EyeStyle eyeStyle = EyeStyle::Open;
    BrowStyle browStyle = BrowStyle::Flat;
    NoseStyle noseStyle = NoseStyle::Line;
    MouthStyle mouthStyle = MouthStyle::Smile;
    ClothesStyle clothesStyle = ClothesStyle::Plain;
    int headRadiusX = 15;
    int headRadiusY = 19;
    bool glasses = false;
    bool beard = false;
    bool moustache = false;
    bool blush = false;
    bool earrings = false;
};

// The look of face `faceId` under `seed`; the same pair always gives the same look, and the
// colours of neighbouring parts (skin, hair, clothes, background) always differ.
FaceLook ChooseFaceLook(int faceId, std::uint32_t seed);

}  // namespace marvkao::demo
