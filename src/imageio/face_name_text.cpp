#include "imageio/face_name_text.h"

#include <QByteArrayView>
#include <QStringDecoder>

namespace marvkao {
namespace {

// "CP949" would pick IBM's table in Qt with ICU, which fails on Microsoft's extended Hangul.
constexpr const char* kCp949DecoderName = "windows-949";

bool IsValidUtf8(std::string_view bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString ignored = decoder.decode(QByteArrayView(bytes.data(), bytes.size()));
    return !decoder.hasError();
}

QStringDecoder DecoderFor(NameEncoding encoding) {
    if (encoding == NameEncoding::Cp949) {
        QStringDecoder cp949(kCp949DecoderName);
        if (cp949.isValid()) return cp949;
        // Without a code page 949 table, UTF-8 keeps the ASCII part and marks every other byte.
    }
    return QStringDecoder(QStringDecoder::Utf8);
}

}  // namespace

NameEncoding DetectNameEncoding(const FaceList& faces) {
    for (const auto& face : faces) {
        if (!IsValidUtf8(face->m_strName)) return NameEncoding::Cp949;
    }
    return NameEncoding::Utf8;
}

bool Cp949DecodingAvailable() { return QStringDecoder(kCp949DecoderName).isValid(); }

QString DecodeFaceName(std::string_view nameBytes, NameEncoding encoding) {
    QStringDecoder decoder = DecoderFor(encoding);
    return decoder.decode(QByteArrayView(nameBytes.data(), nameBytes.size()));
}

}  // namespace marvkao
