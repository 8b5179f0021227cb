// SPDX-License-Identifier: GPL-3.0-or-later
// The pack writer: the record entries are deflated when that shrinks them and stored when it
// does not (random or already packed records), and read back whole either way, however the
// archive asks for them; the hashes are SHA-256. A pack streamed to a file replaces the file
// whole or leaves it as it was, with no temporary file behind.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zip.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <random>

#include "pack/pack_reader.h"
#include "pack/pack_writer.h"
#include "pack/record_hash.h"
#include "support/child_process.h"
#include "support/temp_folder.h"
#include "zip_entries.h"

namespace marvkao::test {
namespace {

// The compression method of entry `name` in `archive`, or -1.
int MethodOf(const ZipBytes& archive, const char* name) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
    zip_t* zip = source != nullptr ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    if (zip == nullptr) {
        if (source != nullptr) zip_source_free(source);
        return -1;
    }
    zip_stat_t stat;
    const int method = zip_stat(zip, name, 0, &stat) == 0 ? stat.comp_method : -1;
    zip_discard(zip);
    return method;
}

FacePack PackOf(int faces, bool random) {
    FacePack pack;
    std::mt19937 numbers(7);
    for (int i = 0; i < faces; ++i) {
        PackFace face{"KAODATA.MV", i + 1, "", {}, {}};
        for (std::size_t b = 0; b < kPlanarFaceBytes; ++b) {
            // A drawn face: long runs of the same bytes.
            face.base[b] = random ? static_cast<std::uint8_t>(numbers()) : (b / 240 % 2 ? 0xFF : 0);
            face.next[b] = random
                               ? static_cast<std::uint8_t>(numbers())
                               : static_cast<std::uint8_t>(b / 120 + static_cast<std::size_t>(i));
        }
        pack.faces.push_back(face);
    }
    return pack;
}

TEST(PackWriter, DeflatesRecordsThatShrinkStoresOthersAndReadsBothBackWhole) {
    struct Case {
        const char* name;
        int faces;
        bool random;
        int method;
    };
    // 700 faces: entries of 1.3 MB, read by the archive in pieces that split records.
    const Case cases[] = {
        {"drawn faces", 700, false, ZIP_CM_DEFLATE},
        {"random records", 700, true, ZIP_CM_STORE},
        {"one random face", 1, true, ZIP_CM_STORE},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const FacePack pack = PackOf(test.faces, test.random);
        const auto written = WriteFacePack(pack, BytesOf("preview"));
        ASSERT_TRUE(written);
        EXPECT_EQ(MethodOf(written.value(), "new.bin"), test.method);
        EXPECT_EQ(MethodOf(written.value(), "base.bin"), test.method);
        EXPECT_EQ(MethodOf(written.value(), "preview.png"), ZIP_CM_STORE);
        if (!test.random) {
            EXPECT_LT(written.value().size(), test.faces * kPlanarFaceBytes);
        }
        const auto read = ReadFacePack(written.value());
        ASSERT_TRUE(read) << static_cast<int>(read.error().what) << " " << read.error().detail;
        ASSERT_EQ(read.value().faces.size(), pack.faces.size());
        for (std::size_t i = 0; i < pack.faces.size(); ++i) {
            ASSERT_EQ(read.value().faces[i].base, pack.faces[i].base) << i;
            ASSERT_EQ(read.value().faces[i].next, pack.faces[i].next) << i;
        }
    }
}

// The names in `folder`, sorted.
std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(PackWriter, AFileIsTheSamePackAsTheOneInMemoryAndReplacesWhatWasThere) {
    TempFolder folder;
    const std::string path = folder.file("out.mkpack");
    WriteText(path, "an older pack");
    const FacePack pack = PackOf(300, true);
    ASSERT_TRUE(WriteFacePackFile(pack, BytesOf("preview"), path));
    const ZipBytes bytes = ReadAllBytes(path);
    const auto inMemory = WriteFacePack(pack, BytesOf("preview"));
    ASSERT_TRUE(inMemory);
    // The same entries in the same places (only the entries' times may differ).
    EXPECT_EQ(bytes.size(), inMemory.value().size());
    const auto read = ReadFacePack(bytes);
    ASSERT_TRUE(read);
    ASSERT_EQ(read.value().faces.size(), pack.faces.size());
    for (std::size_t i = 0; i < pack.faces.size(); ++i) {
        ASSERT_EQ(read.value().faces[i].base, pack.faces[i].base) << i;
        ASSERT_EQ(read.value().faces[i].next, pack.faces[i].next) << i;
    }
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"out.mkpack"});
}

// A pack that cannot be written leaves the file as it was and nothing else behind, and says why
// in the system's words.
TEST(PackWriter, AFailedFileWriteLeavesWhatWasThere) {
    const FacePack pack = PackOf(300, true);  // some 1.2 MB, stored
    struct Case {
        const char* what;
        const char* target;  // in the test's folder, which holds "old.mkpack" and "folder"
        rlim_t sizeLimit;    // RLIM_INFINITY: none
        int systemError;
    };
    const Case cases[] = {
        {"no such folder", "missing/out.mkpack", RLIM_INFINITY, ENOENT},
        {"a folder by that name", "folder", RLIM_INFINITY, EISDIR},
        // The disk takes the first 64 KiB of the archive, then no more.
        {"the write stops part way", "old.mkpack", 64 * 1024, EFBIG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        WriteText(folder.file("old.mkpack"), "an older pack");
        std::filesystem::create_directory(folder.path() / "folder");
        const int code = RunInChild([&] {
            const rlimit limit{c.sizeLimit, c.sizeLimit};
            if (c.sizeLimit != RLIM_INFINITY && (std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR ||
                                                 ::setrlimit(RLIMIT_FSIZE, &limit) != 0)) {
                return kChildPreconditionFailed;
            }
            const auto written = WriteFacePackFile(pack, {}, folder.file(c.target));
            if (written) return 1;
            if (written.error().archiveFailed) return 2;
            return written.error().systemError == c.systemError ? 0 : 3;
        });
        EXPECT_EQ(code, 0) << DescribeChildExit(code);
        EXPECT_EQ(NamesIn(folder.path()), (std::vector<std::string>{"folder", "old.mkpack"}));
        EXPECT_EQ(ReadAllBytes(folder.file("old.mkpack")), BytesOf("an older pack"));
        EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "folder"));
    }
}

TEST(PackWriter, HashesRecordsWithSha256) {
    PlanarFaceImage zeros{};
    PlanarFaceImage counting{};
    for (std::size_t b = 0; b < 256 * 7; ++b) counting[b] = static_cast<std::uint8_t>(b);
    EXPECT_EQ(RecordSha256(zeros),
              "155e437b946ac82ae591ff382b8d19efda9397b2282672dbabd91ec31ce8a651");
    EXPECT_EQ(RecordSha256(counting),
              "5b2362598ae7454b10f251b95a78fb6a69aa8c286f95f2d1587ac3d7452214a2");
}

}  // namespace
}  // namespace marvkao::test
