// SPDX-License-Identifier: GPL-3.0-or-later
// The draft journal: its bytes (every damage refused whole) and its folder (one journal per run,
// a lock that tells a live run from an ended one, damaged journals kept aside).

#include "facedata/draft_journal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/platform.h"
#include "facedata/draft_journal_folder.h"
#include "support/temp_folder.h"

namespace marvkao {
namespace {

// Builds small journals in memory, encodes them and checks that they decode to equal entries, both
// in one go and fed in pieces, then damages the bytes in one way per case and checks which error
// comes back. The folder tests put such bytes on disk, claim a journal once no live run holds it,
// read it, and then remove it or set it aside. Entry and TwoEntries give the same contents on each
// call, so an expected value can be built again instead of being carried along.
JournalEntry Entry(std::string path, int id, std::uint8_t shade) {
    JournalEntry entry;
    entry.facePath = std::move(path);
    entry.id = id;
    // The shade only makes entries differ: with shade 5 the base bytes are all 15 and the picture
    // starts 5, 6, 7, 0, 1. The modulo below keeps the picture's values within 0 to 7.
    entry.base.fill(static_cast<std::uint8_t>(shade * 3));
    for (std::size_t i = 0; i < entry.picture.size(); ++i) {
        entry.picture[i] = static_cast<std::uint8_t>((i + shade) % 8);
    }
    return entry;
}

// Id 300 does not fit in one byte: a codec that kept only the low byte would give back 44 and fail
// the comparison.
std::vector<JournalEntry> TwoEntries() {
    // A path that is not UTF-8 stays the bytes it was.
    return {Entry("/games/\xb0\xa1/KAODATA.MV", 2, 1), Entry("/games/b/KAOEX.MV", 300, 5)};
}

// Writes the lowest byte first, so the value 3 becomes 03 00 00 00. The caller must leave room for
// four bytes from `at`; nothing here checks it.
void PutU32At(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// Recomputes the checksum, so a change reaches the checks behind it.
void Reseal(std::string& bytes) {
    // The checksum fills the last four bytes and covers everything before them. It is computed in
    // full before PutU32At stores it, so the old checksum has no part in the new one.
    PutU32At(bytes, bytes.size() - 4,
             JournalChecksum(std::string_view(bytes).substr(0, bytes.size() - 4)));
}

// A damage behind the checksum: the number at `at` becomes `value`, the checksum is made to match.
std::function<void(std::string&)> Resealed(std::size_t at, std::uint32_t value) {
    // Captures by value, because the damage runs later from the case table, when the parameters of
    // Resealed are gone. The number has to be written before the resealing, or the checksum would
    // belong to the old bytes.
    return [=](std::string& bytes) {
        PutU32At(bytes, at, value);
        Reseal(bytes);
    };
}

// Read as a file is: fed in pieces of `pieceBytes`.
Result<std::vector<JournalEntry>, JournalReadError> DecodeInPieces(std::string_view bytes,
                                                                   std::size_t pieceBytes) {
    // Empty input never reaches Feed, so Finish alone has to report that there is no journal.
    DraftJournalDecoder decoder;
    for (std::size_t at = 0; at < bytes.size(); at += pieceBytes) {
        // substr shortens the last piece to what is left: 10 bytes in pieces of 3 are fed as 3, 3,
        // 3 and 1.
        decoder.Feed(bytes.substr(at, pieceBytes));
    }
    return decoder.Finish();
}

// Pieces that split every part of a journal somewhere, and one larger than most journals.
constexpr std::size_t kPieceSizes[] = {1, 3, 7, 1000, 4099, 1 << 20};

TEST(DraftJournalFormatTest, EntriesComeBackAsTheyWereWritten) {
    // The three inputs are a journal without entries, one with two entries, and one whose path has
    // exactly the greatest length allowed.
    for (const std::vector<JournalEntry>& entries :
         {std::vector<JournalEntry>{}, TwoEntries(),
          std::vector<JournalEntry>{Entry(std::string(kMaxJournalPathBytes, 'p'), 1, 7)}}) {
        const std::string bytes = EncodeDraftJournal(entries);
        const auto read = DecodeDraftJournal(bytes);
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read.value(), entries);
        for (const std::size_t pieceBytes : kPieceSizes) {
            const auto inPieces = DecodeInPieces(bytes, pieceBytes);
            ASSERT_TRUE(inPieces.ok()) << pieceBytes;
            EXPECT_EQ(inPieces.value(), entries) << pieceBytes;
        }
    }
    // The checksum is the common CRC-32.
    EXPECT_EQ(JournalChecksum("123456789"), 0xCBF43926u);
}

TEST(DraftJournalFormatTest, DamagedBytesAreRefusedWhole) {
    const std::string good = EncodeDraftJournal(TwoEntries());
    // Position of the first path's length, not of its text. The cases below put the version at 8
    // and the count at 12; the text starts at 20, and its 20 bytes put the first id at 40.
    const std::size_t firstPath = 16;
    const std::size_t firstId = firstPath + 4 + TwoEntries()[0].facePath.size();
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
        JournalReadError expected;
    };
    // Cases that are not resealed and still expect NotAJournal or UnsupportedVersion show that
    // magic and version are judged before the checksum. The cuts follow the header: 5 bytes end
    // inside the magic, 10 inside the version, and 14 inside the count, which already is Damaged.
    const std::vector<Case> cases = {
        {"empty", [](std::string& b) { b.clear(); }, JournalReadError::NotAJournal},
        {"other magic", [](std::string& b) { b[0] = 'X'; }, JournalReadError::NotAJournal},
        {"next version", [](std::string& b) { PutU32At(b, 8, 2); },
         JournalReadError::UnsupportedVersion},
        {"one bit flipped", [](std::string& b) { b[5000] ^= 0x10; }, JournalReadError::Damaged},
        {"cut short", [](std::string& b) { b.resize(b.size() - 100); }, JournalReadError::Damaged},
        {"cut to its header", [](std::string& b) { b.resize(14); }, JournalReadError::Damaged},
        {"cut in its magic", [](std::string& b) { b.resize(5); }, JournalReadError::NotAJournal},
        {"cut in its version", [](std::string& b) { b.resize(10); },
         JournalReadError::UnsupportedVersion},
        {"cut before its checksum", [](std::string& b) { b.resize(b.size() - 4); },
         JournalReadError::Damaged},
        {"byte appended", [](std::string& b) { b.push_back('\0'); }, JournalReadError::Damaged},
        {"count too high", Resealed(12, 3), JournalReadError::Damaged},
        {"count huge", Resealed(12, 0xFFFFFFFFu), JournalReadError::Damaged},
        {"count too low", Resealed(12, 1), JournalReadError::Damaged},
        {"empty path", Resealed(firstPath, 0), JournalReadError::Damaged},
        {"path past the end", Resealed(firstPath, 0x7FFFFFFFu), JournalReadError::Damaged},
        {"NUL in the path",
         [=](std::string& b) {
             // The text starts at firstPath + 4, so this replaces its second character, the first
             // "g" of "/games". The length stays as it was, and only the NUL itself can be the
             // reason for the refusal.
             b[firstPath + 5] = '\0';
             Reseal(b);
         },
         JournalReadError::Damaged},
        {"id 0", Resealed(firstId, 0), JournalReadError::Damaged},
        {"negative id", Resealed(firstId, 0xFFFFFFFFu), JournalReadError::Damaged},
    };
    for (const Case& c : cases) {
        // Each case damages its own copy, so no damage carries over to the next case.
        std::string bytes = good;
        c.damage(bytes);
        const auto read = DecodeDraftJournal(bytes);
        ASSERT_FALSE(read.ok()) << c.what;
        EXPECT_EQ(read.error(), c.expected) << c.what;
        // The error must not depend on where the input is split, even when a piece ends inside a
        // number.
        for (const std::size_t pieceBytes : kPieceSizes) {
            const auto inPieces = DecodeInPieces(bytes, pieceBytes);
            ASSERT_FALSE(inPieces.ok()) << c.what << ", pieces of " << pieceBytes;
            EXPECT_EQ(inPieces.error(), c.expected) << c.what << ", pieces of " << pieceBytes;
        }
    }
}

class DraftJournalFolderTest : public ::testing::Test {
protected:
    std::string Folder() const { return m_temp.file("state"); }
    std::vector<std::string> Names() const {
        // A folder that cannot be listed counts as empty. The names are sorted because a folder
        // listing comes in no fixed order.
        auto names = platform::FolderEntryNames(Folder()).value_or(std::vector<std::string>{});
        std::sort(names.begin(), names.end());
        return names;
    }

    test::TempFolder m_temp;
};

TEST_F(DraftJournalFolderTest, ALiveRunsJournalIsLeftAloneAnEndedOnesIsClaimedOnce) {
    auto live = JournalRun::Begin(Folder());
    ASSERT_TRUE(live.ok());
    ASSERT_TRUE(live.value().Write(EncodeDraftJournal(TwoEntries())));
    std::string endedPath;
    {
        // The inner block is what ends this run: its JournalRun is destroyed at the closing brace
        // while its journal is still on disk.
        auto ended = JournalRun::Begin(Folder());
        ASSERT_TRUE(ended.ok());
        endedPath = ended.value().JournalPath();
        ASSERT_NE(endedPath, live.value().JournalPath());
        ASSERT_TRUE(ended.value().Write(
            EncodeDraftJournal(std::vector<JournalEntry>{Entry("/x/KAOEX.MV", 9, 2)})));
        // Going away with a journal left (as a crash would) only gives the lock back.
    }
    // Both journals lie in the same folder, so a single claim means that the live run's journal
    // was passed over.
    std::vector<ClaimedJournal> claimed = ClaimJournalsOfEndedRuns(Folder());
    ASSERT_EQ(claimed.size(), 1u);
    EXPECT_EQ(claimed[0].journalPath, endedPath);
    const auto entries = ReadClaimedJournal(claimed[0]);
    ASSERT_TRUE(entries.ok());
    EXPECT_EQ(entries.value(), std::vector<JournalEntry>{Entry("/x/KAOEX.MV", 9, 2)});
    // While one editor holds it, a second one starting does not take it too.
    EXPECT_TRUE(ClaimJournalsOfEndedRuns(Folder()).empty());

    // Reading left the claim in place; moving it into the removal gives it up. claimed[0] must not
    // be used as a claim after this.
    ASSERT_TRUE(RemoveClaimedJournal(std::move(claimed[0])));
    EXPECT_FALSE(platform::EntryExists(endedPath));
    // The live run's journal and lock are untouched.
    const auto liveBytes = platform::ReadWholeFile(live.value().JournalPath(), 1 << 20);
    ASSERT_TRUE(liveBytes.ok());
    EXPECT_EQ(liveBytes.value(), EncodeDraftJournal(TwoEntries()));
    // The two names left are the live run's journal and its lock, so the ended run's lock file is
    // gone as well.
    EXPECT_EQ(Names().size(), 2u);
}

TEST_F(DraftJournalFolderTest, ARunThatEndsWithoutJournalLeavesNothing) {
    {
        auto run = JournalRun::Begin(Folder());
        ASSERT_TRUE(run.ok());
        ASSERT_TRUE(run.value().Write(EncodeDraftJournal(TwoEntries())));
        // With the journal removed first, the end of the block must also take the lock file away,
        // or Names would still list it.
        ASSERT_TRUE(run.value().RemoveJournal());
    }
    EXPECT_EQ(Names(), std::vector<std::string>{});
}

TEST_F(DraftJournalFolderTest, ADamagedJournalIsKeptAsideUnderANewName) {
    ASSERT_TRUE(platform::CreateFolders(Folder()));
    std::string bytes = EncodeDraftJournal(TwoEntries());
    // The checksum is not made anew, so the flipped bit is found as damage.
    bytes[100] ^= 1;
    // Written by hand with no lock file beside it: a journal without a lock has to count as one
    // whose run has ended.
    const std::string path = platform::JoinPath(Folder(), "run-old.journal");
    ASSERT_TRUE(platform::ReplaceFileContents(path, bytes));
    // One kept aside before under the first name.
    ASSERT_TRUE(platform::ReplaceFileContents(path + ".damaged", "older"));

    std::vector<ClaimedJournal> claimed = ClaimJournalsOfEndedRuns(Folder());
    ASSERT_EQ(claimed.size(), 1u);
    const auto read = ReadClaimedJournal(claimed[0]);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().refused, JournalReadError::Damaged);
    const auto aside = SetJournalAside(std::move(claimed[0]));
    ASSERT_TRUE(aside.has_value());
    EXPECT_EQ(*aside, path + ".damaged-2");
    // Setting aside keeps the damaged bytes exactly, and the copy kept earlier is not overwritten.
    EXPECT_EQ(platform::ReadWholeFile(*aside, 1 << 20).value(), bytes);
    EXPECT_EQ(platform::ReadWholeFile(path + ".damaged", 1 << 20).value(), "older");
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"run-old.journal.damaged", "run-old.journal.damaged-2"}));
    // Never offered again.
    EXPECT_TRUE(ClaimJournalsOfEndedRuns(Folder()).empty());
}

}  // namespace
}  // namespace marvkao
