// SPDX-License-Identifier: GPL-3.0-or-later
// Writing drafts into their face files: every target checked before anything is written, one
// step of the write history for all of them, a face another program changed left to the user's
// choice, and a write that fails part way leaving every file as it was.

#include "editor/draft_writer.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "facedata/face_codec.h"
#include "support/face_file_bytes.h"
#include "support/temp_folder.h"

namespace marvkao {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Choice = DraftWriter::Choice;

// Fills the file with a repeatable pattern of position, record number and seed, cut to a byte.
// With seed 1 the first bytes are 1, 132 and 7, the last from 263 - 256. Different seeds keep the
// contents of the two files apart.
Bytes MakeFaceFile(std::size_t faces, std::uint8_t seed) {
    Bytes bytes(faces * kPlanarFaceBytes);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 131 + i / kPlanarFaceBytes * 17 + seed);
    }
    return bytes;
}

// Ids start at 1: face 3 begins at 2 * kPlanarFaceBytes. The copy is unchecked, so `id` must lie
// within the file.
PlanarFaceImage RecordOf(const Bytes& file, int id) {
    PlanarFaceImage record{};
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>((id - 1) * kPlanarFaceBytes),
                kPlanarFaceBytes, record.begin());
    return record;
}

// One colour over the whole picture, so the colour found in a file tells whose write landed there.
IndexedFaceImage Filled(std::uint8_t colour) {
    IndexedFaceImage picture{};
    picture.fill(colour);
    return picture;
}

// Draw puts drafts into m_drafts, and m_writer compares their bases with the disk, writes them
// through the stores of m_files, records one step in m_history and drops the drafts it wrote. The
// tests then check these places together: file bytes, drafts left and steps recorded.
class DraftWriterTest : public ::testing::Test {
protected:
    // The original contents have initializers of their own, so they are ready before this body
    // runs.
    DraftWriterTest() {
        m_a = m_folder.file("KAODATA.MV");
        m_b = m_folder.file("KAOEX.MV");
        test::WriteAllBytes(m_a, m_originalA);
        test::WriteAllBytes(m_a + ".bak", m_originalA);
        test::WriteAllBytes(m_b, m_originalB);
        test::WriteAllBytes(m_b + ".bak", m_originalB);
    }
    // A draft of face `id` of `path` that began from the record on disk now.
    DraftKey Draw(const std::string& path, int id, std::uint8_t colour) {
        const DraftKey key{path, id};
        // The base is read at the time of the call. Call this before WriteBehindOurBack, or the
        // other program's record becomes the base and nothing looks changed.
        m_drafts.Put(key, Filled(colour), RecordOf(test::ReadAllBytes(path), id));
        return key;
    }
    // Another program writes face `id` of `path`.
    static void WriteBehindOurBack(const std::string& path, int id, std::uint8_t colour) {
        // Goes straight to the file, past m_files and m_drafts, so only a fresh look at the disk
        // can show the change.
        test::WriteAllBytes(
            path, test::WithRecord(test::ReadAllBytes(path), id, test::Encoded(Filled(colour))));
    }

    test::TempFolder m_folder;
    std::string m_a;
    std::string m_b;
    const Bytes m_originalA = MakeFaceFile(20, 1);
    const Bytes m_originalB = MakeFaceFile(5, 2);
    DraftStore m_drafts;
    OpenFaceFiles m_files;
    WriteHistory m_history;
    // Must stay below the store, files and history it is given, since members are built in the
    // order they are declared.
    DraftWriter m_writer{m_drafts, m_files, m_history};
};

TEST_F(DraftWriterTest, DraftsOfSeveralFilesAreOneStepThatOneUndoTakesBack) {
    const DraftKey a3 = Draw(m_a, 3, 1);
    const DraftKey a17 = Draw(m_a, 17, 2);
    const DraftKey b5 = Draw(m_b, 5, 3);
    // The resolver may be empty here because no target has changed on disk.
    const auto written = m_writer.Write({a3, a17, b5}, {}, QStringLiteral("write all"));
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(written.value().written.size(), 3u);
    EXPECT_TRUE(m_drafts.IsEmpty());
    // Built from the original bytes, so the comparison also shows that the other records kept
    // theirs.
    const Bytes afterA = test::WithRecord(
        test::WithRecord(m_originalA, 3, test::Encoded(Filled(1))), 17, test::Encoded(Filled(2)));
    const Bytes afterB = test::WithRecord(m_originalB, 5, test::Encoded(Filled(3)));
    EXPECT_EQ(test::ReadAllBytes(m_a), afterA);
    EXPECT_EQ(test::ReadAllBytes(m_b), afterB);
    EXPECT_EQ(m_history.StepCount(), 1u);

    ASSERT_TRUE(m_history.Undo().ok());
    EXPECT_EQ(test::ReadAllBytes(m_a), m_originalA);
    EXPECT_EQ(test::ReadAllBytes(m_b), m_originalB);
    ASSERT_TRUE(m_history.Redo().ok());
    EXPECT_EQ(test::ReadAllBytes(m_a), afterA);
    EXPECT_EQ(test::ReadAllBytes(m_b), afterB);
}

TEST_F(DraftWriterTest, AFaceChangedOnDiskWaitsForTheUsersChoice) {
    struct Case {
        const char* name;
        // One choice for each face asked about, or no value when the user cancels. Only face 3 is
        // asked about, so one choice is enough.
        std::optional<std::vector<Choice>> answer;
        bool mineWritten;   // face 3 of A: ours over theirs
        bool otherWritten;  // face 4 of A, not changed by the other program
    };
    const Case cases[] = {
        {"write mine", std::vector{Choice::WriteMine}, true, true},
        {"keep theirs", std::vector{Choice::KeepTheirs}, false, true},
        {"cancelled", std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::WriteAllBytes(m_a, m_originalA);
        // Both drafts begin before the other program writes, so the base of face 3 is out of date
        // by the time of the write and that of face 4 is not.
        const DraftKey changed = Draw(m_a, 3, 1);
        const DraftKey other = Draw(m_a, 4, 2);
        WriteBehindOurBack(m_a, 3, 5);
        const Bytes theirs = test::ReadAllBytes(m_a);
        std::vector<DraftKey> asked;
        const auto outcome = m_writer.Write(
            {changed, other},
            [&](const std::vector<DraftKey>& faces) {
                asked = faces;
                // Checked inside the callback, the one moment that shows face 4 was not written
                // ahead of the answer.
                EXPECT_EQ(test::ReadAllBytes(m_a), theirs) << "nothing written before the answer";
                return c.answer;
            },
            QStringLiteral("write all"));
        ASSERT_TRUE(outcome.ok());
        EXPECT_EQ(asked, std::vector{changed});
        // Cancelling is an outcome with a flag, not an error.
        EXPECT_EQ(outcome.value().cancelled, !c.answer.has_value());
        Bytes expected = theirs;
        if (c.mineWritten) expected = test::WithRecord(expected, 3, test::Encoded(Filled(1)));
        if (c.otherWritten) expected = test::WithRecord(expected, 4, test::Encoded(Filled(2)));
        EXPECT_EQ(test::ReadAllBytes(m_a), expected);
        EXPECT_EQ(m_drafts.Has(changed), !c.mineWritten);
        // A draft that was not written stays marked, whether the user kept theirs or cancelled.
        if (!c.mineWritten) EXPECT_TRUE(m_drafts.Find(changed)->conflicting);
        EXPECT_EQ(m_drafts.Has(other), !c.otherWritten);
        // Put keeps the base of a draft that is still alive, so both are dropped to let the next
        // case begin anew. Dropping one already written does nothing.
        m_drafts.Drop(changed);
        m_drafts.Drop(other);
    }
}

TEST_F(DraftWriterTest, WithoutAResolverAChangedFaceIsKeptAndFoundByFindChanged) {
    const DraftKey key = Draw(m_b, 2, 6);
    WriteBehindOurBack(m_b, 2, 0);
    const Bytes theirs = test::ReadAllBytes(m_b);
    // Face 1 has no draft and is passed over. The search also marks the changed draft as
    // conflicting, before any write is tried.
    const auto changed = m_writer.FindChanged({key, DraftKey{m_b, 1}});
    ASSERT_TRUE(changed.ok());
    EXPECT_EQ(changed.value(), std::vector{key});
    EXPECT_TRUE(m_drafts.Find(key)->conflicting);
    const auto outcome = m_writer.Write({key}, {}, QStringLiteral("replace"));
    ASSERT_TRUE(outcome.ok());
    // With nobody to ask, the changed face is reported as kept and the call still succeeds.
    // Nothing was written, so no step is recorded.
    EXPECT_EQ(outcome.value().kept, std::vector{key});
    EXPECT_EQ(test::ReadAllBytes(m_b), theirs);
    EXPECT_EQ(m_history.StepCount(), 0u);
}

TEST_F(DraftWriterTest, AWriteThatFailsPutsBackTheOnesBeforeItAndKeepsEveryDraft) {
    const DraftKey a3 = Draw(m_a, 3, 1);
    const DraftKey b5 = Draw(m_b, 5, 3);
    // The store of B refuses every write request.
    auto storeB = m_files.Get(m_b).value();
    // This reaches the writer because m_files hands it the same store. An empty result stands for
    // a refused write.
    storeB->SetWriteFunction([](platform::File&, std::uint64_t, std::span<const std::uint8_t>) {
        return std::optional<std::size_t>();
    });
    const auto outcome = m_writer.Write({a3, b5}, {}, QStringLiteral("write all"));
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.error().code, EditorError::SaveFailed);
    EXPECT_EQ(outcome.error().path, m_b);
    // A comes first in the request and its own store accepts writes, so its original bytes here
    // mean that the write was taken back.
    EXPECT_EQ(test::ReadAllBytes(m_a), m_originalA);
    EXPECT_EQ(test::ReadAllBytes(m_b), m_originalB);
    EXPECT_TRUE(m_drafts.Has(a3));
    EXPECT_TRUE(m_drafts.Has(b5));
    EXPECT_EQ(m_history.StepCount(), 0u);
}

TEST_F(DraftWriterTest, AFaceFileThatCannotBeReadWritesNothing) {
    const DraftKey a3 = Draw(m_a, 3, 1);
    const DraftKey gone{m_folder.file("missing.MV"), 1};
    // Draw cannot be used, since it reads the base from the file and this one does not exist.
    m_drafts.Put(gone, Filled(2), PlanarFaceImage{});
    const auto outcome = m_writer.Write({a3, gone}, {}, QStringLiteral("write all"));
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.error().code, EditorError::SaveFailed);
    EXPECT_EQ(outcome.error().path, gone.facePath);
    // A is listed first and could have been written. Its bytes are unchanged because every target
    // is read before the first write.
    EXPECT_EQ(test::ReadAllBytes(m_a), m_originalA);
    EXPECT_TRUE(m_drafts.Has(a3));
}

}  // namespace
}  // namespace marvkao
