// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack/record_hash.h"

#include <openssl/evp.h>

#include <memory>

namespace marvkao {
namespace {

struct DigestFree {
    void operator()(EVP_MD* digest) const { EVP_MD_free(digest); }
};
struct ContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

// SHA-256 looked up once: a lookup per record (as EVP_Digest does) costs more than hashing it.
const EVP_MD* Sha256() {
    static const std::unique_ptr<EVP_MD, DigestFree> digest(
        EVP_MD_fetch(nullptr, "SHA256", nullptr));
    return digest.get();
}

}  // namespace

// OpenSSL's digest (which uses the processor's SHA instructions where it has them): a pack of
// a thousand faces hashes two thousand records when it is written and again when it is read.
// One context per thread, made once and used for every record.
std::string RecordSha256(const PlanarFaceImage& record) {
    thread_local const std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (Sha256() == nullptr || context == nullptr ||
        EVP_DigestInit_ex2(context.get(), Sha256(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), record.data(), record.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest, &length) != 1) {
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
