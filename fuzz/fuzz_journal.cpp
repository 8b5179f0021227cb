// SPDX-License-Identifier: GPL-3.0-or-later
// Draft journal: DecodeDraftJournal on any bytes, then again on the same bytes with the checksum
// made to match, so the checks behind the checksum are reached; fed in two pieces, the decoder
// answers the same. Whatever is accepted encodes
// back to exactly the bytes it was read from (nothing is skipped or guessed), every path is
// 1 ... kMaxJournalPathBytes bytes without NUL and every id at least 1.

#include <cstdint>
#include <string>
#include <string_view>

#include "facedata/draft_journal.h"
#include "fuzz_check.h"

namespace {

void CheckDecoded(std::string_view bytes) {
    const auto entries = marvkao::DecodeDraftJournal(bytes);
    // Read as a file is, in pieces split where the bytes say: the same answer.
    marvkao::DraftJournalDecoder decoder;
    const std::size_t split =
        bytes.empty() ? 0 : static_cast<std::uint8_t>(bytes[0]) % bytes.size();
    decoder.Feed(bytes.substr(0, split));
    decoder.Feed(bytes.substr(split));
    const auto inPieces = decoder.Finish();
    MARVKAO_FUZZ_CHECK(inPieces.ok() == entries.ok(), "read in pieces, accepted the same");
    MARVKAO_FUZZ_CHECK(
        entries.ok() ? inPieces.value() == entries.value() : inPieces.error() == entries.error(),
        "read in pieces, the same entries or the same refusal");
    if (!entries) return;
    for (const marvkao::JournalEntry& entry : entries.value()) {
        MARVKAO_FUZZ_CHECK(!entry.facePath.empty(), "a path is not empty");
        MARVKAO_FUZZ_CHECK(entry.facePath.size() <= marvkao::kMaxJournalPathBytes,
                           "a path is not longer than allowed");
        MARVKAO_FUZZ_CHECK(entry.facePath.find('\0') == std::string::npos, "a path has no NUL");
        MARVKAO_FUZZ_CHECK(entry.id >= 1, "an id is at least 1");
    }
    MARVKAO_FUZZ_CHECK(marvkao::EncodeDraftJournal(entries.value()) == bytes,
                       "an accepted journal is exactly what its entries encode to");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckDecoded(bytes);
    if (size < 4) return 0;
    std::string sealed(bytes);
    const std::uint32_t checksum =
        marvkao::JournalChecksum(std::string_view(sealed).substr(0, size - 4));
    for (int i = 0; i < 4; ++i) sealed[size - 4 + i] = static_cast<char>(checksum >> (8 * i));
    CheckDecoded(sealed);
    return 0;
}
