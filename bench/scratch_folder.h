// SPDX-License-Identifier: GPL-3.0-or-later
// A folder of a benchmark's own for the files it measures on, under the system's temporary
// folder, removed with everything in it when the folder object goes away (for a function-local
// static: when the program ends).
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace marvkao::bench {

class ScratchFolder {
public:
    // Makes <temporary folder>/<name>-<process id>.
    explicit ScratchFolder(std::string_view name)
        : m_path(std::filesystem::temp_directory_path() /
                 (std::string(name) + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(m_path);
    }
    ~ScratchFolder() {
        std::error_code ignored;  // nothing left to report to at exit
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace marvkao::bench
