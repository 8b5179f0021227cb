// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack/record_hash.h"

#include <QCryptographicHash>

namespace marvkao {

std::string RecordSha256(const PlanarFaceImage& record) {
    const QByteArray digest = QCryptographicHash::hash(
        QByteArrayView(record.data(), static_cast<qsizetype>(record.size())),
        QCryptographicHash::Sha256);
    return digest.toHex().toStdString();
}

}  // namespace marvkao
