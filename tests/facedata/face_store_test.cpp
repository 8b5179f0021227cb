// SPDX-License-Identifier: GPL-3.0-or-later
// Where a face lies: its page, slot and record.
#include "facedata/face_store.h"

#include <gtest/gtest.h>

namespace marvkao {
namespace {

// Ids and pages count from 1, slots from 0, with 15 faces a page: page 2, slot 3 is 15 + 3 + 1 =
// 19.
TEST(FaceStore, PositionRules) {
    EXPECT_EQ(FaceIdAt(1, 0), 1);
    EXPECT_EQ(FaceIdAt(2, 0), 16);
    EXPECT_EQ(FaceIdAt(2, 3), 19);
    EXPECT_EQ(PageOfFace(15), 1);
    EXPECT_EQ(PageOfFace(16), 2);
    EXPECT_EQ(SlotOfFace(16), 0);
    EXPECT_EQ(SlotOfFace(19), 3);
    EXPECT_EQ(RecordOffset(16), 28800);
    EXPECT_EQ(RecordOffset(1), 0);
    // 3839998080 is beyond a signed 32-bit number, so offsets need 64 bits.
    EXPECT_EQ(RecordOffset(2000000), std::int64_t{1999999} * 1920);
}

// Rounds up: 100000 faces fill 6666 pages and leave 10 for one more.
TEST(FaceStore, PageCount) {
    EXPECT_EQ(PageCountFor(0), 0);
    EXPECT_EQ(PageCountFor(1), 1);
    EXPECT_EQ(PageCountFor(14), 1);
    EXPECT_EQ(PageCountFor(15), 1);
    EXPECT_EQ(PageCountFor(16), 2);
    EXPECT_EQ(PageCountFor(30), 2);
    EXPECT_EQ(PageCountFor(31), 3);
    EXPECT_EQ(PageCountFor(100000), 6667);
}

}  // namespace
}  // namespace marvkao
