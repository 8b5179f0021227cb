// SPDX-License-Identifier: GPL-3.0-or-later
// The per-face rules of apply, revert and merge, as tables of records.

#include <gtest/gtest.h>

#include "pack/pack_rules.h"

namespace marvkao::test {
namespace {

// Decides what to do with a face purely from records in memory, without files or archives. Record
// fills a whole record with one byte, so two records are equal exactly when their fill values are,
// and the tables can write a record as a small number. Face combines two such records into a pack
// face. The first test compares a face with what the disk holds, the second compares faces across
// packs.
PlanarFaceImage Record(std::uint8_t fill) {
    PlanarFaceImage record{};
    record.fill(fill);
    return record;
}

PackFace Face(int id, std::uint8_t base, std::uint8_t next, std::string file = "KAODATA.MV") {
    return PackFace{std::move(file), id, {}, Record(base), Record(next)};
}

// Revert mirrors apply with base and next exchanged: for base 10 and next 20, a disk record of 10
// is written by apply and left alone by revert, and 20 the other way round. Any third value, such
// as 30, is a conflict for both. When base and next are both 10, the disk matches either, and
// doing nothing has to win over writing.
TEST(PackRules, ApplyAndRevertDecideFromTheRecordOnDisk) {
    const PackFace face = Face(1, 10, 20);
    const PackFace noChange = Face(1, 10, 10);
    struct Case {
        const char* name;
        // Refers to the two faces above, which outlive the table.
        const PackFace& face;
        std::optional<std::uint8_t> disk;  // nothing: the file does not hold the face
        FaceAction apply;
        FaceAction revert;
    };
    const Case cases[] = {
        {"disk holds the base", face, 10, FaceAction::Write, FaceAction::Nothing},
        {"disk holds the new record", face, 20, FaceAction::Nothing, FaceAction::Write},
        {"disk changed since", face, 30, FaceAction::Conflict, FaceAction::Conflict},
        {"face missing", face, std::nullopt, FaceAction::Missing, FaceAction::Missing},
        {"base equals new, disk too", noChange, 10, FaceAction::Nothing, FaceAction::Nothing},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const PlanarFaceImage disk = Record(testCase.disk.value_or(0));
        // A null pointer tells the rules that the face is missing. The 0 filled in above is then
        // never looked at.
        const PlanarFaceImage* onDisk = testCase.disk ? &disk : nullptr;
        EXPECT_EQ(ApplyAction(testCase.face, onDisk), testCase.apply);
        EXPECT_EQ(RevertAction(testCase.face, onDisk), testCase.revert);
    }
}

TEST(PackRules, MergeTakesAgreeingFacesAndReportsConflicts) {
    struct Expected {
        std::string file;
        int id;
        std::uint8_t next;
    };
    struct Case {
        const char* name;
        std::vector<std::vector<PackFace>> packs;
        MergePreference prefer;
        std::vector<Expected> faces;  // checked when there are no conflicts
        // The face id and the kind of each conflict, in the order the merge reports them.
        std::vector<std::pair<int, MergeConflictKind>> conflicts;
    };
    // Sorting by id alone would put KAOEX.MV 2 between faces 1 and 5 in the first case, so the
    // file has to come first. The preference cases use three packs, so that the middle one must
    // lose both ways. A preference settles only differing new records: with bases 1 and 7 the
    // faces conflict even though both lead to 2.
    const Case cases[] = {
        {"no overlap, sorted by file then id",
         {{Face(5, 1, 2), Face(2, 1, 3, "KAOEX.MV")}, {Face(1, 1, 4)}},
         MergePreference::None,
         {{"KAODATA.MV", 1, 4}, {"KAODATA.MV", 5, 2}, {"KAOEX.MV", 2, 3}},
         {}},
        {"the same change twice is no conflict",
         {{Face(5, 1, 2)}, {Face(5, 1, 2)}},
         MergePreference::None,
         {{"KAODATA.MV", 5, 2}},
         {}},
        {"different new records conflict",
         {{Face(5, 1, 2), Face(6, 1, 2)}, {Face(5, 1, 3)}},
         MergePreference::None,
         {},
         {{5, MergeConflictKind::DifferentNew}}},
        {"--prefer first",
         {{Face(5, 1, 2)}, {Face(5, 1, 3)}, {Face(5, 1, 4)}},
         MergePreference::First,
         {{"KAODATA.MV", 5, 2}},
         {}},
        {"--prefer last",
         {{Face(5, 1, 2)}, {Face(5, 1, 3)}, {Face(5, 1, 4)}},
         MergePreference::Last,
         {{"KAODATA.MV", 5, 4}},
         {}},
        {"different bases conflict whatever is preferred",
         {{Face(5, 1, 2)}, {Face(5, 7, 2)}},
         MergePreference::Last,
         {},
         {{5, MergeConflictKind::DifferentBase}}},
        {"same id in two files is no overlap",
         {{Face(5, 1, 2)}, {Face(5, 1, 3, "KAODATAP.MV")}},
         MergePreference::None,
         {{"KAODATA.MV", 5, 2}, {"KAODATAP.MV", 5, 3}},
         {}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const MergeOutcome outcome = MergePackFaces(testCase.packs, testCase.prefer);
        // Sizes are asserted before the loops, since both lists are indexed together.
        ASSERT_EQ(outcome.conflicts.size(), testCase.conflicts.size());
        for (std::size_t i = 0; i < outcome.conflicts.size(); ++i) {
            EXPECT_EQ(outcome.conflicts[i].face.id, testCase.conflicts[i].first);
            EXPECT_EQ(outcome.conflicts[i].kind, testCase.conflicts[i].second);
        }
        // The merged faces are left unchecked once there is a conflict.
        if (!testCase.conflicts.empty()) continue;
        ASSERT_EQ(outcome.faces.size(), testCase.faces.size());
        for (std::size_t i = 0; i < outcome.faces.size(); ++i) {
            EXPECT_EQ(outcome.faces[i].file, testCase.faces[i].file);
            EXPECT_EQ(outcome.faces[i].id, testCase.faces[i].id);
            EXPECT_EQ(outcome.faces[i].next, Record(testCase.faces[i].next));
        }
    }
}

}  // namespace
}  // namespace marvkao::test
