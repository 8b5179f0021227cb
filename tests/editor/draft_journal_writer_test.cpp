// SPDX-License-Identifier: GPL-3.0-or-later
// This run's journal of its drafts (written off the caller's thread, soon after a change, removed
// at a clean end) and the recovery of an ended run's drafts at the next start.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/platform.h"
#include "editor/draft_journal_writer.h"
#include "editor/draft_recovery.h"
#include "editor/draft_store.h"
#include "editor/open_face_files.h"
#include "facedata/draft_journal.h"
#include "facedata/draft_journal_folder.h"
#include "facedata/face_codec.h"
#include "support/temp_folder.h"

namespace marvkao {
namespace {

// Qt allows one application object per process and keeps referring to argc and argv for as long as
// it lives. All of them are therefore function statics, built by the first call and left alone by
// later ones. The application gives the tests the event loop that QTest::qWaitFor turns.
void EnsureApplication() {
    static int argc = 1;
    static char name[] = "draft_journal_writer_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

// Every byte is `value`, so a record's content tells which face it belongs to when record n is
// filled with n.
PlanarFaceImage Record(std::uint8_t value) {
    PlanarFaceImage record{};
    record.fill(value);
    return record;
}

// The picture differs from the decoded base in one pixel, by its lowest bit. That is enough to
// keep it a draft, since DraftStore ends a draft whose picture equals its base. Two pixel numbers
// give two different pictures of the same base.
IndexedFaceImage Drawn(const PlanarFaceImage& base, int pixel) {
    IndexedFaceImage picture{};
    DecodePlanarFace(base, picture);
    picture[static_cast<std::size_t>(pixel)] ^= 1;
    return picture;
}

// All runs of a test share one drafts folder. A run is played by a DraftJournalWriter or
// JournalRun inside a scope: while the object lives the run is alive, and leaving the scope
// without EndRun stands for a stopped process whose journal stays behind. DraftRecovery plays the
// next start. Each test gets a new fixture and so a new folder.
class DraftJournalWriterTest : public ::testing::Test {
protected:
    DraftJournalWriterTest() { EnsureApplication(); }

    // Gives the path only. The folder is made by the runs that begin in it, or by hand in the test
    // where no run begins.
    std::string Folder() const { return m_temp.file("drafts"); }
    // A folder that cannot be listed counts as empty. The names are sorted because the system
    // promises no order.
    std::vector<std::string> Names() const {
        auto names = platform::FolderEntryNames(Folder()).value_or(std::vector<std::string>{});
        std::sort(names.begin(), names.end());
        return names;
    }
    // A file that cannot be read or decoded gives an empty list, so a comparison with expected
    // entries fails instead of the helper stopping the test.
    std::vector<JournalEntry> JournalAt(const std::string& path) const {
        const auto bytes = platform::ReadWholeFile(path, 1 << 24);
        if (!bytes) return {};
        auto entries = DecodeDraftJournal(bytes.value());
        return entries ? entries.value() : std::vector<JournalEntry>{};
    }
    // A face file of `count` records, record n filled with n.
    std::string WriteFaceFile(const std::string& name, int count) const {
        std::vector<std::uint8_t> bytes;
        // Face ids start at 1, so record n begins at byte (n - 1) * kPlanarFaceBytes. Face 4
        // begins at 3 * kPlanarFaceBytes, the offset the tests below use to change it.
        for (int id = 1; id <= count; ++id) {
            const PlanarFaceImage record = Record(static_cast<std::uint8_t>(id));
            bytes.insert(bytes.end(), record.begin(), record.end());
        }
        test::WriteAllBytes(m_temp.file(name), bytes);
        return m_temp.file(name);
    }

    test::TempFolder m_temp;
    // Declared after the folder and so destroyed before it: whatever it holds on files there is
    // let go first.
    OpenFaceFiles m_openFiles;
};

TEST_F(DraftJournalWriterTest, TheJournalFollowsTheDraftsSoonAfterAChangeAndGoesAtACleanEnd) {
    DraftStore drafts;
    // Declared after the store it follows, so the writer is destroyed while the store still
    // exists.
    DraftJournalWriter writer(drafts, Folder());
    ASSERT_TRUE(writer.IsJournaling());
    // No journal while there are no drafts; only the run's lock.
    EXPECT_EQ(Names().size(), 1u);

    // No such file is needed: the journal takes the base record from Put, not from the face file.
    const DraftKey face{"/game/KAODATA.MV", 3};
    drafts.Put(face, Drawn(Record(3), 10), Record(3));
    // Written by itself, without waiting in the caller.
    EXPECT_TRUE(QTest::qWaitFor([&] { return platform::EntryExists(writer.JournalPath()); },
                                10 * DraftJournalWriter::kDelayMs));
    // A second Put for the same face replaces its picture. The journal must then hold one entry
    // with pixel 20 changed, not a second entry beside the first.
    drafts.Put(face, Drawn(Record(3), 20), Record(3));
    // Flush brings the journal up to date now, so the check below does not depend on the delay.
    ASSERT_TRUE(writer.Flush());
    const std::vector<JournalEntry> expected = {
        {face.facePath, face.id, Record(3), Drawn(Record(3), 20)}};
    EXPECT_EQ(JournalAt(writer.JournalPath()), expected);

    // The last draft ends: the journal goes, the run's lock stays while it runs.
    drafts.Drop(face);
    ASSERT_TRUE(writer.Flush());
    EXPECT_FALSE(platform::EntryExists(writer.JournalPath()));

    // A new draft brings the journal back, so that EndRun has both a journal and a lock to remove,
    // even with a draft still in the store.
    drafts.Put(face, Drawn(Record(3), 30), Record(3));
    ASSERT_TRUE(writer.Flush());
    writer.EndRun();
    EXPECT_EQ(Names(), std::vector<std::string>{});
}

// Four stages follow: a run stopped with two drafts, a change to the file by another program, a
// recovery left without a choice, and a recovery carried through. The journal must outlive the
// first three.
TEST_F(DraftJournalWriterTest, ARunThatEndsWithDraftsLeavesThemForTheNextStartOnly) {
    const std::string faceFile = WriteFaceFile("KAODATA.MV", 4);
    const std::vector<std::uint8_t> fileBefore = test::ReadAllBytes(faceFile);
    {
        DraftStore drafts;
        DraftJournalWriter writer(drafts, Folder());
        // Both bases equal the records in the file at this point, so only the later change to face
        // 4 can make a draft differ from the disk.
        drafts.Put({faceFile, 2}, Drawn(Record(2), 5), Record(2));
        drafts.Put({faceFile, 4}, Drawn(Record(4), 6), Record(4));
        ASSERT_TRUE(writer.Flush());
        // A second editor starting meanwhile finds nothing to recover: this run is alive.
        EXPECT_TRUE(DraftRecovery::Find(Folder(), m_openFiles).IsEmpty());
        // Going away without a clean end, as when the process is stopped.
    }
    // Another program changes face 4 in the meantime.
    {
        std::vector<std::uint8_t> changed = fileBefore;
        // The first byte of face 4 goes from 4 to 251; face 2 keeps its bytes.
        changed[3 * kPlanarFaceBytes] ^= 0xFF;
        test::WriteAllBytes(faceFile, changed);
    }
    const std::vector<std::uint8_t> fileNow = test::ReadAllBytes(faceFile);

    DraftStore drafts;
    {
        DraftRecovery recovery = DraftRecovery::Find(Folder(), m_openFiles);
        ASSERT_EQ(recovery.Drafts().size(), 2u);
        EXPECT_TRUE(recovery.Refused().empty());
        EXPECT_FALSE(recovery.Drafts()[0].ChangedOnDisk());
        EXPECT_TRUE(recovery.Drafts()[1].ChangedOnDisk());
        // Claimed while it is being dealt with.
        EXPECT_TRUE(DraftRecovery::Find(Folder(), m_openFiles).IsEmpty());
        // Not dealt with (the window closed without a choice): kept for the next start.
    }
    // The claim of the recovery above ended with its scope, so the same journal is found again.
    DraftRecovery recovery = DraftRecovery::Find(Folder(), m_openFiles);
    ASSERT_EQ(recovery.Drafts().size(), 2u);
    // Restore fills the store and marks face 4 as conflicting, because its base is no longer what
    // the file holds. It leaves the face file and the ended journal alone.
    recovery.Restore(drafts);
    ASSERT_EQ(drafts.Count(), 2u);
    EXPECT_EQ(drafts.Find({faceFile, 2})->picture, Drawn(Record(2), 5));
    EXPECT_EQ(drafts.Find({faceFile, 2})->base, Record(2));
    EXPECT_FALSE(drafts.Find({faceFile, 2})->conflicting);
    EXPECT_TRUE(drafts.Find({faceFile, 4})->conflicting);
    // Nothing was written.
    EXPECT_EQ(test::ReadAllBytes(faceFile), fileNow);

    DraftJournalWriter writer(drafts, Folder());
    // The order matters: this run's journal is on disk before the ended one is removed. A stop
    // between the two steps leaves the drafts twice, whereas the other order could leave them
    // nowhere.
    ASSERT_TRUE(writer.Flush());
    recovery.RemoveJournals();
    // Only this run's journal and lock are left, holding the recovered drafts.
    EXPECT_EQ(Names().size(), 2u);
    EXPECT_EQ(JournalAt(writer.JournalPath()).size(), 2u);
    EXPECT_TRUE(DraftRecovery::Find(Folder(), m_openFiles).IsEmpty());
}

// The drafts `drafts` holds, as a journal holds them (by face file and id).
std::vector<JournalEntry> EntriesIn(const DraftStore& drafts) {
    std::vector<JournalEntry> entries;
    // The order of All() is not relied on; comparisons go through ById.
    for (const Draft* draft : drafts.All()) {
        entries.push_back({draft->key.facePath, draft->key.id, draft->base, draft->picture});
    }
    return entries;
}

// Sorts its own copy. The id is enough as a key because the entries compared share one face file
// and no list holds an id twice, even in the case "a face twice", where the store has kept one
// draft.
std::vector<JournalEntry> ById(std::vector<JournalEntry> entries) {
    std::sort(entries.begin(), entries.end(),
              [](const JournalEntry& a, const JournalEntry& b) { return a.id < b.id; });
    return entries;
}

// Each case writes its ended journals, recovers them in a run that is then stopped as well, and
// looks at what a further start finds. RestoreAndTakeOver must keep the drafts on disk throughout,
// whether it succeeds or not.
TEST_F(DraftJournalWriterTest, RestoredDraftsAreOnDiskInThisRunsJournalBeforeTheEndedOneGoes) {
    const std::string faceFile = WriteFaceFile("KAODATA.MV", 4);
    const auto entry = [&](int id, int pixel) {
        return JournalEntry{faceFile, id, Record(static_cast<std::uint8_t>(id)),
                            Drawn(Record(static_cast<std::uint8_t>(id)), pixel)};
    };
    // Its picture is the unchanged base, so putting it in a store begins no draft. A journal with
    // this entry holds more than the store will.
    JournalEntry asOnDisk{faceFile, 1, Record(1), {}};
    DecodePlanarFace(asOnDisk.base, asOnDisk.picture);
    struct Case {
        const char* what;
        // One inner list for each ended run.
        std::vector<std::vector<JournalEntry>> ended;
        // Face 3 is in none of the ended journals, so this run's journal must hold more than they
        // do.
        bool draftHeldBefore;
        bool thisRunCannotWrite;
        bool restored;
        bool takenOver;  // the ended journal renamed, its bytes as they were
    };
    // Renaming is expected only where a single ended journal holds exactly what the store will
    // hold: faces 2 and 4 into an empty store. With two journals, a draft already held, a repeated
    // face or an entry that is no draft, no ended file matches the store and a new journal is
    // written.
    const std::vector<Case> cases = {
        {"one journal", {{entry(2, 5), entry(4, 6)}}, false, false, true, true},
        {"two journals", {{entry(2, 5)}, {entry(4, 6)}}, false, false, true, false},
        {"a draft held already", {{entry(2, 5)}}, true, false, true, false},
        {"a face twice", {{entry(2, 5), entry(2, 9)}}, false, false, true, false},
        {"a draft equal to its face", {{entry(2, 5), asOnDisk}}, false, false, true, false},
        {"this run's journal cannot be written",
         {{entry(2, 5)}, {entry(4, 6)}},
         false,
         true,
         false,
         false},
        {"nor renamed to", {{entry(2, 5)}}, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> endedPaths;
        std::vector<std::string> endedBytes;
        for (const std::vector<JournalEntry>& entries : c.ended) {
            // The run lives for one turn of the loop, so its lock is gone and its journal counts
            // as ended before the recovery below looks for it.
            auto run = JournalRun::Begin(Folder());
            ASSERT_TRUE(run.ok());
            endedBytes.push_back(EncodeDraftJournal(entries));
            ASSERT_TRUE(run.value().Write(endedBytes.back()));
            endedPaths.push_back(run.value().JournalPath());
        }
        // Lives outside the scope of the run, because it is compared after that run's store is
        // gone.
        std::vector<JournalEntry> expected;
        {
            DraftStore drafts;
            DraftJournalWriter writer(drafts, Folder());
            if (c.draftHeldBefore) drafts.Put({faceFile, 3}, Drawn(Record(3), 7), Record(3));
            if (c.thisRunCannotWrite) {
                // A folder standing at the journal's path keeps a file from being either written
                // or renamed there.
                ASSERT_TRUE(platform::CreateFolders(writer.JournalPath()));
            }
            DraftRecovery recovery = DraftRecovery::Find(Folder(), m_openFiles);
            EXPECT_EQ(recovery.RestoreAndTakeOver(drafts, writer), c.restored);
            for (std::size_t i = 0; i < endedPaths.size(); ++i) {
                // Removed only once this run's journal holds the drafts; else untouched.
                EXPECT_EQ(platform::EntryExists(endedPaths[i]), !c.restored) << endedPaths[i];
                if (!c.restored) {
                    EXPECT_EQ(platform::ReadWholeFile(endedPaths[i], 1 << 20).value(),
                              endedBytes[i]);
                }
            }
            if (c.restored) {
                EXPECT_EQ(ById(JournalAt(writer.JournalPath())), ById(EntriesIn(drafts)));
                if (c.takenOver) {
                    // The same bytes as before, not merely the same entries, as a renamed file
                    // has.
                    EXPECT_EQ(platform::ReadWholeFile(writer.JournalPath(), 1 << 20).value(),
                              endedBytes.front());
                }
                // Only this run's journal and lock are left.
                EXPECT_EQ(Names().size(), 2u);
                // Taken while the store still exists.
                expected = EntriesIn(drafts);
            } else {
                for (const auto& entries : c.ended) {
                    expected.insert(expected.end(), entries.begin(), entries.end());
                }
            }
            // The run is stopped here, without a clean end.
        }
        // The next start finds what this run held, or else what the ended runs held.
        DraftRecovery next = DraftRecovery::Find(Folder(), m_openFiles);
        std::vector<JournalEntry> found;
        for (const FoundDraft& draft : next.Drafts()) found.push_back(draft.entry);
        // Also catches an ended journal left beside the new one, since its drafts would then be
        // found twice.
        EXPECT_EQ(ById(found), ById(expected));
        next.RemoveJournals();
        // Clears what remains, such as the folder put at a journal's path, so the next case starts
        // with nothing to recover.
        std::filesystem::remove_all(Folder());
    }
}

TEST_F(DraftJournalWriterTest, EachDraftFoundIsComparedWithWhatItsFaceFileHoldsNow) {
    const std::string faceFile = WriteFaceFile("KAODATA.MV", 4);
    std::vector<std::uint8_t> changed = test::ReadAllBytes(faceFile);
    // The second byte of face 4 goes from 4 to 11.
    changed[3 * kPlanarFaceBytes + 1] ^= 0x0F;
    // One entry for each outcome: unchanged, changed, an id beyond the four records, and a face
    // file that was never made.
    const std::vector<JournalEntry> entries = {
        {faceFile, 2, Record(2), Drawn(Record(2), 1)},
        {faceFile, 4, Record(4), Drawn(Record(4), 2)},
        {faceFile, 9, Record(9), Drawn(Record(9), 3)},
        {m_temp.file("KAOEX.MV"), 1, Record(1), Drawn(Record(1), 4)}};
    {
        // Writing through JournalRun needs no store and no drawing, and the scope ends the run so
        // that its journal can be claimed.
        auto run = JournalRun::Begin(Folder());
        ASSERT_TRUE(run.ok());
        ASSERT_TRUE(run.value().Write(EncodeDraftJournal(entries)));
    }
    test::WriteAllBytes(faceFile, changed);

    const DraftRecovery recovery = DraftRecovery::Find(Folder(), m_openFiles);
    const std::vector<FoundDraft> found = recovery.Drafts();
    ASSERT_EQ(found.size(), 4u);
    for (std::size_t i = 0; i < found.size(); ++i) EXPECT_EQ(found[i].entry, entries[i]) << i;
    // As the draft began; changed by another program; past the file's end; no such file.
    ASSERT_NE(found[0].onDisk, nullptr);
    EXPECT_EQ(*found[0].onDisk, Record(2));
    EXPECT_FALSE(found[0].ChangedOnDisk());
    ASSERT_NE(found[1].onDisk, nullptr);
    PlanarFaceImage changedRecord{};
    // The expected record is cut straight from the bytes written to the file.
    std::copy_n(changed.begin() + 3 * kPlanarFaceBytes, kPlanarFaceBytes, changedRecord.begin());
    EXPECT_EQ(*found[1].onDisk, changedRecord);
    EXPECT_TRUE(found[1].ChangedOnDisk());
    // Without a record on disk there is nothing to equal the base, so the draft counts as changed.
    EXPECT_EQ(found[2].onDisk, nullptr);
    EXPECT_TRUE(found[2].ChangedOnDisk());
    EXPECT_EQ(found[3].onDisk, nullptr);
    EXPECT_TRUE(found[3].ChangedOnDisk());
}

TEST_F(DraftJournalWriterTest, ADamagedJournalIsRefusedAndKeptAside) {
    ASSERT_TRUE(platform::CreateFolders(Folder()));
    // Placed by hand with no lock beside it, so the search treats it as the journal of an ended
    // run.
    const std::string path = platform::JoinPath(Folder(), "run-0123456789abcdef.journal");
    std::string bytes = EncodeDraftJournal(std::vector<JournalEntry>{{"/g/KAOEX.MV", 1, {}, {}}});
    // One byte short, the journal no longer decodes.
    bytes.resize(bytes.size() - 1);
    ASSERT_TRUE(platform::ReplaceFileContents(path, bytes));

    const DraftRecovery recovery = DraftRecovery::Find(Folder(), m_openFiles);
    EXPECT_TRUE(recovery.Drafts().empty());
    ASSERT_EQ(recovery.Refused().size(), 1u);
    EXPECT_EQ(recovery.Refused()[0].path, path);
    EXPECT_EQ(recovery.Refused()[0].keptAs, path + ".damaged");
    EXPECT_EQ(recovery.Refused()[0].error.refused, JournalReadError::Damaged);
    // Setting the journal aside changes its name and none of its bytes.
    EXPECT_EQ(platform::ReadWholeFile(path + ".damaged", 1 << 20).value(), bytes);
}

}  // namespace
}  // namespace marvkao
