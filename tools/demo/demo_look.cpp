// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo/demo_look.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "demo/demo_random.h"

namespace marvkao::demo {

namespace {

// Turns a face id and a seed into a FaceLook by drawing from a single DemoRandom stream.
// ChooseFaceLook passes that generator by reference through colours, shapes and extras, so each
// draw depends on how many came before it. Extras must come last, because it reads the skin and
// the hair style set by the earlier steps. Adding, removing or reordering a draw changes the later
// parts of a look for the same id and seed.
template <typename Style>
Style PickStyle(DemoRandom& random) {
    // Relies on Count standing last and the styles before it numbering from 0 without gaps:
    // NoseStyle has three, so the draw is 0 ... 2.
    return static_cast<Style>(random.Below(static_cast<int>(Style::Count)));
}

// One of `choices` that is none of `avoid`; the first choice when all are avoided.
std::uint8_t PickColour(DemoRandom& random, std::initializer_list<std::uint8_t> choices,
                        std::initializer_list<std::uint8_t> avoid) {
    std::vector<std::uint8_t> allowed;
    for (std::uint8_t choice : choices) {
        if (std::find(avoid.begin(), avoid.end(), choice) == avoid.end()) allowed.push_back(choice);
    }
    // Below needs a count above 0, so an empty list has to return before the draw.
    if (allowed.empty()) return *choices.begin();
    return allowed[static_cast<std::size_t>(random.Below(static_cast<int>(allowed.size())))];
}

std::uint8_t ShadeOfSkin(std::uint8_t skin) {
    switch (skin) {
        case colour::kBeige:
            return colour::kPeach;
        case colour::kBrown:
            return colour::kDarkRed;
        default:
            return colour::kBrown;
    }
}

void ChooseColours(DemoRandom& random, FaceLook& look) {
    using namespace colour;
    const int skinRoll = random.Below(100);
    // A roll of 0 ... 69 gives peach, 70 ... 84 beige and 85 ... 99 brown.
    look.skin = skinRoll < 70 ? kPeach : (skinRoll < 85 ? kBeige : kBrown);
    look.shade = ShadeOfSkin(look.skin);
    look.hair = PickColour(random, {kBlack, kBrown, kDarkRed, kGreyBlue, kBeige, kDarkBlue},
                           {look.skin, look.shade});
    look.clothes = PickColour(random, {kDarkBlue, kDarkRed, kDarkGreen, kGreyBlue, kBlack, kBrown},
                              {look.skin});
    look.trim = PickColour(random, {kBeige, kBlack, kDarkRed, kGreyBlue, kDarkBlue},
                           {look.clothes, look.skin});
    // Skin, hair and clothes must be set by now. At most three of the eight colours drop out here
    // and four for the pattern, so neither list runs empty.
    look.background =
        PickColour(random, {0, 1, 2, 3, 4, 5, 6, 7}, {look.skin, look.hair, look.clothes});
    look.pattern = PickColour(random, {0, 1, 2, 3, 4, 5, 6, 7},
                              {look.skin, look.hair, look.clothes, look.background});
    look.eyes = random.Chance(70) ? kBlack : kDarkBlue;
    look.lips = look.skin == kBrown ? kBlack : kDarkRed;
    look.glassesFrame = PickColour(random, {kBlack, kDarkBlue, kGreyBlue}, {look.hair});
}

void ChooseShapes(DemoRandom& random, FaceLook& look) {
    look.backgroundStyle = PickStyle<BackgroundStyle>(random);
    look.hairStyle = PickStyle<HairStyle>(random);
    look.eyeStyle = PickStyle<EyeStyle>(random);
    look.browStyle = PickStyle<BrowStyle>(random);
    look.noseStyle = PickStyle<NoseStyle>(random);
    look.mouthStyle = PickStyle<MouthStyle>(random);
    look.clothesStyle = PickStyle<ClothesStyle>(random);
    look.headRadiusX = 14 + random.Below(3);
    look.headRadiusY = 18 + random.Below(3);
}

void ChooseExtras(DemoRandom& random, FaceLook& look) {
    look.glasses = random.Chance(25);
    look.beard = random.Chance(15);
    // A beard skips the second draw altogether, which shifts the draws after it.
    look.moustache = !look.beard && random.Chance(15);
    look.blush = look.skin != colour::kBrown && random.Chance(25);
    look.earrings = look.hairStyle != HairStyle::Long && random.Chance(20);
}

}  // namespace

FaceLook ChooseFaceLook(int faceId, std::uint32_t seed) {
    DemoRandom random(seed, faceId);
    FaceLook look;
    ChooseColours(random, look);
    ChooseShapes(random, look);
    ChooseExtras(random, look);
    return look;
}

}  // namespace marvkao::demo
