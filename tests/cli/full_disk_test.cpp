// SPDX-License-Identifier: GPL-3.0-or-later
// A face file on a file system that fills up part way: restore and import stop with one line
// that names the face and says it is whole, every record is the old face or the new one, and a
// rerun after space is freed completes. The small file system is a tmpfs of a few pages in a
// mount namespace of a child process (root, or an unprivileged user namespace where the system
// allows one); the test reaches it through /proc/CHILD/root. Where neither is allowed it is
// skipped, saying why.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli_fixtures.h"
#include "cli_runner.h"
#include "support/temp_folder.h"

namespace marvkao::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A child process holding a tmpfs of `sizeBytes` mounted at `folder` in a mount namespace of
// its own, for as long as this object lives.
class SmallFileSystem {
public:
    SmallFileSystem(const std::string& folder, std::size_t sizeBytes) {
        int ready[2];
        int hold[2];
        if (::pipe(ready) != 0 || ::pipe(hold) != 0) {
            m_reason = std::strerror(errno);
            return;
        }
        m_child = ::fork();
        if (m_child == 0) {
            ::close(ready[0]);
            ::close(hold[1]);
            const char result = MountInChild(folder, sizeBytes);
            (void)!::write(ready[1], &result, 1);
            char ignored = 0;
            (void)!::read(hold[0], &ignored, 1);  // until the test closes its end
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(hold[0]);
        m_hold = hold[1];
        char result = 'x';
        if (::read(ready[0], &result, 1) != 1) result = 'x';
        ::close(ready[0]);
        if (result != 'm') {
            m_reason = result == 'n' ? "no mount namespace may be made here (not root, and no "
                                       "unprivileged user namespaces)"
                                     : "a tmpfs could not be mounted in the namespace";
            return;
        }
        m_root = "/proc/" + std::to_string(m_child) + "/root" + folder;
    }
    ~SmallFileSystem() {
        if (m_hold >= 0) ::close(m_hold);
        if (m_child > 0) ::waitpid(m_child, nullptr, 0);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool ok() const { return !m_root.empty(); }
    const std::string& reason() const { return m_reason; }
    // `name` in the small file system, as the test reaches it.
    std::string file(const std::string& name) const { return m_root + "/" + name; }

private:
    // 'm' mounted, 'n' no namespace, 'f' the mount failed.
    static char MountInChild(const std::string& folder, std::size_t sizeBytes) {
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWNS) != 0) {
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return 'n';
            std::ofstream("/proc/self/setgroups") << "deny";
            std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
            std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
        }
        // Mounts made here stay here.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return 'f';
        const std::string options = "size=" + std::to_string(sizeBytes) + ",mode=0777";
        if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) return 'f';
        return 'm';
    }

    pid_t m_child = -1;
    int m_hold = -1;
    std::string m_root;
    std::string m_reason;
};

// Fills the file system that holds `path` with a file there, leaving about `spare` bytes.
void FillLeaving(const std::string& path, std::size_t spare) {
    const std::filesystem::space_info space =
        std::filesystem::space(PathFromUtf8(path).parent_path());
    const std::size_t filler = space.available > spare ? space.available - spare : 0;
    std::ofstream(PathFromUtf8(path), std::ios::binary)
        << std::string(filler, '\x5A') << std::flush;
}

Bytes RecordOf(const Bytes& file, int id) {
    return Bytes(file.begin() + (id - 1) * std::ptrdiff_t(kPlanarFaceBytes),
                 file.begin() + id * std::ptrdiff_t(kPlanarFaceBytes));
}

TEST(CliFullDisk, RestoreStopsWithEveryFaceWholeAndARerunCompletes) {
    TempFolder folder;
    SmallFileSystem small(folder.text(), 2 * 1024 * 1024);
    if (!small.ok()) GTEST_SKIP() << small.reason();

    // 300 faces: the backup written out, the face file all holes (sparse), as after a copy
    // that kept them. Restoring every face needs about 560 KB that the disk does not have.
    constexpr int kFaces = 300;
    const Bytes backup = FaceFileBytes(kFaces);
    const std::string faceFile = small.file("KAODATA.MV");
    WriteAllBytes(faceFile + ".bak", backup);
    WriteAllBytes(faceFile, {});
    std::filesystem::resize_file(PathFromUtf8(faceFile), backup.size());
    const Bytes holes(backup.size(), 0);
    FillLeaving(small.file("filler"), 64 * 1024);

    const CliRun stopped = RunMarvkao({"restore", faceFile, "all"});
    ASSERT_EQ(stopped.exitCode, 1) << stopped.out << stopped.err;
    // One line: which face, why, that it is whole, and how many came back before it.
    const std::vector<std::string> lines = LinesOf(stopped.err);
    ASSERT_EQ(lines.size(), 1u) << stopped.err;
    EXPECT_NE(lines[0].find("No space left on device"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("; the face is whole (the old one was put back); "), std::string::npos)
        << lines[0];
    EXPECT_NE(lines[0].find(" faces were written back before it, each whole"), std::string::npos)
        << lines[0];
    const std::size_t at = lines[0].find("writing face ");
    ASSERT_NE(at, std::string::npos) << lines[0];
    const int failedFace = std::stoi(lines[0].substr(at + 13));

    // Every record the old face or the new one; the failed face and all after it the old.
    const Bytes after = ReadAllBytes(faceFile);
    ASSERT_EQ(after.size(), backup.size());
    int restored = 0;
    for (int id = 1; id <= kFaces; ++id) {
        const Bytes record = RecordOf(after, id);
        const bool isNew = record == RecordOf(backup, id);
        ASSERT_TRUE(isNew || record == RecordOf(holes, id)) << "face " << id << " is torn";
        if (id >= failedFace) {
            EXPECT_FALSE(isNew) << id;
        }
        restored += isNew ? 1 : 0;
    }
    EXPECT_EQ(restored, failedFace - 1);
    EXPECT_GT(restored, 0);
    EXPECT_EQ(ReadAllBytes(faceFile + ".bak"), backup);

    // With room again, a rerun writes the rest.
    std::filesystem::remove(PathFromUtf8(small.file("filler")));
    const CliRun rerun = RunMarvkao({"restore", faceFile, "all"});
    EXPECT_EQ(rerun.exitCode, 0) << rerun.err;
    EXPECT_EQ(ReadAllBytes(faceFile), backup);
}

TEST(CliFullDisk, ImportIntoAHoleOfAFullDiskChangesNothing) {
    TempFolder folder;
    SmallFileSystem small(folder.text(), 512 * 1024);
    if (!small.ok()) GTEST_SKIP() << small.reason();

    constexpr int kFaces = 40;
    const Bytes faces = FaceFileBytes(kFaces);
    const std::string faceFile = small.file("KAODATA.MV");
    // Faces 1 ... 20 written, the rest a hole; the backup already made.
    WriteAllBytes(faceFile, Bytes(faces.begin(), faces.begin() + 20 * kPlanarFaceBytes));
    std::filesystem::resize_file(PathFromUtf8(faceFile), faces.size());
    const Bytes before = ReadAllBytes(faceFile);
    WriteAllBytes(faceFile + ".bak", before);
    const std::string picture = small.file("face.bmp");
    const CliRun exported = RunMarvkao({"export", faceFile, "3", picture});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    FillLeaving(small.file("filler"), 0);

    const CliRun run = RunMarvkao({"import", faceFile, "30", picture});
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_EQ(run.err, "marvkao: writing face 30 of '" + faceFile +
                           "' failed: No space left on device; the face is whole (the old one "
                           "was put back)\n");
    EXPECT_EQ(ReadAllBytes(faceFile), before);
    EXPECT_EQ(ReadAllBytes(faceFile + ".bak"), before);
}

}  // namespace
}  // namespace marvkao::test
