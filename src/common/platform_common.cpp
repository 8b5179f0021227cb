// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the platform layer that are the same on every system, built on the
// per-platform functions.

#include <algorithm>
#include <atomic>
#include <limits>
#include <span>
#include <utility>

#include "common/platform.h"

namespace marvkao::platform {

namespace {

thread_local int t_lastErrorNumber = 0;
std::atomic<std::uint64_t> g_filesOpened{0};

}  // namespace

int LastErrorNumber() { return t_lastErrorNumber; }

std::uint64_t FilesOpenedSoFar() { return g_filesOpened.load(); }

void detail::SetLastErrorNumber(int number) { t_lastErrorNumber = number; }

void detail::NoteFileOpened() { g_filesOpened.fetch_add(1); }

// Moving and closing are the same on every system; only Close differs.
File::File(File&& other) noexcept : m_handle(other.m_handle) { other.m_handle = -1; }

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        Close();
        m_handle = other.m_handle;
        other.m_handle = -1;
    }
    return *this;
}

File::~File() { Close(); }

namespace {

constexpr std::size_t kReadChunkBytes = 64 * 1024;

char ToLowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) return false;
    }
    return true;
}

}  // namespace

std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string path;
    path.reserve(folder.size() + 1 + name.size());
    path.append(folder);
    path.push_back(kPathSeparator);
    path.append(name);
    return path;
}

std::optional<std::string> FindEntryIgnoringCase(std::string_view folder, std::string_view name) {
    if (name.empty()) return std::nullopt;
    const std::optional<std::vector<std::string>> entries = FolderEntryNames(folder);
    if (!entries) return std::nullopt;

    // Without an exact match, the smallest of several case variants is taken, so that the
    // answer does not depend on the order in which the system lists the folder.
    const std::string* caseVariant = nullptr;
    for (const std::string& entryName : *entries) {
        if (entryName == name) return JoinPath(folder, entryName);
        if (EqualIgnoringAsciiCase(entryName, name) && (!caseVariant || entryName < *caseVariant)) {
            caseVariant = &entryName;
        }
    }
    if (!caseVariant) return std::nullopt;
    return JoinPath(folder, *caseVariant);
}

Result<std::string, FileReadError> ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    auto file = File::OpenForReading(path);
    if (!file) {
        return file.error() == OpenError::Missing ? FileReadError::Missing
                                                  : FileReadError::Unreadable;
    }
    // The size the system gives is only a first guess (the file may change meanwhile): the
    // bytes are read straight into the string, which grows when the file turns out longer, up
    // to one byte past `maxBytes`.
    const std::size_t limit =
        maxBytes < std::numeric_limits<std::size_t>::max() ? maxBytes + 1 : maxBytes;
    const std::optional<std::uint64_t> size = file.value().Size();
    std::string bytes(size && *size < limit ? static_cast<std::size_t>(*size) + 1
                                            : std::min(kReadChunkBytes, limit),
                      '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            bytes.resize(std::min(std::max(bytes.size() * 2, kReadChunkBytes), limit));
        }
        const std::optional<std::size_t> got = file.value().Read(std::span(
            reinterpret_cast<std::uint8_t*>(bytes.data()) + filled, bytes.size() - filled));
        if (!got) return FileReadError::Unreadable;
        if (*got == 0) break;
        filled += *got;
        if (filled > maxBytes) return FileReadError::TooLarge;
    }
    bytes.resize(filled);
    return bytes;
}

bool ReplaceFileContents(const std::string& path, std::string_view bytes, bool flushToDisk) {
    std::optional<FileReplacement> replacement = FileReplacement::Start(path);
    const std::span<const std::uint8_t> content(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                                bytes.size());
    return replacement && replacement->WriteAt(0, content) && replacement->Commit(flushToDisk);
}

FileLock::FileLock(FileLock&& other) noexcept : m_handle(std::exchange(other.m_handle, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        Release();
        m_handle = std::exchange(other.m_handle, -1);
    }
    return *this;
}

FileLock::~FileLock() { Release(); }

}  // namespace marvkao::platform
