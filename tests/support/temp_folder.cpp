// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/temp_folder.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace marvkao::test {

// Gives each test a folder of its own and reads and writes whole files in it. Paths travel as
// UTF-8 strings and become filesystem paths through PathFromUtf8 just before use, with Utf8Of as
// the way back.
TempFolder::TempFolder() {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate =
            std::filesystem::temp_directory_path() / ("marvkao-test-" + std::to_string(random()));
        // False means the folder already exists, so another name is tried. Only a folder created
        // here is adopted, since the destructor deletes it with its contents.
        if (std::filesystem::create_directory(candidate)) {
            m_path = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // A test may have taken away its own access to the folder, and removal needs it back. Errors
    // are dropped because a destructor must not throw.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempFolder::text() const { return Utf8Of(m_path); }

std::string TempFolder::file(const std::string& name) const {
    return Utf8Of(m_path / PathFromUtf8(name));
}

std::filesystem::path PathFromUtf8(const std::string& text) {
    // The char8_t string is what makes the path constructor read the text as UTF-8.
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string Utf8Of(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::vector<std::uint8_t> ReadAllBytes(const std::string& path) {
    std::ifstream in(PathFromUtf8(path), std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    // Stream buffer iterators deliver every byte, whitespace included.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(PathFromUtf8(path), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Also catches a failed open, after which the write does nothing.
    if (!out) throw std::runtime_error("cannot write " + path);
}

void WriteText(const std::string& path, const std::string& text) {
    WriteAllBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

}  // namespace marvkao::test
