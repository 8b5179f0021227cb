#include "imageio/save_file.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSaveFile>

namespace marvkao {

Status<QString> WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

Status<QString> WriteImageAtomically(const QString& path, const QImage& image,
                                     const QByteArray& format) {
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image)) return writer.errorString();
    return WriteFileAtomically(path, encoded);
}

}  // namespace marvkao
