// The platform layer on Linux and other POSIX systems.

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <vector>

#include "common/platform.h"

namespace marvkao::platform {

namespace {

constexpr std::size_t kFirstLinkBufferBytes = 256;
constexpr std::size_t kLargestLinkBufferBytes = 1 << 20;

char ToLowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) return false;
    }
    return true;
}

struct DirectoryCloser {
    void operator()(DIR* directory) const { closedir(directory); }
};
using DirectoryHandle = std::unique_ptr<DIR, DirectoryCloser>;

}  // namespace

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

std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string path;
    path.reserve(folder.size() + 1 + name.size());
    path.append(folder);
    path.push_back(kPathSeparator);
    path.append(name);
    return path;
}

bool IsAbsolutePath(std::string_view path) { return !path.empty() && path.front() == '/'; }

std::optional<std::string> FindEntryIgnoringCase(std::string_view folder, std::string_view name) {
    if (name.empty()) return std::nullopt;
    // An empty folder stands for the file system root, as JoinPath has it.
    const std::string folderToRead = folder.empty() ? std::string("/") : std::string(folder);
    DirectoryHandle directory(opendir(folderToRead.c_str()));
    if (!directory) return std::nullopt;

    // Without an exact match, the smallest of several case variants is taken, so that the
    // answer does not depend on the order in which the system lists the folder.
    std::optional<std::string> caseVariant;
    while (const dirent* entry = readdir(directory.get())) {
        const std::string_view entryName(entry->d_name);
        if (entryName == "." || entryName == "..") continue;
        if (entryName == name) return JoinPath(folder, entryName);
        if (EqualIgnoringAsciiCase(entryName, name) && (!caseVariant || entryName < *caseVariant)) {
            caseVariant = std::string(entryName);
        }
    }
    if (!caseVariant) return std::nullopt;
    return JoinPath(folder, *caseVariant);
}

bool IsExistingFile(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

}  // namespace marvkao::platform
