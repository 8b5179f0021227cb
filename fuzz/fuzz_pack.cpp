// SPDX-License-Identifier: GPL-3.0-or-later
// Face pack reader: ReadFacePack on any bytes. A pack it accepts lists at most kMaxPackFaces
// faces of the three face files, each once, with ids in range; written again and read back it
// gives the same faces.

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <utility>

#include "fuzz_check.h"
#include "pack/pack_reader.h"
#include "pack/pack_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto pack = marvkao::ReadFacePack(std::span(data, size));
    if (!pack) return 0;
    const auto& faces = pack.value().faces;
    MARVKAO_FUZZ_CHECK(faces.size() <= marvkao::kMaxPackFaces, "a pack holds few enough faces");
    std::set<std::pair<std::string, int>> seen;
    for (const marvkao::PackFace& face : faces) {
        MARVKAO_FUZZ_CHECK(marvkao::IsPackFaceFile(face.file), "a face names one of the files");
        MARVKAO_FUZZ_CHECK(face.id >= 1 && face.id <= marvkao::kMaxPackFaceId, "ids in range");
        MARVKAO_FUZZ_CHECK(seen.emplace(face.file, face.id).second, "each face listed once");
    }
    const auto written = marvkao::WriteFacePack(pack.value(), {});
    MARVKAO_FUZZ_CHECK(written.ok(), "an accepted pack can be written again");
    const auto again = marvkao::ReadFacePack(written.value());
    MARVKAO_FUZZ_CHECK(again.ok() && again.value().faces.size() == faces.size(),
                       "a written pack reads back");
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const marvkao::PackFace& face = again.value().faces[i];
        MARVKAO_FUZZ_CHECK(face.SameFace(faces[i]) && face.base == faces[i].base &&
                               face.next == faces[i].next && face.name == faces[i].name,
                           "the same faces come back");
    }
    return 0;
}
