// SPDX-License-Identifier: GPL-3.0-or-later
// Name bytes of the names list as text: code page 949, or UTF-8 for a list saved that way.

#include "imageio/face_name_text.h"

#include <gtest/gtest.h>

namespace marvkao {
namespace {

std::vector<std::string_view> FacesNamed(std::initializer_list<std::string_view> names) {
    return names;
}

TEST(FaceNameText, DecodesCodePage949WithMicrosoftsTable) {
    ASSERT_TRUE(Cp949DecodingAvailable());
    struct Case {
        std::string bytes;
        QString expected;
    };
    const Case cases[] = {
        {"\xB0\xA1", QStringLiteral("가")},
        {"\xC6\x52", QStringLiteral("힣")},  // extended Hangul: IBM's table fails here
        {"\xC8\xEB\xB5\xB9\xC0\xCC", QStringLiteral("흙돌이")},
        {"Kael_2", QStringLiteral("Kael_2")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeFaceName(c.bytes, NameEncoding::Cp949), c.expected) << c.bytes;
    }
}

TEST(FaceNameText, ChoosesUtf8OnlyWhenEveryNameIsValidUtf8) {
    EXPECT_EQ(DetectNameEncoding(FacesNamed({"\xEA\xB0\x80", "", "Marv"})), NameEncoding::Utf8);
    EXPECT_EQ(DetectNameEncoding(FacesNamed({"Marv", "Orin"})), NameEncoding::Utf8);
    EXPECT_EQ(DetectNameEncoding(FacesNamed({})), NameEncoding::Utf8);
    // C4 A1 alone is valid UTF-8 (U+0121) and a code page 949 syllable: the other name decides.
    EXPECT_EQ(DetectNameEncoding(FacesNamed({"\xC4\xA1", "\xB0\xA1"})), NameEncoding::Cp949);
    EXPECT_EQ(DecodeFaceName("\xEA\xB0\x80", NameEncoding::Utf8), QStringLiteral("가"));
}

TEST(FaceNameText, MarksACharacterCutOffAtTheEndInsteadOfDroppingIt) {
    // The names file is read in pieces of 79 bytes: a piece may end after a lead byte.
    const QString replacement(QChar::ReplacementCharacter);
    EXPECT_EQ(DecodeFaceName("A\xB0", NameEncoding::Cp949), "A" + replacement);
    EXPECT_EQ(DecodeFaceName("\xB0\xA1\xC6", NameEncoding::Cp949), "가" + replacement);
    EXPECT_EQ(DecodeFaceName("\xB0\xA1\xC6\x52", NameEncoding::Cp949), QStringLiteral("가힣"));
    // Cut UTF-8 is no valid UTF-8, and shows its loss too.
    EXPECT_EQ(DetectNameEncoding(FacesNamed({"\xEA\xB0\x80", "A\xEA\xB0"})), NameEncoding::Cp949);
    EXPECT_TRUE(DecodeFaceName("A\xEA\xB0", NameEncoding::Utf8).contains(replacement));
}

}  // namespace
}  // namespace marvkao
