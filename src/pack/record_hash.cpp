// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack/record_hash.h"

#include <openssl/evp.h>

namespace marvkao {

// OpenSSL's digest (which uses the processor's SHA instructions where it has them): a pack of
// a thousand faces hashes two thousand records when it is written and again when it is read.
std::string RecordSha256(const PlanarFaceImage& record) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(record.data(), record.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        return {};  // matches no hash a manifest can hold
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex(std::size_t{length} * 2, '0');
    for (unsigned int i = 0; i < length; ++i) {
        hex[2 * i] = kDigits[digest[i] >> 4];
        hex[2 * i + 1] = kDigits[digest[i] & 0x0F];
    }
    return hex;
}

}  // namespace marvkao
