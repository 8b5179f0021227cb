// SPDX-License-Identifier: GPL-3.0-or-later
// The one owner of a face file: reads on demand, whole-or-nothing writes checked against what
// the caller expects, the proved backup, and the compare and restore against it. Faults are a
// table; every case compares the whole face file and its backup before and after.

#include "facedata/face_file_store.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>
#endif

#include <cerrno>
#include <filesystem>
#include <optional>

#include "facedata/face_codec.h"
#include "facedata/face_store.h"
#include "support/face_file_bytes.h"
#include "support/temp_folder.h"
#ifndef _WIN32
#include "support/child_process.h"
#else
#include "support/windows_files.h"
#endif

namespace marvkao {
namespace {

using Bytes = std::vector<std::uint8_t>;
// Face ids start at 1, so face `id` begins at byte (id - 1) * kRecord; face 16 begins at 28800.
constexpr std::size_t kRecord = kPlanarFaceBytes;

// `faces` records, each record's bytes distinct from every other's; `seed` makes another file.
Bytes MakeFaceFile(std::size_t faces, std::uint8_t seed = 0, std::size_t extra = 0) {
    Bytes bytes(faces * kRecord + extra);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // From one record to the next each byte grows by 145 modulo 256: 1920 * 131 leaves 128,
        // and the second term adds 17. A record read from the neighbouring place is therefore
        // noticed. The value depends only on position and seed, so a shorter file with the same
        // seed is the beginning of a longer one.
        bytes[i] = static_cast<std::uint8_t>(i * 131 + i / kRecord * 17 + seed);
    }
    return bytes;
}

PlanarFaceImage RecordOf(const Bytes& file, int id) {
    // The caller must pass an id from 1 up whose whole record lies in `file`; copy_n does not
    // check it.
    PlanarFaceImage record{};
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>((id - 1) * kRecord), kRecord,
                record.begin());
    return record;
}

// A record unlike record `id` of `file` in every byte.
PlanarFaceImage RecordUnlike(const Bytes& file, int id) {
    PlanarFaceImage record = RecordOf(file, id);
    // A byte never equals its complement, so a partly written record matches neither the old one
    // nor the new one.
    for (auto& byte : record) byte = static_cast<std::uint8_t>(~byte);
    return record;
}

// The switch has no default, so a compiler that checks switches over enums can point out a value
// added later.
const char* Name(FaceFileProblem problem) {
    switch (problem) {
        case FaceFileProblem::CannotOpen:
            return "CannotOpen";
        case FaceFileProblem::ReadOnly:
            return "ReadOnly";
        case FaceFileProblem::ReadFailed:
            return "ReadFailed";
        case FaceFileProblem::NoSuchFace:
            return "NoSuchFace";
        case FaceFileProblem::FileChanged:
            return "FileChanged";
        case FaceFileProblem::WriteFailed:
            return "WriteFailed";
        case FaceFileProblem::SyncFailed:
            return "SyncFailed";
        case FaceFileProblem::BackupMissing:
            return "BackupMissing";
        case FaceFileProblem::BackupUnreadable:
            return "BackupUnreadable";
        case FaceFileProblem::BackupEmpty:
            return "BackupEmpty";
        case FaceFileProblem::BackupShorter:
            return "BackupShorter";
        case FaceFileProblem::BackupIsLink:
            return "BackupIsLink";
        case FaceFileProblem::BackupIsFolder:
            return "BackupIsFolder";
        case FaceFileProblem::BackupIsSpecial:
            return "BackupIsSpecial";
        case FaceFileProblem::BackupIsTheFile:
            return "BackupIsTheFile";
        case FaceFileProblem::BackupCannotWrite:
            return "BackupCannotWrite";
        case FaceFileProblem::BackupNotEqual:
            return "BackupNotEqual";
        case FaceFileProblem::NotInBackup:
            return "NotInBackup";
    }
    return "?";
}

// Turns a result into text, so that a failed comparison prints the name of the problem. The error
// is read only when the result failed.
template <typename T>
std::string Describe(const Result<T, FaceFileError>& result) {
    return result ? "ok" : Name(result.error().what);
}

// A face file (and maybe its backup) in a fresh folder, opened as a store.
class StoreFixture {
public:
    explicit StoreFixture(const Bytes& file) : m_path(m_folder.file("KAODATA.MV")) {
        test::WriteAllBytes(m_path, file);
    }
    const std::string& path() const { return m_path; }
    std::string backup() const { return m_path + ".bak"; }
    // Each call opens a store of its own on the same path. The exception ends the test at once,
    // since nothing after a failed opening would mean anything.
    FaceFileStore Open() const {
        auto store = FaceFileStore::Open(m_path);
        if (!store) throw std::runtime_error("cannot open the face file");
        return std::move(store).value();
    }
    Bytes File() const { return test::ReadAllBytes(m_path); }
    // The backup's bytes, or nothing when there is no regular file of that name.
    std::optional<Bytes> Backup() const {
        std::error_code error;
        // symlink_status looks at the entry itself and does not follow a link. Links, folders and
        // pipes therefore give nothing, and a pipe is never opened for reading, which could wait
        // without end.
        const auto status = std::filesystem::symlink_status(test::PathFromUtf8(backup()), error);
        if (error || status.type() != std::filesystem::file_type::regular) return std::nullopt;
        return test::ReadAllBytes(backup());
    }
    const test::TempFolder& folder() const { return m_folder; }

private:
    // Must stay before m_path: members are initialised in the order of declaration, and the path
    // is made from the folder.
    test::TempFolder m_folder;
    std::string m_path;
};

// Uses the codec itself for the expected picture, so the tests here are about which bytes the
// store reads; the codec has its own tests.
IndexedFaceImage DecodedRecord(const Bytes& file, int id) {
    IndexedFaceImage decoded{};
    DecodePlanarFace(RecordOf(file, id), decoded);
    return decoded;
}

TEST(FaceFileStore, ReadsPagesRecordsAndRanges) {
    const Bytes file = MakeFaceFile(31, 0, 700);  // 3 pages, the last with one face; a tail
    StoreFixture fixture(file);
    // With 15 faces to a page, 31 faces fill two pages and start a third. The 700 bytes of tail
    // are less than a record and count as no face.
    FaceFileStore store = fixture.Open();
    EXPECT_EQ(store.Count(), 31);
    for (int id = 1; id <= 31; ++id) {
        const IndexedFaceImage* picture = store.Picture(id);
        ASSERT_NE(picture, nullptr) << id;
        EXPECT_EQ(*picture, DecodedRecord(file, id)) << id;
        EXPECT_EQ(store.Record(id).value(), RecordOf(file, id)) << id;
    }
    EXPECT_EQ(store.Page(3).size(), 1u);
    // A page past the end is empty and a picture past the end is null; neither is reported as an
    // error value.
    EXPECT_TRUE(store.Page(4).empty());
    EXPECT_EQ(store.Picture(32), nullptr);
    // Takes the first id and a count: faces 14, 15 and 16, which cross from page 1 to page 2.
    // Index 2 is therefore face 16.
    const auto range = store.Range(14, 3);
    ASSERT_TRUE(range.ok());
    EXPECT_EQ(range.value()[2], RecordOf(file, 16));
    // Faces 30 and 31 exist but 32 does not, and the range is refused as a whole instead of being
    // shortened.
    EXPECT_EQ(Describe(store.Range(30, 3)), "NoSuchFace");
    EXPECT_EQ(Describe(store.Record(0)), "NoSuchFace");
    // Current pairs the record with the size of the whole file, tail included. Write takes this
    // pair as what it expects to find on disk.
    EXPECT_EQ(store.Current(5).value(), (DiskRecord{file.size(), RecordOf(file, 5)}));
}

// Only whole records are faces, whatever the size: none, part of one, pages of 15 with a part
// left over, and more than one chunk of reading.
TEST(FaceFileStore, CountsAndReadsWholeRecordsOnly) {
    struct Case {
        std::size_t faces;
        std::size_t extra;
        int pages;
    };
    // 1919 extra bytes are one short of a record, the largest tail that must not count as a face.
    const Case cases[] = {{0, 0, 0},  {0, 1919, 0}, {1, 0, 1},        {15, 0, 1},
                          {16, 0, 2}, {16, 100, 2}, {1500, 1919, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.faces) + " faces and " + std::to_string(c.extra));
        const Bytes file = MakeFaceFile(c.faces, 3, c.extra);
        StoreFixture fixture(file);
        const FaceFileStore store = fixture.Open();
        ASSERT_EQ(store.Count(), static_cast<int>(c.faces));
        EXPECT_EQ(PageCountFor(c.faces), c.pages);
        for (int id = 1; id <= store.Count(); ++id) {
            ASSERT_EQ(*store.Picture(id), DecodedRecord(file, id)) << id;
        }
        EXPECT_EQ(store.Picture(store.Count() + 1), nullptr);
        if (c.pages > 0) {
            // The faces on the last page: for 16 faces 16 - 1 * 15 = 1, and for 1500 faces 1500 -
            // 99 * 15 = 15.
            EXPECT_EQ(store.Page(c.pages).size(), c.faces - (c.pages - 1) * 15u);
        }
    }
}

TEST(FaceFileStore, FacesGoneFromTheFileAfterOpeningAreMissingNotInvented) {
    const Bytes file = MakeFaceFile(40);
    StoreFixture fixture(file);
    FaceFileStore store = fixture.Open();
    ASSERT_NE(store.Picture(1), nullptr);  // page 1 is now decoded and stays so

    // Shrunk to 20 whole faces and a part of one: page 2 keeps faces 16 ... 20 only.
    test::WriteAllBytes(fixture.path(), Bytes(file.begin(), file.begin() + 20 * kRecord + 100));
    // The count is the one from opening and does not follow the file, so ids up to 40 still look
    // valid while their bytes may be gone.
    EXPECT_EQ(store.Count(), 40);
    IndexedFaceImage decoded{};
    DecodePlanarFace(RecordOf(file, 20), decoded);
    EXPECT_EQ(*store.Picture(20), decoded);
    // Face 21 has only 100 of its bytes left and face 31 has none; both must be missing, not
    // filled with zeros or with leftovers.
    EXPECT_EQ(store.Picture(21), nullptr);
    EXPECT_EQ(store.Picture(31), nullptr);
    EXPECT_EQ(Describe(store.Record(21)), "NoSuchFace");
    // A write expecting the size it had when opened finds the file changed.
    EXPECT_EQ(Describe(store.Write(2, RecordUnlike(file, 2), {file.size(), RecordOf(file, 2)})),
              "FileChanged");
}

TEST(FaceFileStore, RereadShowsWhatAnotherProgramLeftAndKeepsTheStoreOnAFailure) {
    const Bytes file = MakeFaceFile(20);
    StoreFixture fixture(file);
    FaceFileStore store = fixture.Open();
    ASSERT_NE(store.Picture(3), nullptr);  // decoded and kept

    // Changed in place and grown by a page, then replaced by another file under the same name.
    const Bytes changed = test::WithRecord(MakeFaceFile(35, 9), 3, RecordUnlike(file, 3));
    test::WriteAllBytes(fixture.path(), changed);
    // Page 1 was decoded before the change. Reread has to drop it along with the old count, or
    // face 3 would still show its old picture.
    ASSERT_TRUE(store.Reread().ok());
    EXPECT_EQ(store.Count(), 35);
    IndexedFaceImage decoded{};
    DecodePlanarFace(RecordOf(changed, 3), decoded);
    EXPECT_EQ(*store.Picture(3), decoded);
#ifndef _WIN32
    // Windows lets no other program replace or remove a file the store holds open.
    const std::string replacement = fixture.path() + ".new";
    test::WriteAllBytes(replacement, file);
    // The rename puts another file under the same name, while a handle opened earlier would still
    // lead to the old one. Reread must therefore go by the path again.
    std::filesystem::rename(replacement, fixture.path());
    ASSERT_TRUE(store.Reread().ok());
    EXPECT_EQ(store.Count(), 20);
    DecodePlanarFace(RecordOf(file, 3), decoded);
    EXPECT_EQ(*store.Picture(3), decoded);

    std::filesystem::remove(fixture.path());
    const auto reread = store.Reread();
    ASSERT_FALSE(reread.ok());
    EXPECT_EQ(reread.error().what, FaceFileProblem::CannotOpen);
    // A failed Reread leaves the count and the pictures as they were after the last one that
    // worked.
    EXPECT_EQ(store.Count(), 20);
    EXPECT_EQ(*store.Picture(3), decoded);
#endif
}

TEST(FaceFileStore, OpenRefusesWhatIsNoFaceFileWithTheSystemsReason) {
    test::TempFolder folder;
    std::filesystem::create_directory(folder.path() / "KAOEX.MV");
    struct Case {
        const char* name;
        std::string path;
        // 0 means that the case fixes no particular number; the check at the end of the loop then
        // asks only for some error number.
        int systemError;
    };
    const Case cases[] = {
        {"missing", folder.file("KAODATA.MV"), ENOENT},
        {"empty path", "", ENOENT},
        {"a folder", folder.file("KAOEX.MV"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto opened = FaceFileStore::Open(c.path);
        ASSERT_FALSE(opened.ok());
        EXPECT_EQ(opened.error().what, FaceFileProblem::CannotOpen);
        if (c.systemError != 0) {
            EXPECT_EQ(opened.error().systemError, c.systemError);
        }
        EXPECT_NE(opened.error().systemError, 0);
    }
}

TEST(FaceFileStore, WriteChangesExactlyTheRecordKeepsAProvedBackupAndReturnsTheStep) {
    const Bytes original = MakeFaceFile(20);
    StoreFixture fixture(original);
    FaceFileStore store = fixture.Open();
    const IndexedFaceImage* shown = store.Picture(16);  // page 2 decoded before the write
    ASSERT_NE(shown, nullptr);

    const PlanarFaceImage first = RecordUnlike(original, 16);
    // The expectation is read just before the write. Write compares it with the disk and refuses
    // when another program has changed the record or the size in between.
    const auto step = store.Write(16, first, store.Current(16).value());
    ASSERT_EQ(Describe(step), "ok");
    EXPECT_EQ(step.value().id, 16);
    EXPECT_EQ(step.value().before, RecordOf(original, 16));
    EXPECT_EQ(step.value().after, first);
    EXPECT_EQ(step.value().fileSize, original.size());
    EXPECT_EQ(fixture.File(), test::WithRecord(original, 16, first));
    // The backup holds the file as it was before the first write, not after it.
    EXPECT_EQ(fixture.Backup(), original);
    IndexedFaceImage decoded{};
    DecodePlanarFace(first, decoded);
    // Page 2 had been decoded before the write, so the kept picture has to be brought up to date
    // as well.
    EXPECT_EQ(*store.Picture(16), decoded);

    // The backup is made once: a second write keeps the first copy.
    const PlanarFaceImage second = RecordUnlike(original, 3);
    ASSERT_EQ(Describe(store.Write(3, second, store.Current(3).value())), "ok");
    EXPECT_EQ(fixture.File(), test::WithRecord(test::WithRecord(original, 16, first), 3, second));
    EXPECT_EQ(fixture.Backup(), original);
    // Undoing is a write with the step reversed.
    ASSERT_EQ(Describe(store.Write(16, step.value().before, step.value().After())), "ok");
    // Only the step for face 16 is taken back. The later write to face 3 stays, because a step
    // concerns one record and not the whole file.
    EXPECT_EQ(fixture.File(), test::WithRecord(original, 3, second));
}

TEST(FaceFileStore, WriteOpensTheFileOnceWhenTheBackupExists) {
    const Bytes original = MakeFaceFile(20);
    StoreFixture fixture(original);
    test::WriteAllBytes(fixture.backup(), original);
    FaceFileStore store = fixture.Open();
    // The expectation is read before the counter, so a file opened for reading it would not be
    // counted against the write.
    const DiskRecord expect = store.Current(7).value();
    const std::uint64_t before = platform::FilesOpenedSoFar();
    ASSERT_EQ(Describe(store.Write(7, RecordUnlike(original, 7), expect)), "ok");
    EXPECT_EQ(platform::FilesOpenedSoFar() - before, 1u);
}

// What a refused write must leave: the face file and the backup entry exactly as they were.
struct RefusalCase {
    const char* name;
    // Prepares the folder (the backup entry) and returns the expectation to pass.
    std::function<DiskRecord(const StoreFixture&, const Bytes& original)> prepare;
    int id;
    FaceFileProblem expected;
};

TEST(FaceFileStore, RefusedWritesChangeNothing) {
    // The expectation that is true for face 4. A case that uses it can only be refused for its
    // backup or its id.
    const auto expectAsIs = [](const StoreFixture&, const Bytes& original) {
        return DiskRecord{original.size(), RecordOf(original, 4)};
    };
    std::vector<RefusalCase> cases = {
        {"record changed by another program",
         [](const StoreFixture&, const Bytes& original) {
             // The other program's change is played by a wrong expectation; the file itself stays
             // as it was made. The next case does the same with the size.
             return DiskRecord{original.size(), RecordUnlike(original, 4)};
         },
         4, FaceFileProblem::FileChanged},
        {"size changed",
         [](const StoreFixture&, const Bytes& original) {
             return DiskRecord{original.size() + kRecord, RecordOf(original, 4)};
         },
         4, FaceFileProblem::FileChanged},
        {"no such face", expectAsIs, 21, FaceFileProblem::NoSuchFace},
        {"backup empty",
         [&](const StoreFixture& f, const Bytes& original) {
             test::WriteAllBytes(f.backup(), {});
             return expectAsIs(f, original);
         },
         4, FaceFileProblem::BackupEmpty},
        {"backup shorter",
         [&](const StoreFixture& f, const Bytes& original) {
             // 19 faces against 20: a backup one record short cannot be a copy of this file.
             test::WriteAllBytes(f.backup(), MakeFaceFile(19));
             return expectAsIs(f, original);
         },
         4, FaceFileProblem::BackupShorter},
        {"backup a folder",
         [&](const StoreFixture& f, const Bytes& original) {
             std::filesystem::create_directory(test::PathFromUtf8(f.backup()));
             return expectAsIs(f, original);
         },
         4, FaceFileProblem::BackupIsFolder},
#ifndef _WIN32
        {"backup a symbolic link to an unrelated file",
         [&](const StoreFixture& f, const Bytes& original) {
             test::WriteAllBytes(f.folder().file("other"), MakeFaceFile(20, 9));
             // The relative target is looked up next to the link, where "other" has just been
             // written. That file has the right size, so being a link is the only reason for the
             // refusal.
             std::filesystem::create_symlink("other", f.backup());
             return expectAsIs(f, original);
         },
         4, FaceFileProblem::BackupIsLink},
        {"backup a symbolic link to a device",
         [&](const StoreFixture& f, const Bytes& original) {
             std::filesystem::create_symlink("/dev/null", f.backup());
             return expectAsIs(f, original);
         },
         4, FaceFileProblem::BackupIsLink},
        {"backup a named pipe",
         [&](const StoreFixture& f, const Bytes& original) {
             // An ordinary open of a pipe waits for its other end, so the store has to learn the
             // kind of the entry before it opens it, or this case would hang.
             if (::mkfifo(f.backup().c_str(), 0644) != 0) throw std::runtime_error("mkfifo");
             return expectAsIs(f, original);
         },
         4, FaceFileProblem::BackupIsSpecial},
        {"backup a hard link to the face file",
         [&](const StoreFixture& f, const Bytes& original) {
             // A second name for the same file: a write to the face file would change this
             // "backup" along with it.
             std::filesystem::create_hard_link(f.path(), f.backup());
             return expectAsIs(f, original);
         },
         4, FaceFileProblem::BackupIsTheFile},
#endif
    };
    const Bytes original = MakeFaceFile(20);
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture fixture(original);
        const DiskRecord expect = c.prepare(fixture, original);
        const auto backupBefore = fixture.Backup();
        // Backup() gives nothing for a folder, a link or a pipe, so the kind of the entry is
        // compared as well. Both are taken after the preparation and before the store is opened.
        const auto entryBefore = platform::StatusOfEntry(fixture.backup());
        FaceFileStore store = fixture.Open();

        // The new record is made from face 4 also when the id is 21, since the original has no
        // record 21 to start from.
        const auto written = store.Write(c.id, RecordUnlike(original, 4), expect);
        EXPECT_EQ(Describe(written), Name(c.expected));
        if (!written) {
            EXPECT_TRUE(written.error().NothingWritten());
            EXPECT_TRUE(written.error().intact);
        }
        EXPECT_EQ(fixture.File(), original);
        EXPECT_EQ(fixture.Backup(), backupBefore);
        EXPECT_EQ(platform::StatusOfEntry(fixture.backup()).kind, entryBefore.kind);
        // The page cache still shows the face on disk.
        IndexedFaceImage decoded{};
        DecodePlanarFace(RecordOf(original, 4), decoded);
        EXPECT_EQ(*store.Picture(4), decoded);
    }
}

// A writer that lets `allowed` bytes through in all (in requests of at most `perRequest`) and
// then fails with ENOSPC; `failPutBack` fails also every request after the first failure.
struct LimitedWriter {
    std::size_t allowed;
    std::size_t perRequest;
    bool failPutBack;
    // Bytes let through so far. It never passes `allowed`, as each request is cut to the room
    // left, so the subtraction below cannot wrap around.
    std::size_t total = 0;
    bool failed = false;

    std::optional<std::size_t> operator()(platform::File& file, std::uint64_t offset,
                                          std::span<const std::uint8_t> bytes) {
        // After the first failure, later requests go straight to the file, which lets the store
        // put the old record back. With failPutBack they fall through, find no room and fail
        // again.
        if (failed && !failPutBack) return file.WriteSomeAt(offset, bytes);
        const std::size_t room = allowed - total;
        if (room == 0) {
            failed = true;
            // Sets the error number as a failed system call would, so the store can report ENOSPC
            // as the reason.
            platform::detail::SetLastErrorNumber(ENOSPC);
            return std::nullopt;
        }
        // With 896 bytes allowed, a request for 1920 is answered with a short write of 896. Only
        // the next request finds no room and fails, so the store must count what was taken and ask
        // again.
        const std::size_t take = std::min({room, perRequest, bytes.size()});
        const auto got = file.WriteSomeAt(offset, bytes.first(take));
        if (got) total += *got;
        return got;
    }
};

TEST(FaceFileStore, ShortWritesAreCompletedOrTheOldRecordPutBack) {
    struct Case {
        const char* name;
        std::size_t allowed;
        std::size_t perRequest;
        bool failPutBack;
        bool succeeds;
        // Whether the face file is still whole afterwards, as the error reports it; only a failed
        // put-back leaves it damaged.
        bool intact;
    };
    // In the first case 1920 bytes go through in 20 requests, nineteen of 100 bytes and one of 20.
    // A write may be short without having failed.
    const Case cases[] = {
        {"short requests, all taken", kRecord, 100, false, true, true},
        {"stops at once", 0, kRecord, false, false, true},
        {"stops after one byte", 1, kRecord, false, false, true},
        {"stops after 896 bytes", 896, kRecord, false, false, true},
        {"stops one byte short", kRecord - 1, 500, false, false, true},
        {"stops after 896 bytes and the put-back fails", 896, kRecord, true, false, false},
    };
    const Bytes original = MakeFaceFile(20);
    const int id = 16;
    const PlanarFaceImage replacement = RecordUnlike(original, id);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture fixture(original);
        // The backup is there already, so no copy has to be made and the limit applies to the
        // record alone.
        test::WriteAllBytes(fixture.backup(), original);
        FaceFileStore store = fixture.Open();
        // The function given to the store holds a shared pointer, so copies of that function go on
        // counting on the same writer.
        auto writer =
            std::make_shared<LimitedWriter>(LimitedWriter{c.allowed, c.perRequest, c.failPutBack});
        store.SetWriteFunction([writer](platform::File& file, std::uint64_t offset,
                                        std::span<const std::uint8_t> bytes) {
            return (*writer)(file, offset, bytes);
        });

        const auto written = store.Write(id, replacement, store.Current(id).value());
        EXPECT_EQ(written.ok(), c.succeeds);
        EXPECT_EQ(fixture.Backup(), original);
        if (c.succeeds) {
            EXPECT_EQ(fixture.File(), test::WithRecord(original, id, replacement));
            continue;
        }
        ASSERT_FALSE(written.ok());
        EXPECT_EQ(written.error().what, FaceFileProblem::WriteFailed);
        EXPECT_EQ(written.error().face, id);
        EXPECT_EQ(written.error().systemError, ENOSPC);
        EXPECT_EQ(written.error().intact, c.intact);
        if (c.intact) {
            EXPECT_EQ(fixture.File(), original);
        } else {
            // Damaged, and said so: the new bytes as far as they went, the old ones after.
            EXPECT_EQ(fixture.File(),
                      test::WithBytesAt(original, (id - 1) * kRecord, replacement, c.allowed));
        }
    }
}

TEST(FaceFileStore, RestoreFromBackupWritesOneFaceAndComparesFaceByFace) {
    const Bytes original = MakeFaceFile(20);
    Bytes edited = test::WithRecord(original, 3, RecordUnlike(original, 3));
    edited = test::WithRecord(edited, 17, RecordUnlike(original, 17));
    StoreFixture fixture(edited);
    FaceFileStore store = fixture.Open();
    // Comparing a range without a backup is an error, while DiffersFromBackup simply answers no,
    // although face 3 was edited.
    EXPECT_EQ(Describe(store.ChangedAgainstBackup(1, 20)), "BackupMissing");
    EXPECT_FALSE(store.DiffersFromBackup(3));
    test::WriteAllBytes(fixture.backup(), MakeFaceFile(18));  // the file grew since

    // The backup ends after face 18, so 19 and 20 count as changed because it has nothing to
    // compare them with.
    EXPECT_EQ(store.ChangedAgainstBackup(1, 20).value(), (std::vector<int>{3, 17, 19, 20}));
    // Faces 16 to 30 are asked for in a file of 20. Here the range ends at the last face, whereas
    // Range refuses such a request.
    EXPECT_EQ(store.ChangedAgainstBackup(16, 15).value(), (std::vector<int>{17, 19, 20}));
    EXPECT_TRUE(store.DiffersFromBackup(17));
    EXPECT_FALSE(store.DiffersFromBackup(16));
    // Face 19 lies past the end of the backup, which is reported before the more general problem
    // that the backup is too short.
    EXPECT_EQ(Describe(store.RestoreFromBackup(19)), "NotInBackup");
    // A backup shorter than the file is no copy of it to write back from.
    EXPECT_EQ(Describe(store.RestoreFromBackup(17)), "BackupShorter");
    EXPECT_EQ(fixture.File(), edited);

    test::WriteAllBytes(fixture.backup(), original);
    // The backup was replaced while the store was open, and the comparison must go by the new file
    // and not by anything remembered from the old one.
    EXPECT_EQ(store.ChangedAgainstBackup(1, 20).value(), (std::vector<int>{3, 17}));
    const auto step = store.RestoreFromBackup(17);
    ASSERT_EQ(Describe(step), "ok");
    EXPECT_EQ(step.value().before, RecordOf(edited, 17));
    EXPECT_EQ(step.value().after, RecordOf(original, 17));
    // Face 3 was edited too and keeps its edit; only the face asked for is written back.
    EXPECT_EQ(fixture.File(), test::WithRecord(edited, 17, RecordOf(original, 17)));
    EXPECT_EQ(fixture.Backup(), original);
}

TEST(FaceFileStore, RestoreRangeWritesBackOnlyTheFacesThatDiffer) {
    const Bytes original = MakeFaceFile(1100);  // more than one chunk
    Bytes edited = original;
    // The first and the last face, and faces on both sides of a possible border between chunks, so
    // that one skipped or written twice there shows.
    std::vector<int> changed = {1, 512, 513, 1024, 1100};
    for (int id : changed) edited = test::WithRecord(edited, id, RecordUnlike(original, id));
    StoreFixture fixture(edited);
    test::WriteAllBytes(fixture.backup(), original);
    FaceFileStore store = fixture.Open();
    std::vector<int> reported;
    // The callback is given the id of each face written back, in rising order; faces that already
    // match are not reported.
    const RestoreResult all =
        store.RestoreRangeFromBackup(1, store.Count(), {}, [&](int id) { reported.push_back(id); });
    EXPECT_FALSE(all.error.has_value());
    EXPECT_EQ(all.written, 5);
    EXPECT_EQ(reported, changed);
    EXPECT_EQ(fixture.File(), original);
    EXPECT_EQ(fixture.Backup(), original);
    // After the restore no face differs, so a second run writes nothing.
    EXPECT_EQ(store.RestoreRangeFromBackup(1, store.Count()).written, 0);
}

#ifndef _WIN32

// Under a file size limit in a child (SIGXFSZ ignored: the write past it fails with EFBIG),
// record 16 (bytes 28800 ... 30719) crosses a limit of 29 KiB part way.
TEST(FaceFileStore, WriteUnderAFileSizeLimitLeavesTheFileWholeAndSaysWhichFace) {
    struct Case {
        const char* name;
        bool backupExists;
        FaceFileProblem expected;
    };
    const Case cases[] = {
        {"backup exists: the write stops part way", true, FaceFileProblem::WriteFailed},
        {"no backup yet: the copy cannot be made", false, FaceFileProblem::BackupCannotWrite},
    };
    const Bytes original = MakeFaceFile(20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture fixture(original);
        if (c.backupExists) test::WriteAllBytes(fixture.backup(), original);
        // The limit holds for a whole process and, once lowered, may not be raised again, so it is
        // set in a child and the test program stays free of it.
        const int code = test::RunInChild([&] {
            std::signal(SIGXFSZ, SIG_IGN);
            // 29 * 1024 = 29696. Record 16 starts at 28800, so 896 of its bytes fit before the
            // write fails.
            const rlimit limit{29 * 1024, 29 * 1024};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return test::kChildPreconditionFailed;
            auto store = FaceFileStore::Open(fixture.path());
            // The numbers returned become the child's exit code. Each check has its own, which
            // tells the parent which one failed.
            if (!store) return 10;
            const auto written = store.value().Write(16, RecordUnlike(original, 16),
                                                     store.value().Current(16).value());
            if (written || written.error().what != c.expected) return 11;
            if (!written.error().intact) return 12;
            // The face is only checked where writing its record failed; in the other case the copy
            // fails before the record is touched.
            if (c.backupExists && written.error().face != 16) return 13;
            if (written.error().systemError != EFBIG) return 14;
            return 0;
        });
        EXPECT_EQ(code, 0) << test::DescribeChildExit(code);
        EXPECT_EQ(fixture.File(), original);
        // A copy of the file takes 20 * 1920 = 38400 bytes, more than the limit allows. Without an
        // earlier backup there must then be none at all, not a partial one.
        EXPECT_EQ(fixture.Backup(), c.backupExists ? std::optional<Bytes>(original) : std::nullopt);
        // Nothing else left behind either (no temporary copy).
        const auto entries = platform::FolderEntryNames(fixture.folder().text());
        ASSERT_TRUE(entries.has_value());
        EXPECT_EQ(entries->size(), c.backupExists ? 2u : 1u);
    }
}

// Run as an unprivileged user: root writes whatever the permission bits say.
TEST(FaceFileStore, ReadOnlyFileOrFolderIsFoundOutBeforeAnythingIsMade) {
    struct Case {
        const char* name;
        mode_t fileMode;
        mode_t folderMode;
        FaceFileProblem expected;
    };
    // In the second case the face file itself can be written, but a folder without write
    // permission takes no new entry, so the backup cannot be made and the write must stop there.
    const Case cases[] = {
        {"read-only face file", 0444, 0777, FaceFileProblem::ReadOnly},
        {"read-only folder", 0666, 0555, FaceFileProblem::BackupCannotWrite},
    };
    const Bytes original = MakeFaceFile(20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture fixture(original);
        const std::string folder = fixture.folder().text();
        ASSERT_EQ(::chmod(fixture.path().c_str(), c.fileMode), 0);
        ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);
        const int code = test::RunUnprivileged([&] {
            // The precondition: this user can read the file but not write what the case closes.
            if (::access(fixture.path().c_str(), R_OK) != 0) return test::kChildPreconditionFailed;
            // 0200 is the owner's write bit. Mode 0444 lacks it, so the file is what is closed;
            // with 0666 it is the folder.
            const bool fileClosed = (c.fileMode & 0200) == 0;
            const char* closed = fileClosed ? fixture.path().c_str() : folder.c_str();
            // If the user can write in spite of the mode bits, the case would prove nothing, so it
            // ends with the code for an unmet precondition.
            if (::access(closed, W_OK) == 0) return test::kChildPreconditionFailed;
            auto store = FaceFileStore::Open(fixture.path());
            if (!store) return 10;
            const auto written =
                store.value().Write(5, RecordUnlike(original, 5), store.value().Current(5).value());
            if (written || written.error().what != c.expected) return 11;
            if (!written.error().NothingWritten() || written.error().systemError != EACCES) {
                return 12;
            }
            // CheckWritable must find the read-only file without a write being tried. In the
            // folder case its answer is not judged.
            const auto writable = store.value().CheckWritable();
            if (fileClosed && (writable || writable.error().what != FaceFileProblem::ReadOnly)) {
                return 13;
            }
            return 0;
        });
        ::chmod(folder.c_str(), 0755);
        EXPECT_EQ(code, 0) << test::DescribeChildExit(code);
        EXPECT_EQ(fixture.File(), original);
        EXPECT_FALSE(platform::EntryExists(fixture.backup()));
    }
}

// Run as an unprivileged user: a face file that user cannot read does not open, with the reason.
TEST(FaceFileStore, UnreadableFileDoesNotOpen) {
    StoreFixture fixture(MakeFaceFile(3));
    // Mode 0 takes away all permissions, so the file exists but cannot be opened for reading;
    // EACCES tells this from a missing file.
    ASSERT_EQ(::chmod(fixture.path().c_str(), 0), 0);
    const int code = test::RunUnprivileged([&] {
        if (::access(fixture.path().c_str(), R_OK) == 0) return test::kChildPreconditionFailed;
        const auto store = FaceFileStore::Open(fixture.path());
        if (store) return 10;
        return store.error().what == FaceFileProblem::CannotOpen &&
                       store.error().systemError == EACCES
                   ? 0
                   : 11;
    });
    EXPECT_EQ(code, 0) << test::DescribeChildExit(code);
}

// A restore of every face killed at random points: each record is the old or the new face, and
// a second run completes the restore.
TEST(FaceFileStore, RestoreKilledAtRandomPointsLeavesEveryFaceWholeAndARerunCompletes) {
    constexpr int kFaces = 5000;  // 9.6 MB, ten chunks
    const Bytes original = MakeFaceFile(kFaces);
    Bytes edited = original;
    // Each byte is complemented, so old and new differ everywhere and a record mixed from both
    // equals neither.
    for (std::size_t i = 0; i < edited.size(); ++i)
        edited[i] = static_cast<std::uint8_t>(~edited[i]);
    // The seed differs from run to run, so the kills fall at other points each time.
    std::mt19937 random(std::random_device{}());
    // How long a whole run takes here, to spread the kills over it.
    std::chrono::microseconds whole{};
    {
        StoreFixture fixture(edited);
        test::WriteAllBytes(fixture.backup(), original);
        FaceFileStore store = fixture.Open();
        const auto start = std::chrono::steady_clock::now();
        // This undisturbed run also checks that each of the faces is written when all of them
        // differ.
        ASSERT_EQ(store.RestoreRangeFromBackup(1, kFaces).written, kFaces);
        whole = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - start);
    }
    int killedPartWay = 0;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        StoreFixture fixture(edited);
        test::WriteAllBytes(fixture.backup(), original);
        // The child must leave by _exit. Returning from the test or running destructors there
        // would also run the clean-up of the fixture it shares with the parent.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto store = FaceFileStore::Open(fixture.path());
            if (!store) ::_exit(10);
            ::_exit(store.value().RestoreRangeFromBackup(1, kFaces).error ? 11 : 0);
        }
        std::uniform_int_distribution<long long> delay(0, whole.count());
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        // A child that has already ended keeps its process id until waitpid, so the kill cannot
        // reach another process.
        int status = 0;
        ::waitpid(child, &status, 0);
        // Counts only children ended by the signal. One that finished the restore before its delay
        // was over ended normally and says nothing about interruption.
        if (WIFSIGNALED(status)) ++killedPartWay;

        const Bytes after = fixture.File();
        // The file must keep its size, since records are replaced in place; RecordOf below also
        // relies on it.
        ASSERT_EQ(after.size(), original.size());
        int restored = 0;
        for (int id = 1; id <= kFaces; ++id) {
            const PlanarFaceImage record = RecordOf(after, id);
            const bool isNew = record == RecordOf(original, id);
            // Being torn means being neither wholly the backup's record nor wholly the edited one.
            ASSERT_TRUE(isNew || record == RecordOf(edited, id)) << "face " << id << " is torn";
            restored += isNew ? 1 : 0;
        }
        EXPECT_EQ(fixture.Backup(), original);
        FaceFileStore store = fixture.Open();
        const RestoreResult rerun = store.RestoreRangeFromBackup(1, kFaces);
        EXPECT_FALSE(rerun.error.has_value());
        // The second run must write exactly the faces the killed one did not reach: if 1200 were
        // restored, 3800 are left.
        EXPECT_EQ(rerun.written, kFaces - restored);
        EXPECT_EQ(fixture.File(), original);
    }
    // At least some of the kills must have hit a running restore, or nothing was tested.
    EXPECT_GT(killedPartWay, 0);
}

#else
// Windows: a face file another program holds without sharing does not open, with the reason.
TEST(FaceFileStore, FileHeldByAnotherProgramDoesNotOpen) {
    StoreFixture fixture(MakeFaceFile(3));
    // Holds the file until the end of the test, so it is still held when Open is tried below.
    const test::FileHeldByAnotherProgram holder(fixture.path());
    // Without the hold the opening would succeed, and the checks below would fail for the wrong
    // reason.
    ASSERT_TRUE(holder.held());
    const auto store = FaceFileStore::Open(fixture.path());
    ASSERT_FALSE(store.ok());
    EXPECT_EQ(store.error().what, FaceFileProblem::CannotOpen);
}
#endif  // !_WIN32

}  // namespace
}  // namespace marvkao
