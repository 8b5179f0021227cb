// SPDX-License-Identifier: GPL-3.0-or-later
// The drafts of a run: begun by a change, kept per face, ended by a picture equal to the face on
// disk or by dropping; the signals say only what changed.

#include <gtest/gtest.h>

#include <QSignalSpy>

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

}  // namespace
}  // namespace marvkao
