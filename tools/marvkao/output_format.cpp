// SPDX-License-Identifier: GPL-3.0-or-later
#include "output_format.h"

#include <QString>
#include <cstdio>

namespace marvkao::cli {

// The match is exact and in lower case: "JSON" or an empty text gives no value, which leaves the
// refusal to the caller.
std::optional<OutputFormat> ParseOutputFormat(std::string_view text) {
    if (text == "text") return OutputFormat::Text;
    if (text == "tsv") return OutputFormat::Tsv;
    if (text == "json") return OutputFormat::Json;
    return std::nullopt;
}

OutputFormat FormatOf(const CommandLine& commandLine) {
    const auto format = commandLine.Value("format");
    // Text is the answer both for a missing option and for a value that ParseOutputFormat does not
    // know.
    return format ? ParseOutputFormat(*format).value_or(OutputFormat::Text) : OutputFormat::Text;
}

std::string TsvField(std::string_view text) {
    std::string field;
    for (const char c : text) {
        switch (c) {
            case '\\':
                // The backslash has to be escaped too, or a name holding a backslash and a "t"
                // would read the same as one holding a tab.
                field += "\\\\";
                break;
            case '\t':
                field += "\\t";
                break;
            case '\r':
                field += "\\r";
                break;
            case '\n':
                field += "\\n";
                break;
            default:
                field += c;
        }
    }
    return field;
}

std::string JsonString(std::string_view text) {
    // The round trip through QString is what replaces invalid bytes; the loop below then sees
    // valid UTF-8 only.
    const QByteArray utf8 =
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUtf8();
    std::string json = "\"";
    for (const char c : utf8) {
        // char may be signed: without the cast, the bytes of a Korean letter would be negative and
        // be escaped as control characters.
        const auto value = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (value < 0x20) {
            char escaped[7];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", value);
            json += escaped;
        } else {
            json += c;
        }
    }
    return json + "\"";
}

}  // namespace marvkao::cli
