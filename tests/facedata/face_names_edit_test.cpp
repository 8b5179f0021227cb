// SPDX-License-Identifier: GPL-3.0-or-later
// Changing one name of a names list as bytes: only the line of that face changes (or one line is
// added), every other byte stays, and the reader reads back every name written.

#include "facedata/face_names_edit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>

#include "facedata/face_names.h"

namespace marvkao {
namespace {

// 가람 and 힣돌 (extended Hangul: the trail byte 0x52 is the letter 'R') in code page 949.
const std::string kGaram = "\xB0\xA1\xB6\xF7";
// Both names must stay above kSetCases: objects at namespace scope in one file are initialised
// from top to bottom, and the table copies them while it is built.
const std::string kHihdol = "\xC6\x52\xB5\xB9";

struct SetCase {
    const char* what;
    std::string list;
    std::int32_t id;
    std::string name;
    // The whole list after the change, not only the line changed, so a stray byte anywhere else
    // fails the case.
    std::string expected;
};

// The long rows rest on the reader's pieces of at most 79 bytes. After 79 times 'x', " Late=4" is
// a piece of its own and names face 4; that line stays as it is, and the "New=4" added at the end
// wins because it comes later. The longest name counts 75 + 1 for "=" + 1 for the id + 2 for CR LF
// = 79 bytes.
const SetCase kSetCases[] = {
    {"Hangul over a Latin name, CR LF kept", "Orin=1\r\nKael=2\r\n", 2, kGaram,
     "Orin=1\r\n" + kGaram + "=2\r\n"},
    {"Latin over a Hangul name, LF kept", kGaram + "=1\nKael=2\n", 1, "Nox", "Nox=1\nKael=2\n"},
    {"extended Hangul whose trail byte is a letter", "a=1\n", 1, kHihdol, kHihdol + "=1\n"},
    {"a face without a line: added at the end with the list's line end", "Orin=1\r\n", 5, "Iris",
     "Orin=1\r\nIris=5\r\n"},
    {"an LF list gets an LF line", "Orin=1\n", 5, "Iris", "Orin=1\nIris=5\n"},
    {"no final line end: the last line gets one before the new line", "Orin=1\r\nKael=2", 5, "Iris",
     "Orin=1\r\nKael=2\r\nIris=5\r\n"},
    {"no final line end on the line changed: still none", "Orin=1\r\nKael=2", 2, "Brom",
     "Orin=1\r\nBrom=2"},
    {"an empty list: one CR LF line", "", 3, "Sera", "Sera=3\r\n"},
    {"a list without any line end: CR LF", "Orin=1", 3, "Sera", "Orin=1\r\nSera=3\r\n"},
    {"duplicate ids: only the last line, which wins, changes", "A=7\r\nB=7\r\nC=8\r\n", 7, "Z",
     "A=7\r\nZ=7\r\nC=8\r\n"},
    {"the line's own layout and other lines' oddities stay",
     "  x  =  1 junk\r\n# comment\r\n\r\nname 2\nB = 7 tail\r\n", 7, "Q",
     "  x  =  1 junk\r\n# comment\r\n\r\nname 2\nQ=7\r\n"},
    {"mixed line ends: the changed line keeps its own", "A=1\nB=2\r\nC=3\n", 2, "D",
     "A=1\nD=2\r\nC=3\n"},
    {"the same name: nothing changes", "A=1\r\nB=2", 2, "B", "A=1\r\nB=2"},
    {"a long line naming the face in its second piece stays; a new line wins",
     std::string(79, 'x') + " Late=4\nA=1\n", 4, "New",
     std::string(79, 'x') + " Late=4\nA=1\nNew=4\n"},
    {"a line longer than 79 bytes naming the face in its first piece stays",
     "Old=4" + std::string(80, ' ') + "B=5\n", 4, "New",
     "Old=4" + std::string(80, ' ') + "B=5\nNew=4\n"},
    {"the longest name that fits: 79 bytes with '=', the id and CR LF", "", 9, std::string(75, 'n'),
     std::string(75, 'n') + "=9\r\n"},
};

TEST(NamesEdit, SetChangesOnlyTheLineOfTheFace) {
    for (const SetCase& c : kSetCases) {
        SCOPED_TRACE(c.what);
        const auto changed = SetNameInList(c.list, c.id, c.name);
        // ASSERT ends the whole test, so the rows after a refused one are not run; a wrong list
        // below only marks its own row as failed.
        ASSERT_TRUE(changed) << static_cast<int>(changed.error());
        EXPECT_EQ(changed.value(), c.expected);
    }
}

struct RefusalCase {
    const char* what;
    std::string list;
    std::int32_t id;
    std::string name;
    NamesEditError expected;
};

// Tab, line feed and carriage return are control bytes too, yet they must be reported as
// WhiteSpaceInName; ControlInName is for the others, such as NUL and DEL. The NUL row gives its
// length, 5, because a string made from the bare literal would end at "Ka". The length rows each
// come to 80 bytes, one too many: 76 + "=9" + CR LF, 77 + "=9" + LF, and 72 + "=12345" + CR LF.
const RefusalCase kRefusals[] = {
    {"empty", "A=1\r\n", 1, "", NamesEditError::EmptyName},
    {"a space", "A=1\r\n", 1, "Ka el", NamesEditError::WhiteSpaceInName},
    {"a tab", "A=1\r\n", 1, "Ka\tel", NamesEditError::WhiteSpaceInName},
    {"a line feed", "A=1\r\n", 1, "Ka\nel", NamesEditError::WhiteSpaceInName},
    {"a carriage return", "A=1\r\n", 1, "Kael\r", NamesEditError::WhiteSpaceInName},
    {"\"=\"", "A=1\r\n", 1, "Ka=el", NamesEditError::EqualsInName},
    {"NUL", "A=1\r\n", 1, std::string("Ka\0el", 5), NamesEditError::ControlInName},
    {"another control byte", "A=1\r\n", 1, "Ka\x01", NamesEditError::ControlInName},
    {"DEL", "A=1\r\n", 1, "Ka\x7F", NamesEditError::ControlInName},
    {"one byte too long for a CR LF list", "A=1\r\n", 9, std::string(76, 'n'),
     NamesEditError::NameTooLong},
    {"the same name fits an LF list, one more byte does not", "A=1\n", 9, std::string(77, 'n'),
     NamesEditError::NameTooLong},
    {"a longer id leaves less room", "", 12345, std::string(72, 'n'), NamesEditError::NameTooLong},
    {"id 0", "", 0, "A", NamesEditError::InvalidId},
    {"a negative id", "", -3, "A", NamesEditError::InvalidId},
};

TEST(NamesEdit, RefusesNamesTheReaderWouldNotReadBack) {
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(c.what);
        const auto changed = SetNameInList(c.list, c.id, c.name);
        ASSERT_FALSE(changed);
        EXPECT_EQ(changed.error(), c.expected);
    }
    // The longest names that fit are taken.
    EXPECT_TRUE(SetNameInList("A=1\n", 9, std::string(76, 'n')));
    // 71 + 1 + 5 + 2 = 79 bytes: an empty list gets CR LF, so the line end counts two here and
    // only one in the LF list above.
    EXPECT_TRUE(SetNameInList("", 12345, std::string(71, 'n')));
}

// CR LF is the answer when the list has no line end to copy. In the mixed list it is CR LF as
// well, though the first line ends in LF.
TEST(NamesEdit, LineEndOfTheList) {
    EXPECT_EQ(NamesLineEnd(""), "\r\n");
    EXPECT_EQ(NamesLineEnd("A=1"), "\r\n");
    EXPECT_EQ(NamesLineEnd("A=1\nB=2\n"), "\n");
    EXPECT_EQ(NamesLineEnd("A=1\nB=2\r\nC=3"), "\r\n");
    EXPECT_EQ(NamesLineEnd("\n"), "\n");
}

struct RemoveCase {
    const char* what;
    std::string list;
    std::int32_t id;
    std::string expected;
};

// Unlike setting a name, which rewrites only the last line of a face, removing takes all its
// lines. A face without a line is no error: the list comes back as it was.
const RemoveCase kRemoveCases[] = {
    {"one line", "A=1\r\nB=2\r\nC=3\r\n", 2, "A=1\r\nC=3\r\n"},
    {"every line of the face, or an earlier one would name it again", "A=7\nB=1\nC=7\n", 7,
     "B=1\n"},
    {"the last line without a line end", "A=1\r\nB=2", 2, "A=1\r\n"},
    {"a face without a name: nothing changes", "A=1\r\n", 5, "A=1\r\n"},
    {"lines that name nothing stay", "junk\r\nA=1\r\n\r\n", 1, "junk\r\n\r\n"},
};

TEST(NamesEdit, RemoveTakesAwayTheLinesOfTheFace) {
    for (const RemoveCase& c : kRemoveCases) {
        SCOPED_TRACE(c.what);
        const auto changed = RemoveNameFromList(c.list, c.id);
        ASSERT_TRUE(changed);
        EXPECT_EQ(changed.value(), c.expected);
    }
    // One line of 89 bytes that the reader takes as two pieces: "Old=4" with 74 blanks, then 6
    // blanks with "B=5". Taking the line away for face 4 would also lose the name of face 5, so
    // the removal is refused, whereas setting a name can still add a line at the end.
    const std::string shared = "Old=4" + std::string(80, ' ') + "B=5\n";
    ASSERT_FALSE(RemoveNameFromList(shared, 4));
    EXPECT_EQ(RemoveNameFromList(shared, 4).error(), NamesEditError::SharedLine);
    EXPECT_EQ(RemoveNameFromList("A=1\n", 0).error(), NamesEditError::InvalidId);
}

// The names the reader gives each face, the later line winning.
std::map<std::int32_t, std::string> NamesOf(const std::string& list) {
    std::map<std::int32_t, std::string> names;
    // Entries come in the order of the list and assigning overwrites: "A=7\nB=7" leaves B for face
    // 7, where emplace would keep A.
    for (const FaceNameEntry& entry : ParseNamesText(list)) names[entry.id] = entry.name;
    return names;
}

// A name of 1 ... 12 characters: ASCII letters, digits and signs, and code page 949 double-byte
// characters (lead 0x81 ... 0xFE, any trail byte the code page allows).
std::string GeneratedName(std::mt19937& random) {
    // Blanks and "=" are left out because SetNameInList refuses them. "#" and digits are in, so a
    // name may look like a comment or a number and must still be read back.
    static const std::string kAscii = "ABCXYZabcxyz0123456789!#$%&()*+,-./:;<>?@[\\]^_`{|}~'\"";
    std::string name;
    // At most 12 characters of 2 bytes make 24 bytes; with "=60" and CR LF a line has 29, so no
    // generated name is too long and no line is split into pieces.
    const int length = std::uniform_int_distribution<int>(1, 12)(random);
    for (int i = 0; i < length; ++i) {
        if (random() % 2 == 0) {
            name += kAscii[random() % kAscii.size()];
            continue;
        }
        static const std::string kTrails = [] {
            std::string trails;
            for (int c = 0x41; c <= 0xFE; ++c) {
                // Letters are allowed as trail bytes, so a pair may end in a byte that would be a
                // character of its own elsewhere. The gaps 0x5B ... 0x60 and 0x7B ... 0x80 are
                // skipped.
                if ((c <= 0x5A) || (c >= 0x61 && c <= 0x7A) || c >= 0x81) trails += char(c);
            }
            return trails;
        }();
        name += static_cast<char>(0x81 + random() % (0xFE - 0x81 + 1));
        name += kTrails[random() % kTrails.size()];
    }
    return name;
}

TEST(NamesEdit, TheReaderReadsBackEveryNameWritten) {
    // The fixed seed gives the same numbers on each run, so a failing round can be repeated.
    std::mt19937 random(22);
    // Starts with both kinds of line end and none after the last line, so the first line added
    // must also end the line of C.
    std::string list = "A=1\r\nB=2\nC=3";
    std::map<std::int32_t, std::string> expected = NamesOf(list);
    for (int round = 0; round < 3000; ++round) {
        // 3000 rounds over 60 ids come back to each face about 50 times, so names are replaced,
        // removed and added again.
        const auto id = static_cast<std::int32_t>(1 + random() % 60);
        if (random() % 8 == 0) {
            // The id may have no name at this point; the removal must succeed all the same, and
            // erasing a missing key from the map does nothing.
            const auto removed = RemoveNameFromList(list, id);
            ASSERT_TRUE(removed);
            list = removed.value();
            expected.erase(id);
        } else {
            const std::string name = GeneratedName(random);
            const auto changed = SetNameInList(list, id, name);
            ASSERT_TRUE(changed) << ::testing::PrintToString(name);
            list = changed.value();
            expected[id] = name;
        }
        // Comparing the names of all faces also catches a change that harms another face's line.
        // It must stop at the first difference, since each round edits the list the last one left.
        ASSERT_EQ(NamesOf(list), expected) << "round " << round;
    }
}

}  // namespace
}  // namespace marvkao
