/*
 * Turns the raw bytes of face names into text for display. One encoding is detected for a whole
 * list and then passed to the decoding of each name, so a single name that is not UTF-8 switches
 * the whole list to code page 949. Without a decoder for that code page, names are read as UTF-8
 * whichever encoding is given.
 */
#include "ui/face_name_text.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <algorithm>

namespace {

// "CP949" would select IBM's table, which fails on Microsoft's extended Hangul.
constexpr const char* kCodePage949Names[] = {"windows-949", "ms949"};

const char* CodePage949DecoderName() {
    static const char* const name = []() -> const char* {
        for (const char* candidate : kCodePage949Names) {
            if (QStringDecoder(candidate).isValid()) return candidate;
        }
        return nullptr;
    }();
    return name;
}

bool IsValidUtf8(std::string_view bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder converts only when its result is assigned to a string, so hasError() means
    // nothing before this.
    const QString ignored =
        decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return !decoder.hasError();
}

}  // namespace

bool CodePage949DecoderAvailable() { return CodePage949DecoderName() != nullptr; }

NamesEncoding DetectNamesEncoding(const std::vector<marvkao::FaceNameEntry>& entries) {
    // An empty list counts as UTF-8.
    const bool allUtf8 = std::all_of(entries.begin(), entries.end(),
                                     [](const auto& entry) { return IsValidUtf8(entry.name); });
    return allUtf8 ? NamesEncoding::Utf8 : NamesEncoding::CodePage949;
}

QString DecodeFaceName(std::string_view nameBytes, NamesEncoding encoding) {
    const QByteArrayView bytes(nameBytes.data(), static_cast<qsizetype>(nameBytes.size()));
    const char* codePageName = CodePage949DecoderName();
    if (encoding == NamesEncoding::Utf8 || codePageName == nullptr) {
        return QString::fromUtf8(bytes);
    }
    QStringDecoder decoder(codePageName, QStringDecoder::Flag::Stateless);
    return decoder(bytes);
}
