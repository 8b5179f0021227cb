// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo/demo_faces.h"

#include <algorithm>
#include <string>

#include "demo/demo_canvas.h"
#include "demo/demo_look.h"

namespace marvkao::demo {

namespace {

// Builds a portrait by painting layers from back to front on one canvas. DrawDemoFace gets a
// FaceLook for the id and seed, then hands the same look to each layer function, and the id tag
// goes on last. The layers share no state but the pixels, so a later one simply covers an earlier
// one and reordering the calls changes the picture. Eyes, brows, mouth and shoulders sit at the
// fixed positions below, while the head outline, hair and hat follow the head radii in the look.
constexpr int kCentreX = 32;
constexpr int kHeadCentreY = 36;
constexpr int kEyeY = 36;
constexpr int kEyeOffsetX = 6;  // from the centre line to each eye
constexpr int kBrowY = 32;
constexpr int kMouthY = 47;
constexpr int kShoulderY = 60;

// The four head edges are inclusive: the head ellipse paints pixels in these very rows and
// columns, so a shape meant to lie outside starts one further out.
int HeadTop(const FaceLook& look) { return kHeadCentreY - look.headRadiusY; }
int HeadBottom(const FaceLook& look) { return kHeadCentreY + look.headRadiusY; }
int HeadLeft(const FaceLook& look) { return kCentreX - look.headRadiusX; }
int HeadRight(const FaceLook& look) { return kCentreX + look.headRadiusX; }

void DrawBackground(FaceCanvas& canvas, const FaceLook& look) {
    canvas.Fill(look.background);
    for (int y = 0; y < kFaceHeight; ++y) {
        for (int x = 0; x < kFaceWidth; ++x) {
            bool patterned = false;
            switch (look.backgroundStyle) {
                case BackgroundStyle::VerticalStripes:
                    // Integer division groups the columns in fours: 0 to 3 stay plain, 4 to 7 are
                    // patterned, and so on.
                    patterned = (x / 4) % 2 == 1;
                    break;
                case BackgroundStyle::Bands:
                    // Rows 36 to 43 paint every other pixel as a checkered transition, and from
                    // row 44 down the pattern colour is solid.
                    patterned = y >= 44 || (y >= 36 && (x + y) % 2 == 0);
                    break;
                case BackgroundStyle::Checks:
                    patterned = (x / 8 + y / 8) % 2 == 1;
                    break;
                case BackgroundStyle::Dots:
                    // One pixel in each 6 x 6 cell, starting at (2, 2).
                    patterned = x % 6 == 2 && y % 6 == 2;
                    break;
                case BackgroundStyle::Diagonal:
                    // x + y is constant along a diagonal, so this gives slanted stripes five
                    // pixels wide, measured along a row.
                    patterned = ((x + y) / 5) % 2 == 1;
                    break;
                case BackgroundStyle::Frame:
                    patterned = x < 2 || y < 2 || x >= kFaceWidth - 2 || y >= kFaceHeight - 2;
                    break;
                default:
                    break;
            }
            if (patterned) canvas.Plot(x, y, look.pattern);
        }
    }
}

// Hair that hangs behind the head and over the shoulders.
void DrawHairBehind(FaceCanvas& canvas, const FaceLook& look) {
    // Only long hair shows behind the head. It has to be painted before the body and head, which
    // then cover its middle.
    if (look.hairStyle != HairStyle::Long) return;
    // The dome stops at the head's centre row, where it is widest and spans the same columns as
    // the rectangle below, so the two join without a step.
    canvas.FillEllipseRows(kCentreX, kHeadCentreY, look.headRadiusX + 4, look.headRadiusY + 3,
                           HeadTop(look) - 3, kHeadCentreY, look.hair);
    canvas.FillRect(HeadLeft(look) - 4, kHeadCentreY, HeadRight(look) + 4, kShoulderY + 6,
                    look.hair);
}

// Half the body's width in row y, for rows from kShoulderY down. It is 14 in row 60 and grows by 3
// a row until row 66 reaches 32, which is columns 0 to 63 and so the full picture.
int ShoulderHalfWidth(int y) { return std::min(32, 14 + 3 * (y - kShoulderY)); }

void DrawClothesDetail(FaceCanvas& canvas, const FaceLook& look) {
    switch (look.clothesStyle) {
        case ClothesStyle::VNeck:
        case ClothesStyle::Collar:
            // Cuts a wedge of skin into the clothes. Multiplying before dividing lets the edges
            // close in gradually: row 0 covers columns 27 to 36, row 7 moves each side by 35 / 8 =
            // 4 and leaves only 31 and 32.
            for (int row = 0; row < 8; ++row) {
                canvas.HorizontalLine(kCentreX - 5 + row * 5 / 8, kCentreX + 4 - row * 5 / 8,
                                      kShoulderY + row, look.skin);
            }
            // A collar is the same neckline with two trim lines on each side, mirrored about the
            // boundary between columns 31 and 32.
            if (look.clothesStyle == ClothesStyle::Collar) {
                canvas.Line(kCentreX - 6, kShoulderY, kCentreX - 1, kShoulderY + 9, look.trim);
                canvas.Line(kCentreX - 9, kShoulderY + 1, kCentreX - 2, kShoulderY + 9, look.trim);
                canvas.Line(kCentreX + 5, kShoulderY, kCentreX, kShoulderY + 9, look.trim);
                canvas.Line(kCentreX + 8, kShoulderY + 1, kCentreX + 1, kShoulderY + 9, look.trim);
            }
            break;
        case ClothesStyle::Stripes:
            // Stripes start in rows 63, 67, 71, 75 and 79 and are two rows thick; the second row
            // of the last one is clipped by the canvas.
            for (int y = kShoulderY + 3; y < kFaceHeight; y += 4) {
                // The width of the upper row serves both rows. The shoulders never get narrower
                // further down, so the stripe stays on the clothes.
                const int halfWidth = ShoulderHalfWidth(y);
                canvas.HorizontalLine(kCentreX - halfWidth, kCentreX + halfWidth - 1, y, look.trim);
                canvas.HorizontalLine(kCentreX - halfWidth, kCentreX + halfWidth - 1, y + 1,
                                      look.trim);
            }
            break;
        case ClothesStyle::Buttons:
            canvas.VerticalLine(kCentreX - 1, kShoulderY + 2, kFaceHeight - 1, look.trim);
            // Puts 2 x 2 buttons beside the line, starting in rows 65, 70 and 75.
            for (int y = kShoulderY + 5; y < kFaceHeight; y += 5) {
                canvas.FillRect(kCentreX + 1, y, kCentreX + 2, y + 1, look.trim);
            }
            break;
        case ClothesStyle::Armour:
            // The offsets -22 and +21 put the centres in columns 10 and 53, equally far from the
            // two picture edges.
            canvas.FillEllipse(kCentreX - 22, kShoulderY + 8, 8, 5, colour::kGreyBlue);
            canvas.FillEllipse(kCentreX + 21, kShoulderY + 8, 8, 5, colour::kGreyBlue);
            for (int x = kCentreX - 12; x <= kCentreX + 12; x += 6) {
                canvas.Plot(x, kShoulderY + 12, colour::kBeige);
            }
            break;
        case ClothesStyle::Scarf:
            // Starts two rows above the shoulders to cover the foot of the neck; the second
            // rectangle is the end hanging down on one side.
            canvas.FillRect(kCentreX - 10, kShoulderY - 2, kCentreX + 9, kShoulderY + 3, look.trim);
            canvas.FillRect(kCentreX + 3, kShoulderY + 3, kCentreX + 7, kShoulderY + 13, look.trim);
            break;
        default:
            break;
    }
}

void DrawBody(FaceCanvas& canvas, const FaceLook& look) {
    // The right end is one less than the half width because the body has an even number of
    // columns, centred between 31 and 32.
    for (int y = kShoulderY; y < kFaceHeight; ++y) {
        const int halfWidth = ShoulderHalfWidth(y);
        canvas.HorizontalLine(kCentreX - halfWidth, kCentreX + halfWidth - 1, y, look.clothes);
    }
    // Neck, with a shadow under the chin.
    canvas.FillRect(kCentreX - 5, HeadBottom(look) - 4, kCentreX + 4, kShoulderY + 1, look.skin);
    // Sits one row below the head's last row, so the head painted later does not cover it.
    canvas.HorizontalLine(kCentreX - 5, kCentreX + 4, HeadBottom(look) + 1, look.shade);
    // Comes after the neck and clothes, since the details are drawn on top of both.
    DrawClothesDetail(canvas, look);
}

void DrawHead(FaceCanvas& canvas, const FaceLook& look) {
    for (int side : {-1, 1}) {
        const int earX = kCentreX + side * look.headRadiusX;
        // The ear is centred on the head's edge column. The head ellipse is painted after it and
        // hides the inner part, leaving the outer part visible.
        canvas.FillEllipse(earX, kEyeY + 2, 2, 4, look.skin);
        canvas.VerticalLine(earX + side, kEyeY + 1, kEyeY + 3, look.shade);
        if (look.earrings) canvas.FillRect(earX, kEyeY + 7, earX + side, kEyeY + 8, colour::kBeige);
    }
    canvas.FillEllipse(kCentreX, kHeadCentreY, look.headRadiusX, look.headRadiusY, look.skin);
}

// Paints hair over the skull as an ellipse two pixels larger than the head, cut off below the
// hairline row, which is itself still hair. The first row passed is the top row of that larger
// ellipse.
void DrawHairCap(FaceCanvas& canvas, const FaceLook& look, int hairline) {
    canvas.FillEllipseRows(kCentreX, kHeadCentreY, look.headRadiusX + 2, look.headRadiusY + 2,
                           HeadTop(look) - 2, hairline, look.hair);
}

void DrawSpikes(FaceCanvas& canvas, const FaceLook& look) {
    const int top = HeadTop(look);
    for (int spike = -2; spike <= 2; ++spike) {
        const int tipX = kCentreX + spike * 6;
        // Adding the distance from the middle lowers the outer tips: the centre spike starts at
        // top - 6, the outermost two at top - 4.
        const int tipY = top - 6 + (spike < 0 ? -spike : spike);
        // Each spike widens by a pixel on both sides every second row, up to 9 pixels. Tips are
        // only 6 apart, so the bases run together into one mass.
        for (int row = 0; row <= 8; ++row) {
            canvas.HorizontalLine(tipX - row / 2, tipX + row / 2, tipY + row, look.hair);
        }
    }
}

void DrawHat(FaceCanvas& canvas, const FaceLook& look) {
    const int top = HeadTop(look);
    const std::uint8_t hatColour = look.trim;
    // The crown comes first, because the band in the clothes colour is painted over it. The brim
    // then reaches five columns past the head on each side.
    canvas.FillRect(HeadLeft(look) + 1, top - 7, HeadRight(look) - 1, top + 6, hatColour);
    canvas.FillRect(HeadLeft(look) + 1, top + 3, HeadRight(look) - 1, top + 4, look.clothes);
    canvas.FillRect(HeadLeft(look) - 5, top + 6, HeadRight(look) + 5, top + 8, hatColour);
}

void DrawHairFront(FaceCanvas& canvas, const FaceLook& look) {
    const int top = HeadTop(look);
    // Halfway from the top of the head to its centre row, rounded up the head: a radius of 17
    // gives top 19 and hairline 27.
    const int hairline = top + look.headRadiusY / 2;
    switch (look.hairStyle) {
        case HairStyle::Short:
        case HairStyle::Long:
            DrawHairCap(canvas, look, hairline);
            break;
        case HairStyle::Spiky:
            // The cap has the same colour as the spikes and covers their lower rows, so they seem
            // to grow out of it. Its edge is two rows higher than for short hair.
            DrawSpikes(canvas, look);
            DrawHairCap(canvas, look, hairline - 2);
            break;
        case HairStyle::Bald:
            canvas.HorizontalLine(kCentreX - 8, kCentreX - 5, top + 3, colour::kBeige);
            canvas.HorizontalLine(kCentreX - 9, kCentreX - 7, top + 4, colour::kBeige);
            // A beige highlight would not show on beige skin, so a shade line replaces the upper
            // stroke there.
            if (look.skin == colour::kBeige) {
                canvas.HorizontalLine(kCentreX - 9, kCentreX - 5, top + 3, look.shade);
            }
            break;
        case HairStyle::Bun:
            // The bun reaches down to the head's top row and the cap starts two rows above it, so
            // they overlap with no gap.
            canvas.FillEllipse(kCentreX, top - 4, 6, 4, look.hair);
            DrawHairCap(canvas, look, hairline);
            break;
        case HairStyle::Bowl:
            // The fringe ends in a fixed row just above the brows instead of following the head's
            // height, and the side panels start in that same row.
            DrawHairCap(canvas, look, kBrowY - 2);
            canvas.FillRect(HeadLeft(look) - 2, kBrowY - 2, HeadLeft(look) + 2, kEyeY + 4,
                            look.hair);
            canvas.FillRect(HeadRight(look) - 2, kBrowY - 2, HeadRight(look) + 2, kEyeY + 4,
                            look.hair);
            break;
        case HairStyle::Mohawk:
            // No cap is drawn here, so the skin stays visible on both sides of the strip.
            canvas.FillRect(kCentreX - 3, top - 6, kCentreX + 2, hairline - 4, look.hair);
            break;
        case HairStyle::Hat:
            DrawHat(canvas, look);
            break;
        case HairStyle::SideLock:
            DrawHairCap(canvas, look, hairline);
            // Sweeps hair across one half of the forehead; the rectangle then carries it down the
            // left edge of the picture's face only.
            canvas.FillEllipse(kCentreX - 8, hairline, 8, 4, look.hair);
            canvas.FillRect(HeadLeft(look) - 2, hairline, HeadLeft(look) + 3, kEyeY + 8, look.hair);
            break;
        default:
            break;
    }
}

void DrawBrows(FaceCanvas& canvas, const FaceLook& look) {
    for (int side : {-1, 1}) {
        // side mirrors the brow about the centre line: the inner ends lie in columns 29 and 35,
        // the outer ends in 23 and 41.
        const int innerX = kCentreX + side * (kEyeOffsetX - 3);
        const int outerX = kCentreX + side * (kEyeOffsetX + 3);
        switch (look.browStyle) {
            case BrowStyle::Angry:
                // The inner end is three rows lower than the outer one, so the brows slope down to
                // the nose. The worried style swaps the two heights.
                canvas.Line(outerX, kBrowY - 2, innerX, kBrowY + 1, look.hair);
                break;
            case BrowStyle::Worried:
                canvas.Line(outerX, kBrowY + 1, innerX, kBrowY - 2, look.hair);
                break;
            case BrowStyle::Raised:
                canvas.Arc(kCentreX + side * kEyeOffsetX, kBrowY - 1, 3, 2, false, look.hair);
                break;
            default:
                // HorizontalLine paints nothing when its ends are reversed, and on the left side
                // the outer end has the smaller column, hence min and max.
                canvas.HorizontalLine(std::min(innerX, outerX), std::max(innerX, outerX), kBrowY,
                                      look.hair);
                break;
        }
    }
}

void DrawOpenEye(FaceCanvas& canvas, const FaceLook& look, int eyeX, int radiusY) {
    // The eye white needs a colour that differs from the skin, so beige skin gets grey-blue.
    const std::uint8_t white =
        look.skin == colour::kBeige ? colour::kGreyBlue : colour::kBeige;  // still shows
    canvas.FillEllipse(eyeX, kEyeY, 3, radiusY, white);
    // The iris is always three rows high. With radiusY 1 it fills the eye from top to bottom; with
    // 2, white remains above and below it, which gives the stare.
    canvas.FillRect(eyeX - 1, kEyeY - 1, eyeX, kEyeY + 1, look.eyes);
    canvas.HorizontalLine(eyeX - 3, eyeX + 3, kEyeY - radiusY - 1, look.shade);
}

void DrawEye(FaceCanvas& canvas, const FaceLook& look, EyeStyle style, int eyeX) {
    switch (style) {
        case EyeStyle::Dots:
            canvas.FillRect(eyeX - 1, kEyeY - 1, eyeX, kEyeY, look.eyes);
            break;
        case EyeStyle::Open:
            DrawOpenEye(canvas, look, eyeX, 1);
            break;
        case EyeStyle::Surprised:
            DrawOpenEye(canvas, look, eyeX, 2);
            break;
        case EyeStyle::Happy:
            // The rim lies above the given centre row, so starting from kEyeY + 1 puts the ends in
            // the eye row and the peak one row higher.
            canvas.Arc(eyeX, kEyeY + 1, 3, 2, false, look.eyes);
            break;
        case EyeStyle::Sleepy:
            canvas.HorizontalLine(eyeX - 3, eyeX + 3, kEyeY, look.eyes);
            canvas.HorizontalLine(eyeX - 2, eyeX + 2, kEyeY - 1, look.shade);
            break;
        // Wink also ends up here and would paint nothing; DrawEyes replaces it with a style for
        // each eye before calling.
        default:
            break;
    }
}

void DrawEyes(FaceCanvas& canvas, const FaceLook& look) {
    const bool wink = look.eyeStyle == EyeStyle::Wink;
    // A wink is an open eye on the left of the picture and a closed, happy one on the right.
    DrawEye(canvas, look, wink ? EyeStyle::Open : look.eyeStyle, kCentreX - kEyeOffsetX);
    DrawEye(canvas, look, wink ? EyeStyle::Happy : look.eyeStyle, kCentreX + kEyeOffsetX);
    if (!look.glasses) return;
    // Frames go over the finished eyes. The lenses span columns 21 to 31 and 33 to 43, so the
    // bridge has one free column to close, and the side bars run from the lenses to the head's
    // edges.
    for (int side : {-1, 1}) {
        canvas.StrokeEllipse(kCentreX + side * kEyeOffsetX, kEyeY, 5, 4, look.glassesFrame);
    }
    canvas.HorizontalLine(kCentreX - 1, kCentreX + 1, kEyeY - 1, look.glassesFrame);
    canvas.HorizontalLine(HeadLeft(look), kCentreX - kEyeOffsetX - 5, kEyeY - 1, look.glassesFrame);
    canvas.HorizontalLine(kCentreX + kEyeOffsetX + 5, HeadRight(look), kEyeY - 1,
                          look.glassesFrame);
}

void DrawNose(FaceCanvas& canvas, const FaceLook& look) {
    switch (look.noseStyle) {
        case NoseStyle::Nostrils:
            canvas.Plot(kCentreX - 2, kEyeY + 6, look.shade);
            canvas.Plot(kCentreX + 1, kEyeY + 6, look.shade);
            break;
        case NoseStyle::Big:
            canvas.Line(kCentreX, kEyeY + 1, kCentreX + 3, kEyeY + 6, look.shade);
            canvas.HorizontalLine(kCentreX - 2, kCentreX + 3, kEyeY + 7, look.shade);
            break;
        // Any other style gets the plain nose, so a face is never left without one.
        default:
            canvas.VerticalLine(kCentreX, kEyeY + 2, kEyeY + 6, look.shade);
            canvas.HorizontalLine(kCentreX - 1, kCentreX + 1, kEyeY + 7, look.shade);
            break;
    }
}

void DrawBeard(FaceCanvas& canvas, const FaceLook& look) {
    if (look.beard) {
        // One row taller than the head, so the beard also covers the chin's edge; starting at
        // kMouthY - 3 keeps it off the upper face.
        canvas.FillEllipseRows(kCentreX, kHeadCentreY, look.headRadiusX, look.headRadiusY + 1,
                               kMouthY - 3, HeadBottom(look) + 1, look.hair);
        // Clears a patch of skin for the mouth, which must therefore be painted after the beard.
        canvas.FillRect(kCentreX - 6, kMouthY - 1, kCentreX + 5, kMouthY + 2, look.skin);
    }
    // Independent of the beard. Its two rows end directly above the skin patch, so neither covers
    // the other.
    if (look.moustache) {
        canvas.FillRect(kCentreX - 5, kMouthY - 3, kCentreX + 4, kMouthY - 2, look.hair);
    }
}

void DrawMouth(FaceCanvas& canvas, const FaceLook& look) {
    switch (look.mouthStyle) {
        case MouthStyle::Frown:
            // The arc bends up from its centre row, so kMouthY + 2 puts it in rows 47 and 48, the
            // same rows the smile uses from kMouthY - 1.
            canvas.Arc(kCentreX, kMouthY + 2, 4, 2, false, look.lips);
            break;
        case MouthStyle::Open:
            canvas.FillEllipse(kCentreX, kMouthY + 1, 3, 2, colour::kBlack);
            canvas.HorizontalLine(kCentreX - 1, kCentreX + 1, kMouthY + 2, colour::kDarkRed);
            break;
        case MouthStyle::Flat:
            canvas.HorizontalLine(kCentreX - 4, kCentreX + 3, kMouthY, look.lips);
            break;
        case MouthStyle::Grin:
            canvas.FillRect(kCentreX - 5, kMouthY - 1, kCentreX + 4, kMouthY + 2, colour::kBlack);
            // The inner rectangle is one pixel smaller on each side, which leaves the black one as
            // a border around the teeth.
            canvas.FillRect(kCentreX - 4, kMouthY, kCentreX + 3, kMouthY + 1, colour::kBeige);
            canvas.VerticalLine(kCentreX - 1, kMouthY, kMouthY + 1, colour::kGreyBlue);
            break;
        case MouthStyle::Small:
            // With both radii 1 the outline is a 3 x 3 ring whose middle pixel keeps the colour
            // beneath.
            canvas.StrokeEllipse(kCentreX, kMouthY, 1, 1, look.lips);
            break;
        case MouthStyle::Smirk:
            canvas.Line(kCentreX - 4, kMouthY, kCentreX + 2, kMouthY, look.lips);
            // Only the right corner of the picture's mouth rises, by two rows.
            canvas.Line(kCentreX + 2, kMouthY, kCentreX + 4, kMouthY - 2, look.lips);
            break;
        default:
            canvas.Arc(kCentreX, kMouthY - 1, 5, 2, true, look.lips);
            break;
    }
}

void DrawCheeks(FaceCanvas& canvas, const FaceLook& look) {
    if (!look.blush) return;
    for (int side : {-1, 1}) {
        canvas.HorizontalLine(kCentreX + side * 9 - 1, kCentreX + side * 9 + 1, kEyeY + 5,
                              colour::kDarkRed);
    }
}

// 3 x 5 digits, one row of three bits per line, top row first.
constexpr std::uint16_t kDigitRows[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 2, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

// The face id (its magnitude) in light digits on a dark tag in the top left corner.
void DrawIdTag(FaceCanvas& canvas, int faceId) {
    // Widening before the negation keeps the smallest int from overflowing. Dropping the sign also
    // matters for the table lookup below, which accepts only the characters 0 to 9.
    const std::string digits =
        std::to_string(faceId < 0 ? -static_cast<long long>(faceId) : faceId);
    // Each digit takes three columns and a gap. FillRect includes its right corner, so two digits
    // give 9 and a tag over columns 0 to 9.
    const int width = static_cast<int>(digits.size()) * 4 + 1;
    canvas.FillRect(0, 0, width, 6, colour::kBlack);
    for (std::size_t index = 0; index < digits.size(); ++index) {
        const int left = 1 + static_cast<int>(index) * 4;
        const auto& rows = kDigitRows[digits[index] - '0'];
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 3; ++column) {
                // The highest of the three bits is the left column: 4 >> column tests 4, then 2,
                // then 1.
                if (rows[row] & (4 >> column)) {
                    canvas.Plot(left + column, 1 + row, colour::kBeige);
                }
            }
        }
    }
}

}  // namespace

IndexedFaceImage DrawDemoFace(int faceId, std::uint32_t seed) {
    const FaceLook look = ChooseFaceLook(faceId, seed);
    IndexedFaceImage pixels{};
    // The canvas only refers to pixels, so everything drawn through it is in the image returned at
    // the end.
    FaceCanvas canvas(pixels);
    DrawBackground(canvas, look);
    DrawHairBehind(canvas, look);
    DrawBody(canvas, look);
    DrawHead(canvas, look);
    // The beard follows the head, whose skin would cover it, and precedes the mouth, which needs
    // the patch it clears.
    DrawBeard(canvas, look);
    DrawHairFront(canvas, look);
    DrawBrows(canvas, look);
    DrawEyes(canvas, look);
    DrawNose(canvas, look);
    DrawCheeks(canvas, look);
    DrawMouth(canvas, look);
    // Last, so that no hair, hat or background can cover the digits.
    DrawIdTag(canvas, faceId);
    return pixels;
}

}  // namespace marvkao::demo
