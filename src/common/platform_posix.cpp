// SPDX-License-Identifier: GPL-3.0-or-later
// The platform layer on Linux and other POSIX systems.

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "common/platform.h"

namespace marvkao::platform {

namespace {

// Implements file, folder, environment, lock and standard error calls on POSIX system calls. Open
// files travel as plain descriptors: helpers such as OpenRegularFile and ReadUpTo work on them,
// and owning objects such as FileDescriptor close them. Replacing or copying a file goes through a
// TemporaryFile in the target's own folder, which takes the final name only once its content is
// complete and is otherwise removed. Failures come back as empty optionals, false or error values,
// and many paths also record errno through detail::SetLastErrorNumber for a later message.
// FileReplacement has a fixed order: Start, then WriteAt as often as needed, then Commit.
constexpr std::size_t kFirstLinkBufferBytes = 256;
constexpr std::size_t kLargestLinkBufferBytes = 1 << 20;

struct DirectoryCloser {
    void operator()(DIR* directory) const { closedir(directory); }
};
using DirectoryHandle = std::unique_ptr<DIR, DirectoryCloser>;

// An open file descriptor, closed when the object goes away.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor = -1) : m_descriptor(descriptor) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_descriptor; }
    bool valid() const { return m_descriptor >= 0; }
    // Closes the file now; false when the system reports an error on closing.
    bool close() {
        // Nothing open counts as success, so closing twice is harmless.
        if (m_descriptor < 0) return true;
        const int result = ::close(m_descriptor);
        // Forget the number even when closing failed: Linux has released it by then, and another
        // open may already have been given it.
        m_descriptor = -1;
        return result == 0;
    }
    // Closes the old descriptor before taking the new one, so `descriptor` must not be the one
    // already held. Errors from that close are dropped; call close() where they matter.
    void reset(int descriptor = -1) {
        close();
        m_descriptor = descriptor;
    }

private:
    int m_descriptor;
};

constexpr std::size_t kCopyChunkBytes = 64 * 1024;
constexpr int kTemporaryNameAttempts = 100;

// Writes all of `bytes`, at `offset` or, without one, at the current position, going on after
// short writes; false on an error or a write of nothing.
bool WriteAll(int descriptor, std::span<const std::uint8_t> bytes,
              std::optional<std::uint64_t> offset = std::nullopt) {
    while (!bytes.empty()) {
        // pwrite leaves the descriptor's position alone, while write moves it on. That is why
        // `offset` has to be advanced by hand below and the other case needs nothing.
        const ssize_t written =
            offset ? ::pwrite(descriptor, bytes.data(), bytes.size(), static_cast<off_t>(*offset))
                   : ::write(descriptor, bytes.data(), bytes.size());
        // A signal arrived before anything was written: nothing is lost, so try the same bytes
        // again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write of nothing sets no errno, so one is chosen here; otherwise a stale number
            // would be reported.
            if (written == 0) errno = ENOSPC;
            detail::SetLastErrorNumber(errno);
            return false;
        }
        // Drop what was taken and go on with the rest: of 100 bytes at offset 500, a short write
        // of 60 leaves 40 bytes for offset 560.
        bytes = bytes.subspan(static_cast<std::size_t>(written));
        if (offset) *offset += static_cast<std::uint64_t>(written);
    }
    return true;
}

// Reads up to `buffer.size()` bytes, at `offset` or, without one, at the current position;
// fewer only at the end of the file. Nothing on an error.
std::optional<std::size_t> ReadUpTo(int descriptor, std::span<std::uint8_t> buffer,
                                    std::optional<std::uint64_t> offset) {
    std::size_t total = 0;
    // A read may return less than asked for before the end of the file, so one short read proves
    // nothing. Only a read of 0 bytes ends the loop early. An empty buffer gives 0 without a
    // system call.
    while (total < buffer.size()) {
        const ssize_t got = offset
                                ? ::pread(descriptor, buffer.data() + total, buffer.size() - total,
                                          static_cast<off_t>(*offset + total))
                                : ::read(descriptor, buffer.data() + total, buffer.size() - total);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            detail::SetLastErrorNumber(errno);
            return std::nullopt;
        }
        if (got == 0) break;
        total += static_cast<std::size_t>(got);
    }
    return total;
}

// Opens `path` with `flags` (not blocking: a named pipe must not stall the open) and keeps the
// descriptor only when it names a regular file.
Result<int, OpenError> OpenRegularFile(const std::string& path, int flags) {
    // Noted before the open, so failed attempts are noted too.
    detail::NoteFileOpened();
    const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0) {
        detail::SetLastErrorNumber(errno);
        // ENOTDIR means that a part of the path which should be a folder is something else, so the
        // file asked for cannot exist either.
        return (errno == ENOENT || errno == ENOTDIR) ? OpenError::Missing : OpenError::Unusable;
    }
    struct stat status {};
    // The check asks the open descriptor, not the path, so it is about the very file that will be
    // used even if the name is given to another one meanwhile.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        // If fstat itself failed, `status` is still all zero, which is no folder, and the reason
        // becomes EINVAL.
        const int reason = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        detail::SetLastErrorNumber(reason);
        ::close(descriptor);
        errno = reason;  // why, for the caller's message
        return OpenError::Unusable;
    }
    return descriptor;
}

// Whether links can show up depends on the caller: lstat reports the link itself, while fstat on
// an open file never does. Pipes, sockets and devices all become Special, and anything but a
// regular file gets size 0. Device and node together identify a file, whatever name it was reached
// by.
EntryStatus StatusFrom(const struct stat& status) {
    EntryStatus entry;
    if (S_ISREG(status.st_mode)) {
        entry.kind = EntryKind::RegularFile;
    } else if (S_ISDIR(status.st_mode)) {
        entry.kind = EntryKind::Folder;
    } else if (S_ISLNK(status.st_mode)) {
        entry.kind = EntryKind::SymbolicLink;
    } else {
        entry.kind = EntryKind::Special;
    }
    entry.size =
        entry.kind == EntryKind::RegularFile ? static_cast<std::uint64_t>(status.st_size) : 0;
    entry.device = static_cast<std::uint64_t>(status.st_dev);
    entry.node = static_cast<std::uint64_t>(status.st_ino);
    return entry;
}

// The folder part of `path` with its separator ("dir/"), or empty text for a bare name.
std::string FolderPartOf(const std::string& path) {
    const std::size_t lastSeparator = path.rfind(kPathSeparator);
    return lastSeparator == std::string::npos ? std::string() : path.substr(0, lastSeparator + 1);
}

// Flushes a folder's entries (a rename, a new name) to the disk. Some file systems refuse to
// flush a folder; the renamed file itself was flushed already, so this is only done on a best
// effort basis.
void SyncFolderOf(const std::string& path) {
    const std::string folder = FolderPartOf(path);
    FileDescriptor directory(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.valid()) ::fsync(directory.get());
}

// A new file beside another, removed again unless it was given its final name.
class TemporaryFile {
public:
    // Creates the file in the folder of `besidePath` with the permission bits `mode`
    // (the process's file creation mask applies).
    TemporaryFile(const std::string& besidePath, mode_t mode) {
        // Shared by all objects in the process: the atomic step gives each thread its own number,
        // and the process id in the name keeps other running processes apart.
        static std::atomic<unsigned> counter{0};
        const std::string folder = FolderPartOf(besidePath);
        for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
            std::string candidate = folder + ".marvkao-" + std::to_string(::getpid()) + "-" +
                                    std::to_string(counter.fetch_add(1)) + ".tmp";
            // O_EXCL makes the open fail if the name is taken, even by a symbolic link, so an
            // existing file is never written to.
            const int descriptor =
                ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (descriptor < 0) detail::SetLastErrorNumber(errno);
            if (descriptor >= 0) {
                m_file.reset(descriptor);
                m_path = std::move(candidate);
                return;
            }
            // Only a taken name is worth another try with the next number. Any other error, such
            // as a missing folder or no permission, would come back each time.
            if (errno != EEXIST) return;
        }
    }
    ~TemporaryFile() {
        m_file.reset();
        // The path is empty if creation failed or Release was called, and then there is nothing to
        // remove.
        if (!m_path.empty()) ::unlink(m_path.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool valid() const { return m_file.valid(); }
    int descriptor() const { return m_file.get(); }
    const std::string& path() const { return m_path; }

    // Flushes the bytes written to the disk and closes the file.
    bool SyncAndClose() {
        if (::fsync(m_file.get()) != 0) {
            detail::SetLastErrorNumber(errno);
            return false;
        }
        return Close();
    }
    // Closes the file without flushing it.
    bool Close() {
        // Some file systems report a failed write only on closing, so this result decides whether
        // the content can be relied on.
        if (m_file.close()) return true;
        detail::SetLastErrorNumber(errno);
        return false;
    }
    // After the file got its final name: nothing to remove any more.
    void Release() { m_path.clear(); }

private:
    FileDescriptor m_file;
    std::string m_path;
};

// The path a write to `path` lands on: a symbolic link is followed to its target.
std::optional<std::string> FinalTargetOf(const std::string& path) {
    struct stat linkStatus {};
    if (::lstat(path.c_str(), &linkStatus) != 0 || !S_ISLNK(linkStatus.st_mode)) return path;
    // With a null second argument realpath allocates the text with malloc, so it has to be
    // released with free.
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                         &std::free);
    if (!resolved) return std::nullopt;
    return std::string(resolved.get());
}

}  // namespace

// Tries sizes 256, 512 and so on up to 1 MiB. A length equal to the buffer size counts as cut,
// even if the text happened to fit exactly. Empty text means the path could not be found out.
std::string ExecutablePath() {
    // readlink does not say whether it cut the text, so grow the buffer until it fits with room.
    for (std::size_t size = kFirstLinkBufferBytes; size <= kLargestLinkBufferBytes; size *= 2) {
        std::vector<char> buffer(size);
        ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) return {};
        if (static_cast<std::size_t>(length) < buffer.size()) {
            return std::string(buffer.data(), static_cast<std::size_t>(length));
        }
    }
    return {};
}

bool IsAbsolutePath(std::string_view path) { return !path.empty() && path.front() == '/'; }

// Starts at 1 to leave out the program's own name.
std::vector<std::string> CommandLineArguments(int argc, char** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return arguments;
}

// An unset variable and one set to empty text look the same to the caller.
std::string EnvironmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

std::vector<std::string> SystemProgramFolders() { return {"/usr", "/opt"}; }

// Compares text only: links and ".." are not resolved, and case matters. The folder itself counts
// as being under it.
bool IsPathUnder(std::string_view path, std::string_view folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
    if (folder.empty() || path.substr(0, folder.size()) != folder) return false;
    // The character after the prefix must be a separator, or "/usrlocal" would count as being
    // under "/usr". The root needs its own case because it keeps its slash: for "/usr" under "/",
    // the character at index 1 is 'u'.
    return path.size() == folder.size() || folder == "/" || path[folder.size()] == '/';
}

namespace {

// $variable when it holds an absolute path (the XDG rule), else ~/fallback.
std::string XdgFolder(const char* variable, const char* fallback) {
    const std::string set = EnvironmentVariable(variable);
    // An unset, empty or relative value falls through to the home folder. Without HOME the result
    // is empty text, which callers must expect.
    if (IsAbsolutePath(set)) return set;
    const std::string home = EnvironmentVariable("HOME");
    if (home.empty()) return {};
    return JoinPath(home, fallback);
}

}  // namespace

std::string UserConfigHome() { return XdgFolder("XDG_CONFIG_HOME", ".config"); }
std::string UserDataHome() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }
std::string UserStateHome() { return XdgFolder("XDG_STATE_HOME", ".local/state"); }

// Names come without the folder and in the order the system lists them, which is not sorted. An
// empty list is an empty folder; no list at all means it could not be opened.
std::optional<std::vector<std::string>> FolderEntryNames(std::string_view folder) {
    const std::string folderToRead = folder.empty() ? std::string("/") : std::string(folder);
    DirectoryHandle directory(opendir(folderToRead.c_str()));
    if (!directory) {
        detail::SetLastErrorNumber(errno);
        return std::nullopt;
    }
    std::vector<std::string> names;
    while (const dirent* entry = readdir(directory.get())) {
        const std::string_view entryName(entry->d_name);
        if (entryName == "." || entryName == "..") continue;
        // Copied into a string at once, because the next readdir may overwrite the entry.
        names.emplace_back(entryName);
    }
    return names;
}

bool EntryExists(const std::string& path) {
    struct stat status {};
    // lstat looks at the entry itself, so a symbolic link counts even when its target is missing.
    return ::lstat(path.c_str(), &status) == 0;
}

bool CreateFolders(const std::string& path) {
    std::error_code ignored;  // judged by the result below
    std::filesystem::create_directories(path, ignored);
    struct stat status {};
    // Success is judged by what is there now: a folder that existed before, or that another
    // process made meanwhile, is fine. stat follows links, so a link to a folder counts too.
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool RemoveFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool IsExistingFile(const std::string& path) {
    struct stat status {};
    // Anything that is no folder counts, pipes and devices included. Links are followed, so one
    // with a missing target gives false.
    return stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

Result<File, OpenError> File::OpenForReading(const std::string& path) {
    auto descriptor = OpenRegularFile(path, O_RDONLY);
    if (!descriptor) return descriptor.error();
    return File(descriptor.value());
}

// Neither creates nor empties the file: the old content stays until it is overwritten.
Result<File, OpenError> File::OpenExistingForWriting(const std::string& path) {
    auto descriptor = OpenRegularFile(path, O_WRONLY);
    if (!descriptor) return descriptor.error();
    return File(descriptor.value());
}

Result<File, OpenError> File::CreateNew(const std::string& path) {
    detail::NoteFileOpened();
    const int descriptor =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (descriptor < 0) {
        detail::SetLastErrorNumber(errno);
        // With O_CREAT the file itself may be missing, so ENOENT is about the path leading to it.
        // A name already taken fails with EEXIST and is reported as Unusable.
        return errno == ENOENT ? OpenError::Missing : OpenError::Unusable;
    }
    return File(descriptor);
}

void File::Close() {
    if (m_handle >= 0) ::close(static_cast<int>(m_handle));
    m_handle = -1;
}

std::optional<std::uint64_t> File::Size() const {
    struct stat status {};
    if (m_handle < 0 || ::fstat(static_cast<int>(m_handle), &status) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(status.st_size);
}

std::optional<std::size_t> File::Read(std::span<std::uint8_t> buffer) {
    if (m_handle < 0) return std::nullopt;
    return ReadUpTo(static_cast<int>(m_handle), buffer, std::nullopt);
}

// Unlike Read, this leaves the file position where it was, so the two can be mixed on one file.
std::optional<std::size_t> File::ReadAt(std::uint64_t offset, std::span<std::uint8_t> buffer) {
    if (m_handle < 0) return std::nullopt;
    return ReadUpTo(static_cast<int>(m_handle), buffer, offset);
}

// Makes one successful write and reports how much it took, which may be less than asked for; the
// caller goes on from there. WriteAt instead treats a short write as a failure, though part of the
// bytes may then be in the file.
std::optional<std::size_t> File::WriteSomeAt(std::uint64_t offset,
                                             std::span<const std::uint8_t> bytes) {
    if (m_handle < 0) return std::nullopt;
    for (;;) {
        const ssize_t written = ::pwrite(static_cast<int>(m_handle), bytes.data(), bytes.size(),
                                         static_cast<off_t>(offset));
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) {
            detail::SetLastErrorNumber(errno);
            return std::nullopt;
        }
        return static_cast<std::size_t>(written);
    }
}

EntryStatus File::Status() const {
    struct stat status {};
    if (m_handle < 0 || ::fstat(static_cast<int>(m_handle), &status) != 0) return {};
    return StatusFrom(status);
}

// Describes a symbolic link itself rather than its target. On failure the result is a default
// EntryStatus, with the reason in the last error number.
EntryStatus StatusOfEntry(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        detail::SetLastErrorNumber(errno);
        return {};
    }
    return StatusFrom(status);
}

bool File::WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    if (m_handle < 0) return false;
    for (;;) {
        const ssize_t written = ::pwrite(static_cast<int>(m_handle), bytes.data(), bytes.size(),
                                         static_cast<off_t>(offset));
        if (written < 0 && errno == EINTR) continue;
        return written == static_cast<ssize_t>(bytes.size());
    }
}

bool File::SyncToDisk() {
    if (m_handle < 0) return false;
    for (;;) {
        if (::fsync(static_cast<int>(m_handle)) == 0) return true;
        if (errno != EINTR) {
            detail::SetLastErrorNumber(errno);
            return false;
        }
    }
}

namespace {

// The regular file at `path` opened for reading; an error for anything else.
Result<int, FileReadError> OpenRegularFileForReading(const std::string& path,
                                                     FileDescriptor& file) {
    // Not blocking keeps a named pipe from stalling the open; such entries are refused below.
    file.reset(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file.valid()) {
        return (errno == ENOENT || errno == ENOTDIR) ? FileReadError::Missing
                                                     : FileReadError::Unreadable;
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        return FileReadError::Unreadable;
    }
    return file.get();
}

}  // namespace

Result<std::uint64_t, FileReadError> ReadableFileSize(const std::string& path) {
    FileDescriptor file;
    const auto opened = OpenRegularFileForReading(path, file);
    if (!opened) return opened.error();
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return FileReadError::Unreadable;
    return static_cast<std::uint64_t>(status.st_size);
}

// Fewer bytes than `size` means that the file ended: asking for 64 bytes at offset 90 of a
// 100-byte file gives 10, and an offset past the end gives 0.
Result<std::size_t, FileReadError> ReadFileAt(const std::string& path, std::uint64_t offset,
                                              void* buffer, std::size_t size) {
    FileDescriptor file;
    const auto opened = OpenRegularFileForReading(path, file);
    if (!opened) return opened.error();
    // Checked before the cast, since a larger offset would turn negative as an off_t.
    if (offset > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()) ||
        ::lseek(file.get(), static_cast<off_t>(offset), SEEK_SET) < 0) {
        return FileReadError::Unreadable;
    }
    const std::optional<std::size_t> got =
        ReadUpTo(file.get(), std::span<std::uint8_t>(static_cast<std::uint8_t*>(buffer), size),
                 std::nullopt);
    if (!got) return FileReadError::Unreadable;
    return *got;
}

// Members are built in the order they are declared, and `temporary` is made from `target`, so
// `target` has to stay first.
struct FileReplacement::State {
    State(std::string finalTarget, mode_t mode)
        : target(std::move(finalTarget)), temporary(target, mode) {}

    std::string target;  // a symbolic link's target, not the link
    TemporaryFile temporary;
};

namespace {

// A failure with the system's reason `error`, for callers that read errno or LastErrorNumber.
std::nullopt_t FailedWith(int error) {
    errno = error;
    detail::SetLastErrorNumber(error);
    return std::nullopt;
}

}  // namespace

std::optional<FileReplacement> FileReplacement::Start(const std::string& path) {
    const std::optional<std::string> target = FinalTargetOf(path);
    if (!target) return FailedWith(errno);
    constexpr mode_t kNewFileMode = 0666;
    std::optional<mode_t> keptMode;
    struct stat status {};
    if (::stat(target->c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode)) return FailedWith(S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
        // Drops the file type and keeps the rest: a mode of 0100664 becomes 0664. With a creation
        // mask of 022 the temporary file would start as 0644, and fchmod below brings back 0664.
        keptMode = status.st_mode & 07777;
    } else if (errno != ENOENT) {
        return FailedWith(errno);
    }
    auto state = std::make_unique<State>(*target, keptMode.value_or(kNewFileMode));
    // The constructor of the temporary file has already recorded the reason.
    if (!state->temporary.valid()) return std::nullopt;
    // The creation mask may have narrowed the bits of an existing file; give them back.
    if (keptMode && ::fchmod(state->temporary.descriptor(), *keptMode) != 0) {
        return FailedWith(errno);
    }
    return FileReplacement(std::move(state));
}

FileReplacement::FileReplacement(std::unique_ptr<State> state) : m_state(std::move(state)) {}
FileReplacement::FileReplacement(FileReplacement&& other) noexcept = default;
FileReplacement& FileReplacement::operator=(FileReplacement&& other) noexcept = default;
FileReplacement::~FileReplacement() = default;

// Writes go to the temporary file, so readers of the target see the old content until Commit.
// False after a successful Commit, when the state is gone.
bool FileReplacement::WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    return m_state && WriteAll(m_state->temporary.descriptor(), bytes, offset);
}

bool FileReplacement::Commit(bool flushToDisk) {
    if (!m_state) return false;
    TemporaryFile& temporary = m_state->temporary;
    // The content is flushed before the rename. The other way round, a crash could leave the final
    // name on a file whose bytes never reached the disk.
    if (flushToDisk ? !temporary.SyncAndClose() : !temporary.Close()) return false;
    // rename swaps the name in one step: others find either the old file or the complete new one.
    if (::rename(temporary.path().c_str(), m_state->target.c_str()) != 0) {
        FailedWith(errno);
        return false;
    }
    // The temporary name is used up. Forget it before the state is destroyed, or the destructor
    // would try to unlink it.
    temporary.Release();
    if (flushToDisk) SyncFolderOf(m_state->target);
    m_state.reset();
    return true;
}

bool StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

StandardErrorMuted::StandardErrorMuted() {
    // Text still in the buffer was written before muting and belongs to the old destination.
    std::fflush(stderr);
    const FileDescriptor nowhere(::open("/dev/null", O_WRONLY | O_CLOEXEC));
    if (!nowhere.valid()) return;
    // Keeps a second descriptor for the real standard error, to be put back by the destructor.
    // Close-on-exec keeps it from leaking into programs started meanwhile.
    m_saved = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (m_saved >= 0 && ::dup2(nowhere.get(), STDERR_FILENO) < 0) {
        ::close(m_saved);
        m_saved = -1;
    }
}

StandardErrorMuted::~StandardErrorMuted() {
    if (m_saved < 0) return;
    // Flush while standard error still points to /dev/null, or text buffered during the muting
    // would appear after the restore.
    std::fflush(stderr);
    ::dup2(m_saved, STDERR_FILENO);
    ::close(m_saved);
}

// One call covers the whole file system holding `folder`, so it can follow many commits made with
// `flushToDisk` false. Empty text stands for the current folder.
bool SyncFileSystemOf(const std::string& folder) {
    FileDescriptor directory(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return directory.valid() && ::syncfs(directory.get()) == 0;
}

CopyResult CopyFileWithoutReplacing(const std::string& source, const std::string& target) {
    struct stat targetStatus {};
    // An early answer that saves copying for nothing. The name can still be taken during the copy,
    // so it is checked again at the end.
    if (::lstat(target.c_str(), &targetStatus) == 0) return CopyResult::TargetExists;

    auto input = OpenRegularFile(source, O_RDONLY);
    if (!input) return CopyResult::SourceUnreadable;
    FileDescriptor inputFile(input.value());
    struct stat sourceStatus {};
    if (::fstat(inputFile.get(), &sourceStatus) != 0) return CopyResult::SourceUnreadable;

    // Copies the read, write and execute bits but not the set-user-id, set-group-id or sticky
    // bits. The creation mask applies as well, as nothing restores the bits afterwards.
    TemporaryFile temporary(target, sourceStatus.st_mode & 0777);
    if (!temporary.valid()) return CopyResult::CannotWrite;
    std::vector<std::uint8_t> chunk(kCopyChunkBytes);
    // ReadUpTo fills the chunk unless the file ends: 150000 bytes arrive as 65536, 65536 and
    // 18928, and the next read gives 0 and ends the loop.
    for (;;) {
        const std::optional<std::size_t> got = ReadUpTo(inputFile.get(), chunk, std::nullopt);
        if (!got) return CopyResult::SourceUnreadable;
        if (*got == 0) break;
        if (!WriteAll(temporary.descriptor(), std::span<const std::uint8_t>(chunk).first(*got))) {
            return CopyResult::CannotWrite;
        }
    }
    if (!temporary.SyncAndClose()) return CopyResult::CannotWrite;

    // A hard link gives the name only if nothing holds it yet. File systems without hard links
    // get a rename after a fresh look at the name.
    if (::link(temporary.path().c_str(), target.c_str()) != 0) {
        if (errno == EEXIST) return CopyResult::TargetExists;
        // link may fail for another reason, such as no support for it, while the name exists all
        // the same.
        if (::lstat(target.c_str(), &targetStatus) == 0) return CopyResult::TargetExists;
        if (::rename(temporary.path().c_str(), target.c_str()) != 0) {
            return CopyResult::CannotWrite;
        }
        // Only the rename uses up the temporary name. After a link the file has two names, and the
        // destructor removes the temporary one while the target keeps the content.
        temporary.Release();
    }
    SyncFolderOf(target);
    return CopyResult::Copied;
}

Result<FileLock, LockError> FileLock::TryLock(const std::string& path) {
    // The file is only something to lock: it is created if missing and its content is left alone.
    // O_NOFOLLOW refuses a symbolic link as the last part of the path.
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) {
        detail::SetLastErrorNumber(errno);
        return LockError::Unusable;
    }
    FileLock lock(descriptor);
    // LOCK_NB answers at once instead of waiting. The lock belongs to this one open, so a second
    // TryLock on the same path gets HeldElsewhere even within the same process.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because later calls may change errno before it is compared.
        const int error = errno;
        detail::SetLastErrorNumber(error);
        return error == EWOULDBLOCK ? LockError::HeldElsewhere : LockError::Unusable;
    }
    return lock;
}

void FileLock::Release() {
    // Closing the only descriptor of the open file gives the lock back.
    if (m_handle >= 0) ::close(static_cast<int>(m_handle));
    m_handle = -1;
}

// Both names must be on one file system that supports hard links, and `from` cannot be a folder;
// otherwise the link fails and nothing has changed.
bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
    // A hard link fails when `to` exists, where rename would replace it.
    if (::link(from.c_str(), to.c_str()) != 0) {
        detail::SetLastErrorNumber(errno);
        return false;
    }
    // Until this succeeds the file has both names. If the old one cannot be removed, the new one
    // is taken back, so a failure does not leave the file under two names.
    if (::unlink(from.c_str()) != 0) {
        detail::SetLastErrorNumber(errno);
        ::unlink(to.c_str());
        return false;
    }
    return true;
}

}  // namespace marvkao::platform
