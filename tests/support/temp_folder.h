// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace marvkao::test {

// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes away.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // The folder's path as UTF-8 text, the form the library takes.
    std::string text() const;
    // Full path of `name` (UTF-8) inside the folder, as UTF-8 text.
    std::string file(const std::string& name) const;

private:
    std::filesystem::path m_path;
};

// UTF-8 text to a path and back. std::filesystem::path's own std::string conversions use the
// ANSI code page on Windows, which loses Korean names.
std::filesystem::path PathFromUtf8(const std::string& text);
std::string Utf8Of(const std::filesystem::path& path);

// Whole-file helpers for fixtures and before/after comparisons (paths in UTF-8).
std::vector<std::uint8_t> ReadAllBytes(const std::string& path);
void WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
void WriteText(const std::string& path, const std::string& text);

}  // namespace marvkao::test
