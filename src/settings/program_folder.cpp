// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/program_folder.h"

#include <mutex>
#include <optional>

#include "common/platform.h"

namespace marvkao {

namespace {

// The folder text once known, and how often the system was asked for it.
struct ProgramFolderCache {
    std::mutex lock;
    std::optional<std::string> folder;
    int queryCount = 0;
};

ProgramFolderCache& Cache() {
    static ProgramFolderCache cache;
    return cache;
}

// The folder part of the executable's path, separator included. When the system cannot tell
// the path, the current folder ("./") stands in, so that names stay relative to something.
std::string FolderOfExecutable(const std::string& executablePath) {
    const std::size_t lastSeparator = executablePath.rfind(platform::kPathSeparator);
    if (lastSeparator == std::string::npos) return std::string(".") + platform::kPathSeparator;
    return executablePath.substr(0, lastSeparator + 1);
}

}  // namespace

std::string GetProgramFolder() {
    ProgramFolderCache& cache = Cache();
    std::lock_guard guard(cache.lock);
    if (!cache.folder) {
        ++cache.queryCount;
        cache.folder = FolderOfExecutable(platform::ExecutablePath());
    }
    return *cache.folder;
}

void SetProgramFolderForTesting(const std::string& folder) {
    ProgramFolderCache& cache = Cache();
    std::lock_guard guard(cache.lock);
    std::string withSeparator = folder;
    if (withSeparator.empty() || withSeparator.back() != platform::kPathSeparator) {
        withSeparator.push_back(platform::kPathSeparator);
    }
    cache.folder = std::move(withSeparator);
}

int ProgramFolderQueryCount() {
    ProgramFolderCache& cache = Cache();
    std::lock_guard guard(cache.lock);
    return cache.queryCount;
}

}  // namespace marvkao
