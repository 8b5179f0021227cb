// SPDX-License-Identifier: GPL-3.0-or-later
// The pack reader: what the writer writes comes back whole; every hostile archive is refused
// with the one problem it has, without unpacking more than the manifest allows.

#include <gtest/gtest.h>

#include "pack/pack_reader.h"
#include "pack/pack_writer.h"
#include "zip_entries.h"

namespace marvkao::test {
namespace {

// Packs are built in memory, turned into archive bytes by WriteFacePack or by hand with ZipOf, and
// given to ReadFacePack. Accepted packs are compared with the faces they came from, refused ones
// by the problem in the error. SameFaces compares position by position, so a reader that returned
// the right faces in another order would fail. It checks name, base and next apart from SameFace,
// so that a difference in any of them counts.
bool SameFaces(const std::vector<PackFace>& a, const std::vector<PackFace>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!a[i].SameFace(b[i]) || a[i].name != b[i].name || a[i].base != b[i].base ||
            a[i].next != b[i].next) {
            return false;
        }
    }
    return true;
}

TEST(PackReader, ReadsBackWhatTheWriterWrote) {
    FacePack pack = SamplePack(5);
    // A name outside ASCII and a face from a second file have to survive the round trip along with
    // the records.
    pack.faces[1].name = "홍길동";
    pack.faces[2].file = "KAOEX.MV";
    pack.info = {"제목",      "만든 사람",  "notes\nline two", "2026-12-16T12:00:00Z",
                 "marvkao 1", "windows-949"};
    const ZipBytes preview = BytesOf("not really a PNG; the reader never looks at it");
    const auto bytes = WriteFacePack(pack, preview);
    ASSERT_TRUE(bytes);
    const auto read = ReadFacePack(bytes.value());
    ASSERT_TRUE(read) << static_cast<int>(read.error().what) << " " << read.error().detail;
    EXPECT_TRUE(SameFaces(read.value().faces, pack.faces));
    EXPECT_EQ(read.value().info.title, pack.info.title);
    EXPECT_EQ(read.value().info.author, pack.info.author);
    EXPECT_EQ(read.value().info.notes, pack.info.notes);
    EXPECT_EQ(read.value().info.nameEncoding, "windows-949");
}

TEST(PackReader, IgnoresOtherEntriesAndNeverUsesNamesAsPaths) {
    const FacePack pack = SamplePack(1);
    // The untouched pack is read first, so a failure further down comes from the extra entries or
    // the rebuilt archive.
    const auto good = WriteFacePack(pack, {});
    ASSERT_TRUE(good);
    const auto read = ReadFacePack(good.value());
    ASSERT_TRUE(read);
    ZipBytes next(pack.faces[0].next.begin(), pack.faces[0].next.end());
    ZipBytes base(pack.faces[0].base.begin(), pack.faces[0].base.end());
    // With a single face, new.bin is just its next record and base.bin its base record. The
    // manifest is made from the same pack, so its hashes fit them. Foreign entries stand both
    // before and after the real ones, so entries have to be found by name and not by position.
    const ZipBytes withExtras = ZipOf({{"../../evil.sh", BytesOf("rm -rf /")},
                                       {"manifest.json", PackManifestJson(pack)},
                                       {"new.bin", next},
                                       {"base.bin", base},
                                       {"/etc/passwd", BytesOf("x")}});
    const auto extras = ReadFacePack(withExtras);
    ASSERT_TRUE(extras);
    EXPECT_TRUE(SameFaces(extras.value().faces, pack.faces));
}

TEST(PackReader, RefusesEveryHostilePackWithItsProblem) {
    // The keys must equal the names HostilePacks gives its cases, as that is how a case finds its
    // problem.
    const std::map<std::string, PackProblem> expected = {
        {"not a ZIP", PackProblem::NotZip},
        {"empty file", PackProblem::NotZip},
        {"no manifest", PackProblem::MissingEntry},
        {"manifest not JSON", PackProblem::ManifestNotJson},
        {"manifest a JSON array", PackProblem::ManifestNotJson},
        {"not our format", PackProblem::NotOurFormat},
        {"newer version", PackProblem::NewerVersion},
        {"faces not a list", PackProblem::BadManifest},
        {"title a number", PackProblem::BadManifest},
        {"face file unknown", PackProblem::BadManifest},
        {"new records short", PackProblem::WrongRecordSize},
        {"new records long", PackProblem::WrongRecordSize},
        {"base records missing", PackProblem::MissingEntry},
        {"hash does not match", PackProblem::HashMismatch},
        {"record entry a zip bomb", PackProblem::WrongRecordSize},
        {"manifest a zip bomb", PackProblem::EntryTooLarge},
    };
    for (const HostilePack& hostile : HostilePacks()) {
        SCOPED_TRACE(hostile.name);
        const auto read = ReadFacePack(hostile.bytes);
        ASSERT_FALSE(read);
        const auto problem = expected.find(hostile.name);
        // A pack without a row in the table must still be refused, but its problem is left open.
        if (problem != expected.end()) {
            EXPECT_EQ(read.error().what, problem->second);
        }
    }
}

TEST(PackReader, RefusesAFaceListedTwice) {
    FacePack pack = SamplePack(2);
    // Only the id is copied and the records stay as they were, so the repeat is recognised by
    // identity and not by content. The writer accepts such a pack, which leaves the refusal to the
    // reader.
    pack.faces[1].id = pack.faces[0].id;
    const auto bytes = WriteFacePack(pack, {});
    ASSERT_TRUE(bytes);
    const auto read = ReadFacePack(bytes.value());
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().what, PackProblem::DuplicateFace);
    // The detail names the repeated face by its file and id.
    EXPECT_EQ(read.error().detail, "KAODATA.MV 1");
}

}  // namespace
}  // namespace marvkao::test
