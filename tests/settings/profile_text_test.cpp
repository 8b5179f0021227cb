// SPDX-License-Identifier: GPL-3.0-or-later
// The profile (INI) text form: finding a value, storing one while every other byte stays.

#include <gtest/gtest.h>

#include <random>

#include "settings/settings_file.h"

namespace marvkao {
namespace {

// Rows for looking up a value in INI text, run by the first table test. A second table does the
// same for storing, with the whole resulting text as the expectation. A third test covers which
// entries can be stored at all. The last one builds random texts and checks what must hold between
// storing and finding: a value reads back, a second store wipes out the first, other entries keep
// their values. All of it works on strings in memory, so no file is touched.
struct FindCase {
    const char* name;
    std::string text;
    const char* section;
    const char* key;
    // nullopt means the key was not found, which differs from a key found with nothing after its
    // =, expected as "".
    std::optional<std::string> expected;
};

TEST(ProfileText, FindTable) {
    // Names are compared without the blanks around them, but the value starts right after the
    // first = and runs to the line ending, so "MarvPath= x" would give " x". The search goes on
    // past a section that lacks the key: in the row with two GENERAL sections, the first holds
    // only a, so the 3 comes from the second.
    const FindCase cases[] = {
        {"plain", "[GENERAL]\r\nMarvPath=C:\\Games\\Marv\r\n", "GENERAL", "MarvPath",
         "C:\\Games\\Marv"},
        {"LF lines", "[GENERAL]\nMarvPath=/games/marv\n", "GENERAL", "MarvPath", "/games/marv"},
        {"last line without ending", "[GENERAL]\nMarvPath=x", "GENERAL", "MarvPath", "x"},
        {"section and key in another case", "[general]\nmarvpath=x\n", "GENERAL", "MARVPATH", "x"},
        {"blanks around the names", "  [ GENERAL ]  \n  MarvPath \t=x\n", "GENERAL", "MarvPath",
         "x"},
        {"blanks around the names asked for", "[GENERAL]\nMarvPath=x\n", " GENERAL ", " MarvPath ",
         "x"},
        {"value taken exactly as it stands", "[GENERAL]\nMarvPath= \"a, b\" \n", "GENERAL",
         "MarvPath", " \"a, b\" "},
        {"value with = and ;", "[GENERAL]\nMarvPath=a=b;c\n", "GENERAL", "MarvPath", "a=b;c"},
        {"empty value", "[GENERAL]\nMarvPath=\n", "GENERAL", "MarvPath", ""},
        {"first of two keys", "[GENERAL]\nMarvPath=1\nMarvPath=2\n", "GENERAL", "MarvPath", "1"},
        {"key in a second section of the same name",
         "[GENERAL]\na=1\n[Other]\nMarvPath=2\n"
         "[general]\nMarvPath=3\n",
         "GENERAL", "MarvPath", "3"},
        {"heading with a comment after it", "[GENERAL] ; settings\nMarvPath=x\n", "GENERAL",
         "MarvPath", "x"},
        {"UTF-8 byte order mark", "\xEF\xBB\xBF[GENERAL]\nMarvPath=x\n", "GENERAL", "MarvPath",
         "x"},
        {"key in another section", "[OTHER]\nMarvPath=x\n[GENERAL]\nb=1\n", "GENERAL", "MarvPath",
         std::nullopt},
        {"key before any section", "MarvPath=x\n[GENERAL]\n", "GENERAL", "MarvPath", std::nullopt},
        {"commented key", "[GENERAL]\n;MarvPath=x\n", "GENERAL", "MarvPath", std::nullopt},
        {"key as a prefix", "[GENERAL]\nMarvPathX=x\n", "GENERAL", "MarvPath", std::nullopt},
        {"section as a prefix", "[GENERALS]\nMarvPath=x\n", "GENERAL", "MarvPath", std::nullopt},
        {"line without =", "[GENERAL]\nMarvPath\n", "GENERAL", "MarvPath", std::nullopt},
        {"heading without ]", "[GENERAL\nMarvPath=x\n", "GENERAL", "MarvPath", std::nullopt},
        {"empty text", "", "GENERAL", "MarvPath", std::nullopt},
        {"Korean bytes match byte for byte", "[\xC7\xD1]\n\xB0\xA1=x\n", "\xC7\xD1", "\xB0\xA1",
         "x"},
    };
    for (const FindCase& testCase : cases) {
        // The checks below do not stop at a failure, so the trace is what tells which row failed.
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(FindProfileValue(testCase.text, testCase.section, testCase.key),
                  testCase.expected);
    }
}

// The expected text is complete, so a byte changed anywhere fails the row. For an entry that
// cannot be stored, it is the input text itself.
struct SetCase {
    const char* name;
    std::string text;
    const char* section;
    const char* key;
    std::string value;
    std::string expected;
};

TEST(ProfileText, SetTable) {
    // Everything after the = is replaced, so "  marvpath = old" becomes "  marvpath =new" and
    // loses the blank before the value. A new key goes behind the last key of its section, ahead
    // of the empty line and the comment that lead to the next heading. New lines take the ending
    // the text already uses, and CRLF when there is none to follow.
    const SetCase cases[] = {
        {"empty text gets a CRLF section", "", "GENERAL", "MarvPath", "C:\\Games\\Data",
         "[GENERAL]\r\nMarvPath=C:\\Games\\Data\r\n"},
        {"value replaced in place, case and spacing of the line kept",
         "; comment\r\n[general]\r\n  marvpath = old\r\nnext=1\r\n", "GENERAL", "MarvPath", "new",
         "; comment\r\n[general]\r\n  marvpath =new\r\nnext=1\r\n"},
        {"key added after the last key of its section, LF kept",
         "[GENERAL]\na=1\nb=2\n\n; about OTHER\n[OTHER]\nc=3\n", "GENERAL", "MarvPath", "x",
         "[GENERAL]\na=1\nb=2\nMarvPath=x\n\n; about OTHER\n[OTHER]\nc=3\n"},
        {"key added after the heading of a section without keys", "[GENERAL]\n\n[OTHER]\n",
         "GENERAL", "MarvPath", "x", "[GENERAL]\nMarvPath=x\n\n[OTHER]\n"},
        {"section added at the end, CRLF kept", "[OTHER]\r\nc=3\r\n", "GENERAL", "MarvPath", "x",
         "[OTHER]\r\nc=3\r\n[GENERAL]\r\nMarvPath=x\r\n"},
        {"section added after a last line without ending", "[OTHER]\nc=3", "GENERAL", "MarvPath",
         "x", "[OTHER]\nc=3\n[GENERAL]\nMarvPath=x\n"},
        {"key added after a last line without ending", "[GENERAL]\r\na=1", "GENERAL", "MarvPath",
         "x", "[GENERAL]\r\na=1\r\nMarvPath=x\r\n"},
        {"key added after a last line ending in a lone CR", "[GENERAL]\r\na=1\r", "GENERAL",
         "MarvPath", "x", "[GENERAL]\r\na=1\r\nMarvPath=x\r\n"},
        {"value at the end without line ending", "[GENERAL]\nMarvPath=old", "GENERAL", "MarvPath",
         "new", "[GENERAL]\nMarvPath=new"},
        {"names given with blanks are stored without", "", " GENERAL ", " MarvPath ", "x",
         "[GENERAL]\r\nMarvPath=x\r\n"},
        {"empty value", "[GENERAL]\nMarvPath=old\n", "GENERAL", "MarvPath", "",
         "[GENERAL]\nMarvPath=\n"},
        {"junk and keys before any section kept", "junk line\nMarvPath=top\n", "GENERAL",
         "MarvPath", "x", "junk line\nMarvPath=top\n[GENERAL]\nMarvPath=x\n"},
        {"value with a line break refused", "[GENERAL]\nMarvPath=old\n", "GENERAL", "MarvPath",
         "a\nb", "[GENERAL]\nMarvPath=old\n"},
        {"key with = refused", "", "GENERAL", "a=b", "x", ""},
        {"key starting with [ refused", "", "GENERAL", "[a", "x]", ""},
        {"section with a line break refused", "", "GEN\r\nERAL", "MarvPath", "x", ""},
    };
    for (const SetCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(SetProfileValue(testCase.text, testCase.section, testCase.key, testCase.value),
                  testCase.expected);
    }
}

TEST(ProfileText, StorableEntries) {
    // Quotes, semicolons, = and brackets are harmless in a value, because it is taken as it stands
    // up to the line ending.
    EXPECT_TRUE(IsStorableProfileEntry("GENERAL", "MarvPath", "C:\\a, \"b\";c=[d]"));
    EXPECT_TRUE(IsStorableProfileEntry("a]b", "", ""));
    EXPECT_FALSE(IsStorableProfileEntry("GENERAL", "MarvPath", "a\rb"));
    EXPECT_FALSE(IsStorableProfileEntry("GENERAL", "Marv\nPath", "x"));
    // Reading splits a line at its first =, so this key would come back as a with the value b=x.
    EXPECT_FALSE(IsStorableProfileEntry("GENERAL", "a=b", "x"));
    // The leading blank does not help: names are stored without it, and the line would then begin
    // with [ like a heading.
    EXPECT_FALSE(IsStorableProfileEntry("GENERAL", " [a", "x"));
}

// Names compare without regard to ASCII case and to blanks around them.
bool SameName(std::string a, std::string b) {
    auto fold = [](std::string name) {
        const std::size_t first = name.find_first_not_of(" \t");
        const std::size_t last = name.find_last_not_of(" \t");
        // A name that is empty or all blanks has no first character to start from, and substr
        // would throw for npos. Otherwise "general " gives first 0 and last 6, so 7 characters are
        // kept.
        name = first == std::string::npos ? "" : name.substr(first, last - first + 1);
        for (char& c : name) {
            // Only A to Z are folded, so the bytes of a Korean name are compared unchanged,
            // whatever the locale.
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        return name;
    };
    return fold(std::move(a)) == fold(std::move(b));
}

// Random texts built from profile-like pieces, random storable entries: a stored value reads
// back exactly, storing twice equals storing the second value once, and every other entry
// reads as before.
TEST(ProfileText, StoredValuesReadBackAndOtherEntriesStay) {
    // Lone brackets, a lone CR and bare = signs let the joined text form broken headings, mixed
    // line endings and nameless keys as well as proper entries.
    const std::vector<std::string> pieces = {
        "[GENERAL]", "[general]", " [ Other ] ", "[",        "]",     "MarvPath=", "marvpath = ",
        "a=",        "A=1",       "; c",         "=",        "\r",    "\n",        "\r\n",
        " ",         "\t",        "C:\\x",       "\xB0\xA1", "\"q\"", "b",
    };
    // "GENERAL" and "general " name the same section, so a draw can reach an entry under another
    // spelling. The empty name is a valid one too.
    const std::vector<std::string> names = {"GENERAL", "general ", "Other", "MarvPath",
                                            "a",       "b",        "",      "\xB0\xA1"};
    const std::vector<std::string> values = {
        "", "v", " lead", "C:\\Games\\Data", "a=b", "[x]", "\xC7\xD1\xB1\xDB", "\"quoted, too\""};
    // The fixed seed repeats the same rounds on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(20240601);
    auto pick = [&random](const std::vector<std::string>& from) {
        // Both bounds are included, hence size() - 1; an empty list would make that wrap round.
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const int pieceCount = std::uniform_int_distribution<int>(0, 30)(random);
        for (int i = 0; i < pieceCount; ++i) text += pick(pieces);
        const std::string section = pick(names);
        const std::string key = pick(names);
        const std::string first = pick(values);
        const std::string second = pick(values);
        // An entry that cannot be stored would leave the text as it was, and the checks below
        // would then fail for the wrong reason. New names or values in the lists must keep this
        // true.
        ASSERT_TRUE(IsStorableProfileEntry(section, key, first));

        const std::string once = SetProfileValue(text, section, key, first);
        ASSERT_EQ(FindProfileValue(once, section, key), first)
            << "text: " << testing::PrintToString(text);
        const std::string twice = SetProfileValue(once, section, key, second);
        // The first store must leave no trace: replacing its value has to give the same bytes as
        // storing the second value straight into the original text.
        ASSERT_EQ(twice, SetProfileValue(text, section, key, second))
            << "text: " << testing::PrintToString(text);
        for (const std::string& otherSection : names) {
            for (const std::string& otherKey : names) {
                // Compared by folded name, since storing GENERAL/a also changes what "general "/a
                // reads.
                if (SameName(otherSection, section) && SameName(otherKey, key)) continue;
                // Comparing the optionals also catches a key that appears or vanishes, not just a
                // changed value.
                ASSERT_EQ(FindProfileValue(once, otherSection, otherKey),
                          FindProfileValue(text, otherSection, otherKey))
                    << "text: " << testing::PrintToString(text) << " section " << section << " key "
                    << key << " other " << otherSection << "/" << otherKey;
            }
        }
    }
}

}  // namespace
}  // namespace marvkao
