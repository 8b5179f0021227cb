// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The few things that differ between operating systems. Each has one implementation per
// platform (platform_posix.cpp, platform_win32.cpp; the build picks one) and the parts they share
// live in platform_common.cpp; nothing else in the library uses #ifdef for them. Paths are UTF-8
// text everywhere; on Windows they reach the system as UTF-16.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace marvkao::platform {

// The separator between a folder and a name on this platform.
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// Full path of the running executable, or empty text when the system cannot tell.
std::string ExecutablePath();

// The program's arguments after its name, as UTF-8 text on Windows (from the wide command line,
// so that a Korean folder name survives whatever the ANSI code page is) and as the bytes given
// on POSIX systems. `argc` and `argv` are main's.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// The value of the environment variable `name` (UTF-8 on Windows), or empty text when unset.
std::string EnvironmentVariable(const char* name);

// The folders installed programs live under: /usr and /opt, or on Windows the program files
// folders. A program run from below one of them is an installed one.
std::vector<std::string> SystemProgramFolders();

// True when `path` is `folder` or lies below it (compared as text, by whole names; on Windows
// without regard to ASCII case and with either separator).
bool IsPathUnder(std::string_view path, std::string_view folder);

// The user's folders, without the program's own name; empty text when none is known.
// Configuration: $XDG_CONFIG_HOME or ~/.config; on Windows %APPDATA%.
std::string UserConfigHome();
// Data the program makes for the user: $XDG_DATA_HOME or ~/.local/share; %LOCALAPPDATA%.
std::string UserDataHome();
// State kept between runs (such as unwritten drawings): $XDG_STATE_HOME or ~/.local/state;
// %LOCALAPPDATA%.
std::string UserStateHome();

// Joins a folder and a file name with one separator. The folder is used as given (no check for
// a separator already at its end); an empty folder yields a path in the file system root.
std::string JoinPath(std::string_view folder, std::string_view name);

// True when `path` names an absolute path on this platform (counts as "full" for settings).
bool IsAbsolutePath(std::string_view path);

// The entry of `folder` whose name equals `name` without regard to ASCII case, as a full path
// (JoinPath of folder and the entry's real name). An exact match wins over others. Returns
// nothing when no entry matches or the folder cannot be read. Folders count as entries too;
// callers that want files test that themselves.
std::optional<std::string> FindEntryIgnoringCase(std::string_view folder, std::string_view name);

// The names of the entries of `folder` (files and folders, without "." and ".."), in the order
// the system lists them; nothing when the folder cannot be read. An empty folder stands for the
// file system root, as JoinPath has it.
std::optional<std::vector<std::string>> FolderEntryNames(std::string_view folder);

// True when anything has the name `path`: a file, a folder, a symbolic link (even one that
// leads nowhere).
bool EntryExists(const std::string& path);

// Makes the folder `path` and any missing folders above it. True when it is a folder afterwards.
bool CreateFolders(const std::string& path);

// Removes the file `path`; false when it could not.
bool RemoveFile(const std::string& path);

// True when the path exists and is not a directory.
bool IsExistingFile(const std::string& path);

// The system's error number (an errno value; on Windows the errno value its error maps to) of
// the last call of this layer that failed on this thread, 0 when the system gave none. Read it
// right after the failing call: any later call may change it.
int LastErrorNumber();

// What a path names, without following a symbolic link.
enum class EntryKind {
    Missing,       // nothing has that name (or the system cannot tell)
    RegularFile,   // an ordinary file
    Folder,        // a folder
    SymbolicLink,  // a symbolic link (or, on Windows, another reparse point)
    Special,       // a named pipe, a device or a socket
};

struct EntryStatus {
    EntryKind kind = EntryKind::Missing;
    std::uint64_t size = 0;  // bytes, for a regular file
    // Which file it is on its device (POSIX: device and inode; Windows: volume and file index);
    // both 0 when the system cannot tell.
    std::uint64_t device = 0;
    std::uint64_t node = 0;
};

// The status of `path` itself (a symbolic link is not followed).
EntryStatus StatusOfEntry(const std::string& path);

// Why a whole file could not be read.
enum class FileReadError {
    Missing,     // no entry at that path
    Unreadable,  // not a regular file, no permission, or a read error
    TooLarge,    // more than the allowed number of bytes
};

// All bytes of the regular file at `path`, when it holds at most `maxBytes` of them.
Result<std::string, FileReadError> ReadWholeFile(const std::string& path, std::size_t maxBytes);

// The size in bytes of the regular file at `path`, which this process may read.
Result<std::uint64_t, FileReadError> ReadableFileSize(const std::string& path);

// Reads up to `size` bytes at byte `offset` of the regular file at `path` into `buffer`; the
// count read, fewer than `size` only where the file ends.
Result<std::size_t, FileReadError> ReadFileAt(const std::string& path, std::uint64_t offset,
                                              void* buffer, std::size_t size);

// Makes the file at `path` hold exactly `bytes`, so that no reader ever sees it half written: the
// bytes go to a temporary file in the same folder, which is flushed to the disk and then renamed
// over `path`. An existing file keeps its permission bits; a symbolic link is followed and its
// target replaced. False on any failure: the old file is then unchanged and the temporary file
// removed. Refuses (false) when `path` names a folder or another non-regular entry. On POSIX
// errno tells the reason after a failure. With `flushToDisk` false the bytes are not flushed
// before the rename (still never seen half written by a reader); a batch of such files is made
// durable at once with SyncFileSystemOf.
bool ReplaceFileContents(const std::string& path, std::string_view bytes, bool flushToDisk = true);

// ReplaceFileContents in steps, for contents written a piece at a time (an archive streamed to
// the disk rather than made in memory first): Start makes the temporary file beside `path`,
// WriteAt fills it in any order, Commit flushes it and renames it over `path`. The same rules
// hold: `path` is left as it was until Commit succeeds, and a replacement that goes away
// uncommitted (or whose Commit failed) removes its temporary file. Failures set LastErrorNumber
// (and errno on POSIX).
class FileReplacement {
public:
    // Nothing when `path` names a folder or another non-regular entry, or the temporary file
    // cannot be made.
    static std::optional<FileReplacement> Start(const std::string& path);

    FileReplacement(FileReplacement&& other) noexcept;
    FileReplacement& operator=(FileReplacement&& other) noexcept;
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Writes all of `bytes` at `offset`; false on an error or when the disk takes no more.
    bool WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes);
    // Gives the written file the name `path` (flushed to the disk first with `flushToDisk`, as
    // ReplaceFileContents has it). Once only; false on failure, `path` then unchanged.
    bool Commit(bool flushToDisk = true);

private:
    struct State;  // per platform
    explicit FileReplacement(std::unique_ptr<State> state);
    std::unique_ptr<State> m_state;
};

// True when standard error goes to a terminal (not a file or a pipe).
bool StandardErrorIsTerminal();

// While it lives, whatever the process writes to standard error goes nowhere: for libraries that
// print their own lines there (libpng's "libpng error: ..."), where a program promises one line
// of its own. Standard error is given back when it goes away.
class StandardErrorMuted {
public:
    StandardErrorMuted();
    ~StandardErrorMuted();
    StandardErrorMuted(const StandardErrorMuted&) = delete;
    StandardErrorMuted& operator=(const StandardErrorMuted&) = delete;

private:
    int m_saved = -1;  // the descriptor standard error had, -1 when it could not be muted
};

// Flushes everything written to the file system that holds `folder` to the disk, in one request
// where the system has one (Linux: syncfs); true when done. Windows flushes every file as it is
// written, so there it has nothing left to do.
bool SyncFileSystemOf(const std::string& folder);

// Why a file could not be opened.
enum class OpenError {
    Missing,   // no entry at that path
    Unusable,  // not a regular file, no permission, in use by another program, or another error
};

// An open regular file, closed when the object goes away. Reads and writes go to the system
// directly (no buffer in between, no newline translation).
class File {
public:
    // Opens an existing regular file for reading; others may go on reading and writing it.
    static Result<File, OpenError> OpenForReading(const std::string& path);
    // Opens an existing regular file for writing, never creating or truncating it; others may
    // go on reading it.
    static Result<File, OpenError> OpenExistingForWriting(const std::string& path);
    // Creates a new, empty file for writing; fails (Unusable) when anything has that name.
    static Result<File, OpenError> CreateNew(const std::string& path);

    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // The size of the file now, or nothing when the system cannot tell.
    std::optional<std::uint64_t> Size() const;
    // Reads from the current position until `buffer` is full or the file ends, and moves on by
    // what it read. The count of bytes read (fewer than asked only at the end), or nothing on a
    // read error.
    std::optional<std::size_t> Read(std::span<std::uint8_t> buffer);
    // As Read, from `offset`, leaving the current position alone.
    std::optional<std::size_t> ReadAt(std::uint64_t offset, std::span<std::uint8_t> buffer);
    // Writes all of `bytes` at `offset` with one request to the system. A short write means the
    // file cannot take more (no space, a size limit), so it is not continued: false, as for an
    // error.
    bool WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes);
    // Writes `bytes` at `offset` with one request to the system: the count the system took,
    // which is fewer than asked when the file cannot take more (no space, a size limit);
    // nothing on an error (LastErrorNumber says which).
    std::optional<std::size_t> WriteSomeAt(std::uint64_t offset,
                                           std::span<const std::uint8_t> bytes);
    // Which file this is (as EntryStatus has it); zeros when the system cannot tell.
    EntryStatus Status() const;
    // Flushes what was written to the disk.
    bool SyncToDisk();

private:
    explicit File(std::intptr_t handle) : m_handle(handle) {}
    void Close();

    // A file descriptor, or a HANDLE on Windows; -1 when closed.
    std::intptr_t m_handle = -1;
};

enum class CopyResult {
    Copied,            // `target` was created with the bytes of `source`
    TargetExists,      // something already has the name `target`; it was left alone
    SourceUnreadable,  // `source` is missing, not a regular file or could not be read
    CannotWrite,       // the copy could not be written completely (nothing left behind)
};

// How many files this process opened through File and CopyFileWithoutReplacing so far: a
// count for tests and benchmarks that check how often a command opens a file.
std::uint64_t FilesOpenedSoFar();

// Copies the regular file `source` to the new file `target` through a temporary file in the
// folder of `target`, flushed to the disk before it takes the name. Never replaces an existing
// `target`, even one that appears while the copy is made.
CopyResult CopyFileWithoutReplacing(const std::string& source, const std::string& target);

// Why a lock could not be taken.
enum class LockError {
    HeldElsewhere,  // another open of the file holds it (another process, or this one)
    Unusable,       // the file could not be made or opened, or the system refused the lock
};

// An exclusive lock on a file, held while the object lives and given back by the system when
// the process ends in any way (a crash, kill -9): a lock that nobody holds marks a file whose
// owner is gone, which a process id, reused by the system, cannot tell. POSIX: flock on the
// whole file; Windows: LockFileEx on its first byte. Two opens of the file in one process
// exclude each other too.
class FileLock {
public:
    // Opens `path` (made when missing) and takes the lock without waiting.
    static Result<FileLock, LockError> TryLock(const std::string& path);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    explicit FileLock(std::intptr_t handle) : m_handle(handle) {}
    void Release();

    std::intptr_t m_handle = -1;  // a file descriptor, or a HANDLE on Windows; -1 when none
};

// Gives the file `from` the name `to` when nothing has that name yet; false (nothing changed)
// when something has, or on any other failure.
bool RenameWithoutReplacing(const std::string& from, const std::string& to);

namespace detail {
// For the per-platform files: record a failure's error number and count a file opened.
void SetLastErrorNumber(int number);
void NoteFileOpened();
}  // namespace detail

}  // namespace marvkao::platform
