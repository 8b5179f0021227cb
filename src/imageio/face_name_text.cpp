// SPDX-License-Identifier: GPL-3.0-or-later
#include "imageio/face_name_text.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringEncoder>

namespace marvkao {
namespace {

// "CP949" would pick IBM's table in Qt with ICU, which fails on Microsoft's extended Hangul.
constexpr const char* kCp949DecoderName = "windows-949";

// Every name is decoded whole: an unfinished character at its end is an error, not something
// to wait for.
constexpr auto kWholeText = QStringConverter::Flag::Stateless;

bool IsValidUtf8(std::string_view bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, kWholeText);
    const QString ignored = decoder.decode(QByteArrayView(bytes.data(), bytes.size()));
    return !decoder.hasError();
}

// True when the last byte is the lead byte of a double-byte character whose second byte is
// missing: the names file is read in pieces of 79 bytes, which may cut a character in two.
bool EndsInLoneLeadByte(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const bool leadByte = byte >= 0x81 && byte <= 0xFE;
        if (leadByte && i + 1 == bytes.size()) return true;
        i += leadByte ? 2 : 1;
    }
    return false;
}

QString DecodeWith(QStringDecoder& decoder, std::string_view bytes) {
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

QString DecodeUtf8(std::string_view bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, kWholeText);
    return DecodeWith(decoder, bytes);
}

QString DecodeCp949(std::string_view bytes) {
    QStringDecoder decoder(kCp949DecoderName, kWholeText);
    // Without a code page 949 table, UTF-8 keeps the ASCII part and marks every other byte.
    if (!decoder.isValid()) return DecodeUtf8(bytes);
    // The decoder would drop a lone lead byte at the end without a trace; mark it instead.
    if (EndsInLoneLeadByte(bytes)) {
        return DecodeWith(decoder, bytes.substr(0, bytes.size() - 1)) + QChar::ReplacementCharacter;
    }
    return DecodeWith(decoder, bytes);
}

}  // namespace

NameEncoding DetectNameEncoding(const std::vector<std::string_view>& names) {
    for (const std::string_view name : names) {
        if (!IsValidUtf8(name)) return NameEncoding::Cp949;
    }
    return NameEncoding::Utf8;
}

Result<std::string, NamesEditError> EncodeFaceName(const QString& name) {
    for (const QChar c : name) {
        if (c.isSpace()) return NamesEditError::WhiteSpaceInName;
    }
    QStringEncoder encoder(kCp949DecoderName, kWholeText);
    if (!encoder.isValid()) return NamesEditError::NotEncodable;
    const QByteArray bytes = encoder.encode(name);
    // The encoder may put a substitute in for a character it cannot encode; only bytes that
    // decode back to the same text are the name.
    const std::string encoded(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (encoder.hasError() || DecodeCp949(encoded) != name) return NamesEditError::NotEncodable;
    return encoded;
}

bool Cp949DecodingAvailable() { return QStringDecoder(kCp949DecoderName).isValid(); }

QString DecodeFaceName(std::string_view nameBytes, NameEncoding encoding) {
    return encoding == NameEncoding::Cp949 ? DecodeCp949(nameBytes) : DecodeUtf8(nameBytes);
}

}  // namespace marvkao
