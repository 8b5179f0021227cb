// SPDX-License-Identifier: GPL-3.0-or-later
// The drafts of a run: begun by a change, kept per face, ended by a picture equal to the face on
// disk or by dropping; the signals say only what changed.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QUndoStack>
#include <optional>

#include "editor/draft_store.h"
#include "facedata/face_codec.h"

namespace marvkao {
namespace {

IndexedFaceImage Decoded(const PlanarFaceImage& record) {
    IndexedFaceImage picture{};
    DecodePlanarFace(record, picture);
    return picture;
}

TEST(DraftStoreTest, ADraftLivesFromTheFirstChangeUntilItEqualsItsBaseOrIsDropped) {
    DraftStore drafts;
    QSignalSpy changed(&drafts, &DraftStore::draftChanged);
    QSignalSpy any(&drafts, &DraftStore::anyDraftChanged);
    PlanarFaceImage base{};
    base.fill(0x5a);
    const IndexedFaceImage onDisk = Decoded(base);
    IndexedFaceImage drawn = onDisk;
    drawn[100] = static_cast<std::uint8_t>(drawn[100] ^ 1);
    const DraftKey face{"/game/KAODATA.MV", 7};
    const DraftKey other{"/game/KAOEX.MV", 7};

    drafts.Put(face, onDisk, base);  // the face as it is: no draft
    EXPECT_TRUE(drafts.IsEmpty());
    EXPECT_EQ(changed.count(), 0);

    drafts.Put(face, drawn, base);
    ASSERT_TRUE(drafts.Has(face));
    EXPECT_FALSE(drafts.Has(other));
    EXPECT_EQ(drafts.Find(face)->picture, drawn);
    EXPECT_EQ(any.count(), 1);
    drafts.Put(face, drawn, base);  // nothing new
    EXPECT_EQ(changed.count(), 1);

    // The base stays the record the draft began from, whatever a later Put says.
    PlanarFaceImage later{};
    drafts.Put(face, drawn, later);
    EXPECT_EQ(drafts.Find(face)->base, base);

    drafts.SetConflicting(face, true);
    EXPECT_TRUE(drafts.Find(face)->conflicting);
    drafts.SetConflicting(face, true);
    EXPECT_EQ(changed.count(), 2);

    drafts.Put(other, drawn, base);
    EXPECT_EQ(drafts.All().size(), 2u);
    drafts.Put(face, onDisk, base);  // drawn back to the face on disk: the draft ends
    EXPECT_FALSE(drafts.Has(face));
    drafts.Drop(other);
    drafts.Drop(other);
    EXPECT_TRUE(drafts.IsEmpty());
    EXPECT_EQ(any.count(), 2);
    EXPECT_EQ(changed.count(), 5);
    EXPECT_EQ(drafts.Generation(), 5u);
}

// Each face's history: steps bring the draft back or end it as their pictures say; "초안 버리기" is
// one such step; a draft that begins in an undo after its face was written starts from what the
// file holds now.
TEST(DraftStoreTest, TheHistoryOfAFaceBringsItsDraftBackAndEndsIt) {
    DraftStore drafts;
    PlanarFaceImage base{};
    base.fill(0x11);
    const IndexedFaceImage onDisk = Decoded(base);
    IndexedFaceImage first = onDisk;
    first[0] = 7;
    IndexedFaceImage second = first;
    second[1] = 7;
    const DraftKey face{"/game/KAOEX.MV", 2};
    QUndoStack& history = drafts.History(face);

    drafts.Change(face, onDisk, first, base, QStringLiteral("pencil"));
    drafts.Change(face, first, second, base, QStringLiteral("pencil"));
    drafts.Change(face, second, second, base, QStringLiteral("nothing"));
    EXPECT_EQ(history.count(), 2);
    EXPECT_EQ(drafts.Find(face)->picture, second);

    EXPECT_TRUE(drafts.Discard(face, QStringLiteral("discard")));
    EXPECT_FALSE(drafts.Has(face));
    EXPECT_FALSE(drafts.Discard(face, QStringLiteral("discard")));
    history.undo();  // the discard
    ASSERT_TRUE(drafts.Has(face));
    EXPECT_EQ(drafts.Find(face)->picture, second);
    history.undo();
    history.undo();
    EXPECT_FALSE(drafts.Has(face)) << "back at the face on disk: no draft";
    history.redo();
    EXPECT_EQ(drafts.Find(face)->picture, first);

    // The draft was written (the file holds `first` now) and dropped; an undo then begins a
    // draft from the record on disk, not from the base the step was recorded with.
    PlanarFaceImage written{};
    EncodePlanarFace(first, written);
    drafts.Drop(face);
    drafts.SetBaseSource([&](const DraftKey&) { return std::optional(written); });
    history.undo();
    ASSERT_TRUE(drafts.Has(face));
    EXPECT_EQ(drafts.Find(face)->picture, onDisk);
    EXPECT_EQ(drafts.Find(face)->base, written);

    // Our own undo of that write puts `base` back on disk: the draft now begins from it, and
    // ends as its picture equals it.
    drafts.SetConflicting(face, true);
    drafts.Rebase(face, base);
    EXPECT_FALSE(drafts.Has(face));
}

TEST(DraftStoreTest, EveryFaceHasItsOwnHistoryInOneGroup) {
    DraftStore drafts;
    const DraftKey a{"/game/KAODATA.MV", 1};
    const DraftKey b{"/game/KAODATA.MV", 2};
    EXPECT_NE(&drafts.History(a), &drafts.History(b));
    EXPECT_EQ(&drafts.History(a), &drafts.History(a));
    EXPECT_EQ(drafts.Histories().stacks().size(), 2);
    EXPECT_EQ(drafts.History(a).undoLimit(), DraftStore::kUndoLimit);
}

}  // namespace
}  // namespace marvkao
