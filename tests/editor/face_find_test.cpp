// SPDX-License-Identifier: GPL-3.0-or-later
// Finding faces by what is typed into the find field (and given to `marvkao find`): ids, ranges,
// parts of names, Hangul initials; and stepping through what was found, round at either end.

#include "editor/face_find.h"

#include <gtest/gtest.h>

#include <QString>
#include <map>
#include <vector>

namespace marvkao {
namespace {

// 12 faces; 11 and 12 have no name.
const std::map<int, QString> kNames = {
    {1, QStringLiteral("김철수")},  {2, QStringLiteral("Kael")},     {3, QStringLiteral("박철수")},
    {4, QStringLiteral("KAELAN")},  {5, QStringLiteral("철수아빠")}, {6, QStringLiteral("힣돌이")},
    {7, QStringLiteral("Guard_2")}, {8, QStringLiteral("까치")},     {9, QStringLiteral("가치")},
    {10, QStringLiteral("ㄱㅊ")},
};
// Two more than there are names, so faces 11 and 12 can be found by number but not by name.
constexpr int kFaceCount = 12;

// Handed to FindFaces as its source of names. A face without a name gives an empty string, so the
// search has to cope with that for 11 and 12.
QString NameOf(int id) {
    const auto found = kNames.find(id);
    return found == kNames.end() ? QString() : found->second;
}

struct FindCase {
    const char* what;
    QString text;
    std::vector<int> expected;
};

// A number alone is an id, and one too big for 64 bits finds nothing instead of wrapping round to
// a real face. Ranges are cut to the faces there are (11-40 gives 11 and 12) and come out
// ascending even if typed backwards. For initials, each syllable is reduced to its first
// consonant: 김철수 is ㄱㅊㅅ and 까치 is ㄲㅊ, so ㄱㅊ finds 가치 but not 까치, and also face 10, whose name is
// those two letters.
const FindCase kCases[] = {
    {"an id", QStringLiteral("7"), {7}},
    {"an id with blanks and a leading zero", QStringLiteral("  07 "), {7}},
    {"an id past the last face", QStringLiteral("13"), {}},
    {"id 0", QStringLiteral("0"), {}},
    {"a huge id", QStringLiteral("99999999999999999999"), {}},
    {"a range", QStringLiteral("3-5"), {3, 4, 5}},
    {"a range with blanks", QStringLiteral("3 - 5"), {3, 4, 5}},
    {"a range backwards", QStringLiteral("5-3"), {3, 4, 5}},
    {"a range past the end", QStringLiteral("11-40"), {11, 12}},
    {"a name part", QStringLiteral("철수"), {1, 3, 5}},
    {"Latin in any case", QStringLiteral("kael"), {2, 4}},
    {"Latin, upper case typed", QStringLiteral("AELA"), {4}},
    {"signs and digits inside a name", QStringLiteral("d_2"), {7}},
    {"initials in order", QStringLiteral("ㄱㅊㅅ"), {1}},
    {"initials anywhere in the name", QStringLiteral("ㅊㅅ"), {1, 3, 5}},
    {"initials of extended Hangul", QStringLiteral("ㅎㄷ"), {6}},
    {"a double consonant is its own", QStringLiteral("ㄲㅊ"), {8}},
    {"a single consonant is not the double one; jamo in a name match too",
     QStringLiteral("ㄱㅊ"),
     {1, 9, 10}},
    {"initials out of order", QStringLiteral("ㅅㅊ"), {}},
    {"no name holds it", QStringLiteral("Orin"), {}},
    {"empty", QStringLiteral("   "), {}},
    {"a minus alone is a name part", QStringLiteral("-"), {}},
};

TEST(FaceFind, FindsByIdRangeNameAndInitials) {
    for (const FindCase& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FindFaces(c.text, kFaceCount, NameOf), c.expected);
    }
    // The face count decides, not the names: NameOf knows a face 1, but with 0 faces it is not
    // found.
    EXPECT_TRUE(FindFaces(QStringLiteral("1"), 0, NameOf).empty());
}

TEST(FaceFind, StepsRoundAtEitherEnd) {
    struct StepCase {
        const char* what;
        std::vector<bool> forward;  // the steps taken
        std::vector<int> ids;       // the face landed on after each
        QString status;             // after the last step
    };
    // The first step forward lands on the first face and the first step back on the last. Back
    // twice goes to 9 and then 5, the second of three, hence "2 / 3".
    const StepCase cases[] = {
        {"forward from the first", {true, true, true, true}, {3, 5, 9, 3}, "1 / 3"},
        {"back first lands on the last", {false, false}, {9, 5}, "2 / 3"},
        {"forward then back round the start", {true, false}, {3, 9}, "3 / 3"},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Step moves a position kept inside the object, so each case starts with a new one.
        FoundFaces found({3, 5, 9});
        // Before the first step there is a count but no position. The text passed in is used only
        // when nothing was found.
        EXPECT_EQ(found.StatusText(QStringLiteral("none")), QStringLiteral("- / 3"));
        std::vector<int> landed;
        for (const bool forward : c.forward) landed.push_back(found.Step(forward));
        EXPECT_EQ(landed, c.ids);
        EXPECT_EQ(found.StatusText(QStringLiteral("none")), c.status);
    }
    FoundFaces none;
    // With nothing to step through, -1 comes back, which is no face id.
    EXPECT_EQ(none.Step(true), -1);
    EXPECT_EQ(none.StatusText(QStringLiteral("none")), QStringLiteral("none"));
    EXPECT_TRUE(FoundFaces({3, 5}).Contains(5));
    EXPECT_FALSE(FoundFaces({3, 5}).Contains(4));
}

}  // namespace
}  // namespace marvkao
