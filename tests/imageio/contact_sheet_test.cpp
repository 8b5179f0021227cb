// SPDX-License-Identifier: GPL-3.0-or-later
// All faces of a file on one picture, with ids and names.

#include "imageio/contact_sheet.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "imageio/imagemagick_pattern.h"
#include "picture/palette_mapping.h"
#include "support/temp_folder.h"

namespace marvkao {
namespace {

// Tile geometry at scale 1: a 4-pixel margin, the 64 x 80 face, then two caption lines.
constexpr int kTileWidth = 72;
// The 114 rows are 4 of margin, 80 of face, 2 of gap, two captions of 12 and 4 at the bottom; the
// caption areas tested below start at y 86 and y 98.
constexpr int kTileHeight = 114;

// Face n (from 1) is filled with colour n mod 8 and has a pattern pixel or two of its own.
std::vector<SheetTile> MakeFaces(int count, const std::string& name = "") {
    std::vector<SheetTile> faces;
    for (int id = 1; id <= count; ++id) {
        SheetTile face{id, {}, name};
        face.picture.fill(static_cast<std::uint8_t>(id % 8));
        // 3 is no multiple of 8, so this pixel differs from the fill in every face and marks where
        // the face begins: face 16 is filled with 0 and has 19 mod 8 = 3 here.
        face.picture[0] = static_cast<std::uint8_t>((id + 3) % 8);  // top left
        faces.push_back(face);
    }
    return faces;
}

QRgb FaceColour(int index) { return FacePaletteArgb()[static_cast<std::size_t>(index)]; }

// Looks for text in a caption area. QRect's bottom and right are the last pixels inside it, hence
// <= in both loops; the area must lie within the image.
bool HasDarkPixel(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) return true;
        }
    }
    return false;
}

TEST(ContactSheet, PutsFifteenFacesARowScaledByWholePixels) {
    const std::vector<SheetTile> faces = MakeFaces(17);
    for (int scale : {1, 3}) {
        ContactSheetOptions options;
        options.scale = scale;
        const auto sheet = RenderContactSheet(TilesOf(faces), options);
        ASSERT_TRUE(sheet.ok()) << "scale " << scale;
        const QImage& image = sheet.value();
        ASSERT_EQ(image.size(), QSize(15 * kTileWidth * scale, 2 * kTileHeight * scale));

        // Face 16 is the first of the second row; its top left face pixel is colour 19 mod 8.
        const QPoint face16(4 * scale, (kTileHeight + 4) * scale);
        EXPECT_EQ(image.pixel(face16), FaceColour(3));
        // At scale 3 a face pixel is a 3 x 3 block: offset (2, 2) is still colour 3 and (3, 0) is
        // already the fill, so smoothing between pixels would fail here.
        EXPECT_EQ(image.pixel(face16 + QPoint(scale - 1, scale - 1)), FaceColour(3));
        EXPECT_EQ(image.pixel(face16 + QPoint(scale, 0)), FaceColour(0));  // 16 mod 8
        // Face 15 ends the first row.
        const QPoint face15(14 * kTileWidth * scale + 4 * scale, 4 * scale);
        EXPECT_EQ(image.pixel(face15 + QPoint(63 * scale, 79 * scale)), FaceColour(7));
        // Beyond face 17 the sheet stays white.
        EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), qRgb(255, 255, 255));
    }
}

TEST(ContactSheet, WritesTheIdAndTheDecodedNameUnderEachFace) {
    const auto named = RenderContactSheet(TilesOf(MakeFaces(2, "\xC6\x52\xB5\xB9")), {});  // 힣돌
    const auto unnamed = RenderContactSheet(TilesOf(MakeFaces(2)), {});
    ASSERT_TRUE(named.ok());
    ASSERT_TRUE(unnamed.ok());
    // Both areas lie in the first tile below its face, which ends at y 83, so a dark face pixel
    // cannot be taken for text.
    const QRect idLine(4, 86, 64, 12);
    const QRect nameLine(4, 98, 64, 12);
    EXPECT_TRUE(HasDarkPixel(named.value(), idLine));
    EXPECT_TRUE(HasDarkPixel(unnamed.value(), idLine));
    EXPECT_TRUE(HasDarkPixel(named.value(), nameLine));
    EXPECT_FALSE(HasDarkPixel(unnamed.value(), nameLine));
}

TEST(ContactSheet, RefusesWhatCannotBeDrawn) {
    struct Case {
        int faceCount;
        ContactSheetOptions options;
        ContactSheetProblem expected;
    };
    // The BadOptions cases have one bad value each. The last case uses the largest permitted
    // scale, so its 3000 faces, 200 rows of them, cause the refusal and not the options.
    const Case cases[] = {
        {0, {}, ContactSheetProblem::NoFaces},
        {3, {0, 15}, ContactSheetProblem::BadOptions},
        {3, {kMaxContactSheetScale + 1, 15}, ContactSheetProblem::BadOptions},
        {3, {1, 0}, ContactSheetProblem::BadOptions},
        {3000, {kMaxContactSheetScale, 15}, ContactSheetProblem::TooLarge},
    };
    for (const Case& c : cases) {
        const auto sheet = RenderContactSheet(TilesOf(MakeFaces(c.faceCount)), c.options);
        ASSERT_FALSE(sheet.ok()) << c.faceCount << " faces, scale " << c.options.scale;
        EXPECT_EQ(sheet.error().problem, c.expected) << c.faceCount << " faces";
    }
}

TEST(ContactSheet, ReadsEachTileAsItIsDrawnAndStopsAtOneThatCannotBeRead) {
    const std::vector<SheetTile> faces = MakeFaces(40);
    std::vector<std::size_t> asked;
    // Makes a tile source that records each index asked for and fails at one. `asked` and `faces`
    // are held by reference and must outlive it; `unreadable` is copied, since the parameter is
    // gone when the callback runs. With faces.size() no index from 0 to 39 fails.
    const auto failingAt = [&](std::size_t unreadable) {
        return SheetTiles{faces.size(), [&asked, &faces, unreadable](std::size_t i, SheetTile& t) {
                              asked.push_back(i);
                              t = faces[i];
                              return i != unreadable;
                          }};
    };
    const auto sheet = RenderContactSheet(failingAt(faces.size()), {});
    ASSERT_TRUE(sheet.ok());
    EXPECT_EQ(asked.size(), faces.size());  // each tile once, in order
    EXPECT_TRUE(std::is_sorted(asked.begin(), asked.end()));

    asked.clear();
    const auto broken = RenderContactSheet(failingAt(17), {});
    ASSERT_FALSE(broken.ok());
    EXPECT_EQ(broken.error().problem, ContactSheetProblem::CannotRead);
    // The detail is the index counted from 0, not the id: index 17 holds face 18.
    EXPECT_EQ(broken.error().detail, QStringLiteral("17"));
    EXPECT_EQ(asked.back(), 17u);  // nothing after it

    // Too large for one sheet: refused before any tile is read.
    asked.clear();
    ContactSheetOptions large;
    large.scale = 8;
    // The count says 100000 but the callback has just 40 faces to give, so the decision must come
    // from the count and the options alone: 6667 rows of 912 pixels at scale 8.
    const auto tooLarge = RenderContactSheet({100000, failingAt(faces.size()).read}, large);
    ASSERT_FALSE(tooLarge.ok());
    EXPECT_EQ(tooLarge.error().problem, ContactSheetProblem::TooLarge);
    EXPECT_TRUE(asked.empty());
}

TEST(ContactSheet, SavesThePictureItRenders) {
    test::TempFolder folder;
    const std::vector<SheetTile> faces = MakeFaces(4, "Orin");
    const std::string path = folder.file("sheet.png");
    ASSERT_TRUE(SaveContactSheet(TilesOf(faces), {}, path).ok());
    const QImage saved(QString::fromStdString(path));
    const auto rendered = RenderContactSheet(TilesOf(faces), {});
    ASSERT_TRUE(rendered.ok());
    // QImage's comparison also takes the format into account, so the picture read from the file is
    // brought to RGB32 first.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), rendered.value());

    const auto noFolder = SaveContactSheet(TilesOf(faces), {}, folder.file("missing/sheet.png"));
    ASSERT_FALSE(noFolder.ok());
    EXPECT_EQ(noFolder.error().problem, ContactSheetProblem::CannotWrite);
}

}  // namespace
}  // namespace marvkao
