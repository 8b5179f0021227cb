// SPDX-License-Identifier: GPL-3.0-or-later
// Settings file text: SetProfileValue followed by FindProfileValue gives the value back, every
// byte of the original text stays in place (only the old value is replaced, or whole lines are
// added at a line boundary), an entry that cannot be stored leaves the text unchanged, and
// WriteSetting followed by ReadSetting on a real file gives the value back, cut to its limit.
//
// Input: "section \x01 key \x01 value" up to the first NUL, the file's text after it. Without a
// NUL the whole input is the text and the entry is GENERAL / MarvPath / a fixed folder; missing
// parts take those defaults too.

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "settings/settings_file.h"

namespace {

struct FuzzInput {
    std::string_view section = marvkao::kGeneralSection;
    std::string_view key = marvkao::kGameFolderKey;
    std::string_view value = "C:\\Games\\Marvolen";
    std::string_view text;
};

FuzzInput SplitInput(std::string_view bytes) {
    FuzzInput input;
    const std::size_t nul = bytes.find('\0');
    if (nul == std::string_view::npos) {
        input.text = bytes;
        return input;
    }
    input.text = bytes.substr(nul + 1);
    std::string_view entry = bytes.substr(0, nul);
    std::string_view* parts[] = {&input.section, &input.key, &input.value};
    for (std::string_view* part : parts) {
        const std::size_t separator = entry.find('\x01');
        *part = entry.substr(0, separator);
        if (separator == std::string_view::npos) break;
        entry.remove_prefix(separator + 1);
    }
    return input;
}

std::size_t CommonPrefix(std::string_view a, std::string_view b) {
    return static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first -
                                    a.begin());
}

std::size_t CommonSuffix(std::string_view a, std::string_view b) {
    return static_cast<std::size_t>(
        std::mismatch(a.rbegin(), a.rend(), b.rbegin(), b.rend()).first - a.rbegin());
}

// `after` is `before` with one run of `removed` bytes replaced by `inserted` bytes.
bool IsOneReplacement(std::string_view before, std::string_view after, std::size_t removed) {
    if (after.size() + removed < before.size()) return false;
    const std::size_t prefix = CommonPrefix(before, after);
    const std::size_t suffix = CommonSuffix(before, after);
    return std::min(prefix, before.size()) + std::min(suffix, before.size()) + removed >=
           before.size();
}

// `after` is `before` with bytes inserted at the start of a line (or at the very end).
bool IsInsertionAtLineStart(std::string_view before, std::string_view after) {
    if (after.size() < before.size()) return false;
    const std::size_t added = after.size() - before.size();
    const std::size_t prefix = std::min(CommonPrefix(before, after), before.size());
    const std::size_t suffix = std::min(CommonSuffix(before, after), before.size());
    // Every split point between before.size() - suffix and prefix reproduces both texts.
    for (std::size_t at = before.size() - suffix; at <= prefix; ++at) {
        // At the end anything may follow; elsewhere whole lines must go in before a line.
        if (at == before.size()) return true;
        if ((at == 0 || before[at - 1] == '\n') && after.substr(at, added).ends_with('\n')) {
            return true;
        }
    }
    return false;
}

void CheckTextForm(const FuzzInput& input) {
    const std::string after =
        marvkao::SetProfileValue(input.text, input.section, input.key, input.value);
    if (!marvkao::IsStorableProfileEntry(input.section, input.key, input.value)) {
        MARVKAO_FUZZ_CHECK(after == input.text, "an entry that cannot be stored changes nothing");
        return;
    }
    const auto readBack = marvkao::FindProfileValue(after, input.section, input.key);
    MARVKAO_FUZZ_CHECK(readBack.has_value(), "a stored key is found");
    MARVKAO_FUZZ_CHECK(*readBack == input.value, "a stored value reads back unchanged");

    const auto oldValue = marvkao::FindProfileValue(input.text, input.section, input.key);
    if (oldValue) {
        MARVKAO_FUZZ_CHECK(
            after.size() == input.text.size() - oldValue->size() + input.value.size(),
            "only the old value is replaced");
        MARVKAO_FUZZ_CHECK(IsOneReplacement(input.text, after, oldValue->size()),
                           "every byte but the old value stays in place");
    } else {
        MARVKAO_FUZZ_CHECK(IsInsertionAtLineStart(input.text, after),
                           "new lines go between whole lines; every old byte stays in order");
    }
    MARVKAO_FUZZ_CHECK(
        marvkao::SetProfileValue(after, input.section, input.key, input.value) == after,
        "storing the same value again changes nothing");
}

// The file functions on a real file in a private folder.
void CheckFileForm(const FuzzInput& input) {
    static const std::filesystem::path folder = [] {
        auto made = std::filesystem::temp_directory_path() /
                    ("marvkao-fuzz-settings-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made);
        return made;
    }();
    const std::string path = (folder / marvkao::kSettingsFileName).string();
    {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        MARVKAO_FUZZ_CHECK(file != nullptr, "the scratch settings file can be made");
        std::fwrite(input.text.data(), 1, input.text.size(), file);
        std::fclose(file);
    }
    const bool storable = marvkao::IsStorableProfileEntry(input.section, input.key, input.value);
    const bool written = marvkao::WriteSetting(input.section, input.key, input.value, path);
    MARVKAO_FUZZ_CHECK(written == storable, "a storable entry is written to a small file");
    if (!written) return;
    const std::string readBack = marvkao::ReadSetting(input.section, input.key, path, "\x01none");
    const std::size_t kept = std::min(input.value.size(), marvkao::kMaxSettingValueBytes);
    MARVKAO_FUZZ_CHECK(readBack == input.value.substr(0, kept),
                       "a written value reads back, cut to its limit");
}

// One input in eight also goes through the file functions (chosen by the input's bytes, so a
// finding reproduces): writing a real file for every input would slow the run tenfold.
bool ChosenForFileCheck(std::string_view bytes) {
    std::uint32_t hash = 2166136261u;
    for (char c : bytes) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    return hash % 8 == 0;
}

void CheckBothForms(const FuzzInput& input, bool withFile) {
    CheckTextForm(input);
    if (withFile) CheckFileForm(input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bool withFile = ChosenForFileCheck(bytes);
    FuzzInput input = SplitInput(bytes);
    CheckBothForms(input, withFile);

    // The same with a value longer than a read gives back (odd-length values only, to keep the
    // run fast): repeated to past the limit.
    if (input.value.size() % 2 == 1) {
        std::string longValue;
        while (longValue.size() <= marvkao::kMaxSettingValueBytes) longValue.append(input.value);
        input.value = longValue;
        CheckBothForms(input, withFile);
    }
    return 0;
}
