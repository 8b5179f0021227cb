// SPDX-License-Identifier: GPL-3.0-or-later
// The platform layer on Windows. Paths come in as UTF-8 and go to the system as UTF-16 through
// the wide-character functions (the narrow ones would read them in the ANSI code page); paths
// too long for the classic limit get the "\\?\" prefix.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h: CommandLineToArgvW.
#include <shellapi.h>
#include <cstdio>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "common/platform.h"

namespace marvkao::platform {

namespace {

// The longest path the functions take without the "\\?\" prefix; a folder must leave room for
// an 8.3 name, so the limit for it is 12 characters lower.
constexpr std::size_t kClassicPathLimit = MAX_PATH - 12;
// Windows paths are at most 32767 UTF-16 units long.
constexpr DWORD kLongestPath = 32768;
constexpr DWORD kLargestChunk = 1 << 20;
constexpr std::size_t kCopyChunkBytes = 64 * 1024;
constexpr int kTemporaryNameAttempts = 100;

// UTF-8 to UTF-16; nothing when the text is no valid UTF-8.
std::optional<std::wstring> Widen(std::string_view text) {
    if (text.empty()) return std::wstring();
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                           static_cast<int>(text.size()), nullptr, 0);
    if (length <= 0) return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                        wide.data(), length);
    return wide;
}

std::string Narrow(std::wstring_view wide) {
    if (wide.empty()) return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, nullptr);
    if (length <= 0) return {};
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), length,
                        nullptr, nullptr);
    return text;
}

bool StartsWith(std::wstring_view text, std::wstring_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The path as the wide-character functions take it: UTF-16, and, when it is longer than the
// classic limit, made full and given the "\\?\" (or "\\?\UNC\") prefix that lifts the limit.
// Nothing for text that is no valid UTF-8 or a path the system cannot make full.
std::optional<std::wstring> SystemPath(std::string_view path) {
    std::optional<std::wstring> wide = Widen(path);
    if (!wide || wide->size() < kClassicPathLimit || StartsWith(*wide, L"\\\\?\\")) return wide;
    std::wstring full(kLongestPath, L'\0');
    const DWORD length = GetFullPathNameW(wide->c_str(), kLongestPath, full.data(), nullptr);
    if (length == 0 || length >= kLongestPath) return std::nullopt;
    full.resize(length);
    if (StartsWith(full, L"\\\\?\\") || StartsWith(full, L"\\\\.\\")) return full;
    if (StartsWith(full, L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

// Owns a handle; never holds INVALID_HANDLE_VALUE (see Owned).
struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

// The handle in an owner, or an empty owner for INVALID_HANDLE_VALUE.
UniqueHandle Owned(HANDLE handle) {
    return UniqueHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

struct FindCloser {
    void operator()(HANDLE handle) const { FindClose(handle); }
};

bool IsMissingError(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
           error == ERROR_INVALID_NAME || error == ERROR_BAD_NETPATH;
}

// The errno value closest to a Windows error, for LastErrorNumber.
int ErrorNumberFor(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_NETPATH:
            return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return EACCES;
        case ERROR_WRITE_PROTECT:
            return EROFS;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return EEXIST;
        default:
            return EIO;
    }
}

// The thread-local error number may go through TlsGetValue, which clears the last error: it is
// put back, so callers can still look at GetLastError after this.
void RememberSystemError() {
    const DWORD error = GetLastError();
    detail::SetLastErrorNumber(ErrorNumberFor(error));
    SetLastError(error);
}

// True when the handle is an ordinary file on a disk: not a pipe, console or device (GetFileType
// tells those) and not a folder.
bool IsRegularFileHandle(HANDLE handle) {
    if (GetFileType(handle) != FILE_TYPE_DISK) return false;
    BY_HANDLE_FILE_INFORMATION information{};
    return GetFileInformationByHandle(handle, &information) != 0 &&
           (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Opens an existing regular file with `access`, sharing it with others as `share` says.
Result<HANDLE, OpenError> OpenRegularFile(const std::wstring& systemPath, DWORD access,
                                          DWORD share) {
    detail::NoteFileOpened();
    if (systemPath.empty()) return OpenError::Missing;
    // A folder does not open without FILE_FLAG_BACKUP_SEMANTICS, so it is refused here already.
    HANDLE handle = CreateFileW(systemPath.c_str(), access, share, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        RememberSystemError();
        return IsMissingError(GetLastError()) ? OpenError::Missing : OpenError::Unusable;
    }
    if (!IsRegularFileHandle(handle)) {
        detail::SetLastErrorNumber(EINVAL);
        CloseHandle(handle);
        return OpenError::Unusable;
    }
    return handle;
}

Result<HANDLE, OpenError> OpenRegularFile(const std::string& path, DWORD access, DWORD share) {
    const std::optional<std::wstring> systemPath = SystemPath(path);
    if (!systemPath) return OpenError::Missing;
    return OpenRegularFile(*systemPath, access, share);
}

// Reads up to `buffer.size()` bytes, at `offset` or, without one, at the current position;
// fewer only at the end of the file. Nothing on an error.
std::optional<std::size_t> ReadUpTo(HANDLE handle, std::span<std::uint8_t> buffer,
                                    std::optional<std::uint64_t> offset) {
    std::size_t total = 0;
    while (total < buffer.size()) {
        const DWORD request = static_cast<DWORD>(
            buffer.size() - total < kLargestChunk ? buffer.size() - total : kLargestChunk);
        DWORD got = 0;
        OVERLAPPED position{};
        if (offset) {
            const std::uint64_t at = *offset + total;
            position.Offset = static_cast<DWORD>(at & 0xFFFFFFFFu);
            position.OffsetHigh = static_cast<DWORD>(at >> 32);
        }
        if (!ReadFile(handle, buffer.data() + total, request, &got, offset ? &position : nullptr)) {
            if (GetLastError() == ERROR_HANDLE_EOF) break;
            RememberSystemError();
            return std::nullopt;
        }
        if (got == 0) break;
        total += got;
    }
    return total;
}

// Writes all of `bytes`, at `offset` or, without one, at the current position.
bool WriteAll(HANDLE handle, std::span<const std::uint8_t> bytes,
              std::optional<std::uint64_t> offset = std::nullopt) {
    while (!bytes.empty()) {
        const DWORD request =
            static_cast<DWORD>(bytes.size() < kLargestChunk ? bytes.size() : kLargestChunk);
        DWORD written = 0;
        OVERLAPPED position{};
        if (offset) {
            position.Offset = static_cast<DWORD>(*offset & 0xFFFFFFFFu);
            position.OffsetHigh = static_cast<DWORD>(*offset >> 32);
        }
        if (!WriteFile(handle, bytes.data(), request, &written, offset ? &position : nullptr) ||
            written == 0) {
            RememberSystemError();
            return false;
        }
        bytes = bytes.subspan(written);
        if (offset) *offset += written;
    }
    return true;
}

// The folder part of `path` with its separator, or empty text for a bare name.
std::wstring FolderPartOf(const std::wstring& path) {
    const std::size_t lastSeparator = path.find_last_of(L"\\/");
    return lastSeparator == std::wstring::npos ? std::wstring() : path.substr(0, lastSeparator + 1);
}

// A new file beside another, removed again unless it was given its final name.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::wstring& besidePath) {
        static std::atomic<unsigned> counter{0};
        const std::wstring folder = FolderPartOf(besidePath);
        for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
            std::wstring candidate = folder + L".marvkao-" +
                                     std::to_wstring(GetCurrentProcessId()) + L"-" +
                                     std::to_wstring(counter.fetch_add(1)) + L".tmp";
            HANDLE handle = CreateFileW(candidate.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
            if (handle != INVALID_HANDLE_VALUE) {
                m_file = Owned(handle);
                m_path = std::move(candidate);
                return;
            }
            const DWORD error = GetLastError();
            if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return;
        }
    }
    ~TemporaryFile() {
        m_file.reset();
        if (!m_path.empty()) DeleteFileW(m_path.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool valid() const { return m_file != nullptr; }
    HANDLE handle() const { return m_file.get(); }
    const std::wstring& path() const { return m_path; }

    // Flushes the bytes written to the disk and closes the file.
    bool SyncAndClose() {
        if (FlushFileBuffers(m_file.get()) && CloseHandle(m_file.release())) return true;
        RememberSystemError();
        return false;
    }
    // After the file got its final name: nothing to remove any more.
    void Release() { m_path.clear(); }

private:
    UniqueHandle m_file;
    std::wstring m_path;
};

// The path a write to `path` lands on: a symbolic link is followed to its target.
std::optional<std::wstring> FinalTargetOf(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        return path;
    }
    const UniqueHandle handle = Owned(CreateFileW(
        path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle) return std::nullopt;
    std::wstring target(kLongestPath, L'\0');
    const DWORD length =
        GetFinalPathNameByHandleW(handle.get(), target.data(), kLongestPath, FILE_NAME_NORMALIZED);
    if (length == 0 || length >= kLongestPath) return std::nullopt;
    target.resize(length);
    return target;
}

bool EntryExists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

std::string ExecutablePath() {
    // GetModuleFileNameW does not say plainly whether it cut the text, so grow the buffer until
    // it fits with room.
    for (DWORD size = MAX_PATH; size <= kLongestPath * 2; size *= 2) {
        std::wstring buffer(size, L'\0');
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), size);
        if (length == 0) return {};
        if (length < size) {
            buffer.resize(length);
            return Narrow(buffer);
        }
    }
    return {};
}

std::vector<std::string> CommandLineArguments(int, char**) {
    std::vector<std::string> arguments;
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return arguments;
    for (int i = 1; i < count; ++i) arguments.push_back(Narrow(wide[i]));
    LocalFree(wide);
    return arguments;
}

std::string EnvironmentVariable(const char* name) {
    const std::optional<std::wstring> wideName = Widen(name);
    if (!wideName) return {};
    const wchar_t* value = _wgetenv(wideName->c_str());
    return value != nullptr ? Narrow(value) : std::string();
}

std::vector<std::string> SystemProgramFolders() {
    std::vector<std::string> folders;
    for (const char* name : {"ProgramFiles", "ProgramFiles(x86)", "ProgramW6432"}) {
        const std::string folder = EnvironmentVariable(name);
        if (!folder.empty()) folders.push_back(folder);
    }
    return folders;
}

bool IsPathUnder(std::string_view path, std::string_view folder) {
    const auto same = [](char a, char b) {
        const auto fold = [](char c) {
            if (c == '/') return '\\';
            return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        };
        return fold(a) == fold(b);
    };
    while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) {
        folder.remove_suffix(1);
    }
    if (folder.empty() || path.size() < folder.size()) return false;
    if (!std::equal(folder.begin(), folder.end(), path.begin(), same)) return false;
    return path.size() == folder.size() || path[folder.size()] == '\\' ||
           path[folder.size()] == '/';
}

std::string UserConfigHome() { return EnvironmentVariable("APPDATA"); }
std::string UserDataHome() { return EnvironmentVariable("LOCALAPPDATA"); }
std::string UserStateHome() { return EnvironmentVariable("LOCALAPPDATA"); }

bool IsAbsolutePath(std::string_view path) {
    // Fully qualified only: a drive and its root ("C:\"), or a network or device path ("\\").
    // "\name" (the root of the current drive) and "C:name" (the current folder of drive C)
    // depend on where the program stands.
    auto isSeparator = [](char c) { return c == '\\' || c == '/'; };
    if (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1])) return true;
    const bool driveLetter = !path.empty() && ((path.front() >= 'A' && path.front() <= 'Z') ||
                                               (path.front() >= 'a' && path.front() <= 'z'));
    return driveLetter && path.size() >= 3 && path[1] == ':' && isSeparator(path[2]);
}

std::optional<std::vector<std::string>> FolderEntryNames(std::string_view folder) {
    // An empty folder stands for the root of the current drive, as JoinPath has it.
    const std::optional<std::wstring> systemFolder =
        SystemPath(folder.empty() ? std::string_view("\\") : folder);
    if (!systemFolder) return std::nullopt;
    std::wstring pattern = *systemFolder;
    if (!pattern.empty() && pattern.back() != L'\\' && pattern.back() != L'/') pattern += L'\\';
    pattern += L'*';

    WIN32_FIND_DATAW entry{};
    HANDLE first = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch,
                                    nullptr, 0);
    if (first == INVALID_HANDLE_VALUE) {
        // A readable folder always lists "." and ".."; only the root of a drive may be empty.
        if (GetLastError() == ERROR_FILE_NOT_FOUND) return std::vector<std::string>();
        RememberSystemError();
        return std::nullopt;
    }
    std::unique_ptr<void, FindCloser> search(first);
    std::vector<std::string> names;
    do {
        const std::wstring_view entryName(entry.cFileName);
        if (entryName == L"." || entryName == L"..") continue;
        names.push_back(Narrow(entryName));
    } while (FindNextFileW(search.get(), &entry));
    if (GetLastError() != ERROR_NO_MORE_FILES) return std::nullopt;
    return names;
}

bool EntryExists(const std::string& path) {
    const std::optional<std::wstring> systemPath = SystemPath(path);
    return systemPath && !path.empty() && EntryExists(*systemPath);
}

bool CreateFolders(const std::string& path) {
    const std::optional<std::wstring> systemPath = SystemPath(path);
    if (!systemPath || path.empty()) return false;
    std::error_code ignored;  // judged by the result below
    std::filesystem::create_directories(std::filesystem::path(*systemPath), ignored);
    const DWORD attributes = GetFileAttributesW(systemPath->c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool RemoveFile(const std::string& path) {
    const std::optional<std::wstring> systemPath = SystemPath(path);
    return systemPath && !path.empty() && DeleteFileW(systemPath->c_str()) != 0;
}

bool IsExistingFile(const std::string& path) {
    const std::optional<std::wstring> systemPath = SystemPath(path);
    if (!systemPath || path.empty()) return false;
    const DWORD attributes = GetFileAttributesW(systemPath->c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

Result<File, OpenError> File::OpenForReading(const std::string& path) {
    auto handle =
        OpenRegularFile(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    if (!handle) return handle.error();
    return File(reinterpret_cast<std::intptr_t>(handle.value()));
}

Result<File, OpenError> File::OpenExistingForWriting(const std::string& path) {
    auto handle = OpenRegularFile(path, GENERIC_WRITE, FILE_SHARE_READ);
    if (!handle) return handle.error();
    return File(reinterpret_cast<std::intptr_t>(handle.value()));
}

Result<File, OpenError> File::CreateNew(const std::string& path) {
    const std::optional<std::wstring> systemPath = SystemPath(path);
    if (!systemPath || path.empty()) return OpenError::Missing;
    detail::NoteFileOpened();
    HANDLE handle = CreateFileW(systemPath->c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        RememberSystemError();
        return GetLastError() == ERROR_PATH_NOT_FOUND ? OpenError::Missing : OpenError::Unusable;
    }
    return File(reinterpret_cast<std::intptr_t>(handle));
}

void File::Close() {
    if (m_handle != -1) CloseHandle(reinterpret_cast<HANDLE>(m_handle));
    m_handle = -1;
}

std::optional<std::uint64_t> File::Size() const {
    LARGE_INTEGER size{};
    if (m_handle == -1 || !GetFileSizeEx(reinterpret_cast<HANDLE>(m_handle), &size)) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(size.QuadPart);
}

std::optional<std::size_t> File::Read(std::span<std::uint8_t> buffer) {
    if (m_handle == -1) return std::nullopt;
    return ReadUpTo(reinterpret_cast<HANDLE>(m_handle), buffer, std::nullopt);
}

std::optional<std::size_t> File::ReadAt(std::uint64_t offset, std::span<std::uint8_t> buffer) {
    if (m_handle == -1) return std::nullopt;
    // ReadFile with an offset also moves the file position; keep it where it was.
    const HANDLE handle = reinterpret_cast<HANDLE>(m_handle);
    LARGE_INTEGER position{};
    const LARGE_INTEGER noMove{};
    if (!SetFilePointerEx(handle, noMove, &position, FILE_CURRENT)) return std::nullopt;
    const std::optional<std::size_t> got = ReadUpTo(handle, buffer, offset);
    if (!SetFilePointerEx(handle, position, nullptr, FILE_BEGIN)) return std::nullopt;
    return got;
}

bool File::WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    if (m_handle == -1 || bytes.size() > MAXDWORD) return false;
    OVERLAPPED position{};
    position.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
    position.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD written = 0;
    return WriteFile(reinterpret_cast<HANDLE>(m_handle), bytes.data(),
                     static_cast<DWORD>(bytes.size()), &written, &position) != 0 &&
           written == bytes.size();
}

std::optional<std::size_t> File::WriteSomeAt(std::uint64_t offset,
                                             std::span<const std::uint8_t> bytes) {
    if (m_handle == -1 || bytes.size() > MAXDWORD) return std::nullopt;
    OVERLAPPED position{};
    position.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
    position.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD written = 0;
    if (!WriteFile(reinterpret_cast<HANDLE>(m_handle), bytes.data(),
                   static_cast<DWORD>(bytes.size()), &written, &position)) {
        // A disk that fills part way fails the request; what it took is in `written`.
        RememberSystemError();
        if (written == 0) return std::nullopt;
    }
    return static_cast<std::size_t>(written);
}

namespace {

EntryStatus StatusFrom(const BY_HANDLE_FILE_INFORMATION& information) {
    EntryStatus entry;
    entry.kind = (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0
                     ? EntryKind::Folder
                     : EntryKind::RegularFile;
    if (entry.kind == EntryKind::RegularFile) {
        entry.size = (static_cast<std::uint64_t>(information.nFileSizeHigh) << 32) |
                     information.nFileSizeLow;
    }
    entry.device = information.dwVolumeSerialNumber;
    entry.node =
        (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow;
    return entry;
}

}  // namespace

EntryStatus File::Status() const {
    BY_HANDLE_FILE_INFORMATION information{};
    if (m_handle == -1 ||
        !GetFileInformationByHandle(reinterpret_cast<HANDLE>(m_handle), &information)) {
        return {};
    }
    return StatusFrom(information);
}

EntryStatus StatusOfEntry(const std::string& path) {
    const std::optional<std::wstring> systemPath = SystemPath(path);
    if (!systemPath || path.empty()) return {};
    const DWORD attributes = GetFileAttributesW(systemPath->c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        RememberSystemError();
        return {};
    }
    EntryStatus entry;
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        entry.kind = EntryKind::SymbolicLink;
        return entry;
    }
    // Opened for its attributes only (a folder needs FILE_FLAG_BACKUP_SEMANTICS).
    const UniqueHandle handle = Owned(
        CreateFileW(systemPath->c_str(), FILE_READ_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!handle) {
        entry.kind =
            (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? EntryKind::Folder : EntryKind::Special;
        return entry;
    }
    if (GetFileType(handle.get()) != FILE_TYPE_DISK) {
        entry.kind = EntryKind::Special;
        return entry;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(handle.get(), &information)) return entry;
    return StatusFrom(information);
}

bool File::SyncToDisk() {
    if (m_handle != -1 && FlushFileBuffers(reinterpret_cast<HANDLE>(m_handle)) != 0) return true;
    RememberSystemError();
    return false;
}

Result<std::uint64_t, FileReadError> ReadableFileSize(const std::string& path) {
    auto file = File::OpenForReading(path);
    if (!file) {
        return file.error() == OpenError::Missing ? FileReadError::Missing
                                                  : FileReadError::Unreadable;
    }
    const std::optional<std::uint64_t> size = file.value().Size();
    if (!size) return FileReadError::Unreadable;
    return *size;
}

Result<std::size_t, FileReadError> ReadFileAt(const std::string& path, std::uint64_t offset,
                                              void* buffer, std::size_t size) {
    auto file = File::OpenForReading(path);
    if (!file) {
        return file.error() == OpenError::Missing ? FileReadError::Missing
                                                  : FileReadError::Unreadable;
    }
    const std::optional<std::size_t> got = file.value().ReadAt(
        offset, std::span<std::uint8_t>(static_cast<std::uint8_t*>(buffer), size));
    if (!got) return FileReadError::Unreadable;
    return *got;
}

struct FileReplacement::State {
    explicit State(std::wstring finalTarget) : target(std::move(finalTarget)), temporary(target) {}

    std::wstring target;       // a symbolic link's target, not the link
    bool replacing = false;    // a file has the name already
    DWORD keptAttributes = 0;  // its hidden and system marks
    TemporaryFile temporary;
};

FileReplacement::FileReplacement(std::unique_ptr<State> state) : m_state(std::move(state)) {}
FileReplacement::FileReplacement(FileReplacement&& other) noexcept = default;
FileReplacement& FileReplacement::operator=(FileReplacement&& other) noexcept = default;
FileReplacement::~FileReplacement() = default;

std::optional<FileReplacement> FileReplacement::Start(const std::string& path) {
    const std::optional<std::wstring> systemPath = SystemPath(path);
    if (!systemPath || path.empty()) {
        detail::SetLastErrorNumber(ENOENT);
        return std::nullopt;
    }
    const std::optional<std::wstring> target = FinalTargetOf(*systemPath);
    if (!target) {
        RememberSystemError();
        return std::nullopt;
    }
    const DWORD attributes = GetFileAttributesW(target->c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists) {
        // Only a regular file is replaced: not a folder, and not a device such as "NUL".
        auto existing = OpenRegularFile(*target, FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
        if (!existing) return std::nullopt;
        CloseHandle(existing.value());
        // Windows keeps a read-only file from being replaced; so do we, on every file system.
        if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
            detail::SetLastErrorNumber(EACCES);
            return std::nullopt;
        }
    } else if (!IsMissingError(GetLastError())) {
        RememberSystemError();
        return std::nullopt;
    }
    auto state = std::make_unique<State>(*target);
    if (!state->temporary.valid()) {
        RememberSystemError();
        return std::nullopt;
    }
    // The new file keeps the hidden and system marks of the old one, as permission bits are kept
    // elsewhere.
    constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    state->replacing = exists;
    state->keptAttributes = exists ? attributes & kKeptAttributes : 0;
    return FileReplacement(std::move(state));
}

bool FileReplacement::WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    return m_state && WriteAll(m_state->temporary.handle(), bytes, offset);
}

// Windows flushes every file here, `flushToDisk` or not: it has no call that flushes a whole
// file system for a program without administrator rights.
bool FileReplacement::Commit(bool /*flushToDisk*/) {
    if (!m_state) return false;
    TemporaryFile& temporary = m_state->temporary;
    if (!temporary.SyncAndClose()) return false;
    if (m_state->keptAttributes != 0 &&
        !SetFileAttributesW(temporary.path().c_str(), m_state->keptAttributes)) {
        RememberSystemError();
        return false;
    }
    // A write-through rename, which fails while another program holds the old file without
    // sharing it. (ReplaceFileW would keep more of the old file, but under Wine it leaves a
    // temporary file of its own behind when it fails.)
    const DWORD moveFlags =
        MOVEFILE_WRITE_THROUGH | (m_state->replacing ? MOVEFILE_REPLACE_EXISTING : 0);
    if (!MoveFileExW(temporary.path().c_str(), m_state->target.c_str(), moveFlags)) {
        RememberSystemError();
        return false;
    }
    temporary.Release();
    m_state.reset();
    return true;
}

bool SyncFileSystemOf(const std::string& /*folder*/) { return true; }

bool StandardErrorIsTerminal() { return _isatty(_fileno(stderr)) != 0; }

StandardErrorMuted::StandardErrorMuted() {
    std::fflush(stderr);
    const int nowhere = _open("NUL", _O_WRONLY);
    if (nowhere < 0) return;
    m_saved = _dup(_fileno(stderr));
    if (m_saved >= 0 && _dup2(nowhere, _fileno(stderr)) != 0) {
        _close(m_saved);
        m_saved = -1;
    }
    _close(nowhere);
}

StandardErrorMuted::~StandardErrorMuted() {
    if (m_saved < 0) return;
    std::fflush(stderr);
    _dup2(m_saved, _fileno(stderr));
    _close(m_saved);
}

CopyResult CopyFileWithoutReplacing(const std::string& source, const std::string& target) {
    const std::optional<std::wstring> systemTarget = SystemPath(target);
    if (!systemTarget || target.empty()) return CopyResult::CannotWrite;
    if (EntryExists(*systemTarget)) return CopyResult::TargetExists;

    auto input = OpenRegularFile(source, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
    if (!input) return CopyResult::SourceUnreadable;
    const UniqueHandle inputFile = Owned(input.value());

    TemporaryFile temporary(*systemTarget);
    if (!temporary.valid()) return CopyResult::CannotWrite;
    std::vector<std::uint8_t> chunk(kCopyChunkBytes);
    for (;;) {
        const std::optional<std::size_t> got = ReadUpTo(inputFile.get(), chunk, std::nullopt);
        if (!got) return CopyResult::SourceUnreadable;
        if (*got == 0) break;
        if (!WriteAll(temporary.handle(), std::span<const std::uint8_t>(chunk).first(*got))) {
            return CopyResult::CannotWrite;
        }
    }
    if (!temporary.SyncAndClose()) return CopyResult::CannotWrite;

    // Without MOVEFILE_REPLACE_EXISTING the rename fails when anything took the name meanwhile.
    if (!MoveFileExW(temporary.path().c_str(), systemTarget->c_str(), MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = GetLastError();
        if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ||
            EntryExists(*systemTarget)) {
            return CopyResult::TargetExists;
        }
        return CopyResult::CannotWrite;
    }
    temporary.Release();
    return CopyResult::Copied;
}

Result<FileLock, LockError> FileLock::TryLock(const std::string& path) {
    const std::optional<std::wstring> systemPath = SystemPath(path);
    if (!systemPath || path.empty()) return LockError::Unusable;
    // Shared for deletion too, so that the lock's owner can remove the file while it holds it.
    HANDLE handle = CreateFileW(systemPath->c_str(), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        RememberSystemError();
        return LockError::Unusable;
    }
    FileLock lock(reinterpret_cast<std::intptr_t>(handle));
    OVERLAPPED first{};
    if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &first)) {
        RememberSystemError();
        return GetLastError() == ERROR_LOCK_VIOLATION ? LockError::HeldElsewhere
                                                      : LockError::Unusable;
    }
    return lock;
}

void FileLock::Release() {
    // Closing the handle gives the lock back.
    if (m_handle != -1) CloseHandle(reinterpret_cast<HANDLE>(m_handle));
    m_handle = -1;
}

bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
    const std::optional<std::wstring> systemFrom = SystemPath(from);
    const std::optional<std::wstring> systemTo = SystemPath(to);
    if (!systemFrom || !systemTo) return false;
    // Without MOVEFILE_REPLACE_EXISTING the rename fails when anything has the name.
    if (!MoveFileExW(systemFrom->c_str(), systemTo->c_str(), MOVEFILE_WRITE_THROUGH)) {
        RememberSystemError();
        return false;
    }
    return true;
}

}  // namespace marvkao::platform
