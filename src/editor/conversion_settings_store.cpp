// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/conversion_settings_store.h"

#include <charconv>
#include <string>

#include "settings/program_files.h"
#include "settings/settings_file.h"

namespace marvkao {
namespace {

// Keeps the conversion settings as six text values in one section of the settings file. Reading
// judges each value on its own, so one bad entry falls back without affecting the rest. Writing
// goes value by value and stops at the first that fails. Both directions have to use the same key
// names, and a stored match or dithering has to be a name its lookup knows.
constexpr std::string_view kSection = "CONVERT";

std::string Read(std::string_view key) {
    return ReadSetting(kSection, key, SettingsFilePath(), std::string());
}

// The whole text has to be one number: "50" gives 50, while "50%", "+5", " 5" and a number too
// large for int all give `fallback`.
int ReadNumber(std::string_view key, int low, int high, int fallback) {
    const std::string text = Read(key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return fallback;
    // Out of range is not clamped: a Strength of 150 gives the fallback, not 100.
    return value < low || value > high ? fallback : value;
}

}  // namespace

ConversionSettings ReadConversionSettings() {
    ConversionSettings settings;
    // An unknown or missing name leaves what the ConversionSettings constructor set.
    settings.match = ColourMatchNamed(Read("Match")).value_or(settings.match);
    settings.dithering = DitheringNamed(Read("Dither")).value_or(settings.dithering);
    settings.strength = ReadNumber("Strength", 0, 100, settings.strength);
    settings.adjustments.brightness = ReadNumber("Brightness", -100, 100, 0);
    settings.adjustments.contrast = ReadNumber("Contrast", -100, 100, 0);
    settings.adjustments.saturation = ReadNumber("Saturation", -100, 100, 0);
    return settings;
}

bool WriteConversionSettings(const ConversionSettings& settings) {
    const std::string path = SettingsFilePath();
    const auto write = [&path](std::string_view key, std::string_view value) {
        return WriteSetting(kSection, key, value, path);
    };
    return write("Match", ColourMatchName(settings.match)) &&
           write("Dither", DitheringName(settings.dithering)) &&
           write("Strength", std::to_string(settings.strength)) &&
           write("Brightness", std::to_string(settings.adjustments.brightness)) &&
           write("Contrast", std::to_string(settings.adjustments.contrast)) &&
           write("Saturation", std::to_string(settings.adjustments.saturation));
}

}  // namespace marvkao
