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
    // Full path of `name` inside the folder, as text.
    std::string file(const std::string& name) const;

private:
    std::filesystem::path m_path;
};

// Whole-file helpers for fixtures and before/after comparisons.
std::vector<std::uint8_t> ReadAllBytes(const std::string& path);
void WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
void WriteText(const std::string& path, const std::string& text);

}  // namespace marvkao::test
