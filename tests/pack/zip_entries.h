// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// ZIP archives of any entries, and hostile variants of a good pack, for the tests of the pack
// reader and of the pack commands.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "pack/face_pack.h"

namespace marvkao::test {

using ZipBytes = std::vector<std::uint8_t>;

// An archive (deflated entries) of `entries`, in the order given.
ZipBytes ZipOf(const std::vector<std::pair<std::string, ZipBytes>>& entries);

ZipBytes BytesOf(const std::string& text);

// A pack of `count` faces of KAODATA.MV (ids 1, 3, 5, ...) with varied records.
FacePack SamplePack(int count);

// One hostile pack: what it is called and its bytes.
struct HostilePack {
    std::string name;
    ZipBytes bytes;
    std::string expected;  // a piece of the refusal the command-line tool prints
};

// Every kind of broken pack the reader must refuse, built from SamplePack(2).
std::vector<HostilePack> HostilePacks();

}  // namespace marvkao::test
