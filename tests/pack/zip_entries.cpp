// SPDX-License-Identifier: GPL-3.0-or-later
#include "zip_entries.h"

#include <zip.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <memory>
#include <stdexcept>

#include "pack/pack_writer.h"

namespace marvkao::test {
namespace {

// Builds ZIP archives in memory and, from one good sample pack, a table of archives that each
// break a rule of the format. SamplePack fills faces by formula, PackManifestJson and Records turn
// them into entry bytes, and PackWith puts three entries into an archive through ZipOf.
// HostilePacks either swaps an entry before zipping or changes the finished archive's bytes. No
// state is kept between calls.
ZipBytes Manifest(const FacePack& pack) { return PackManifestJson(pack); }

// Joins one record per face in the order of pack.faces, with no separator or count. Only the
// position tells whose record it is: face i starts at i times the record size.
ZipBytes Records(const FacePack& pack, bool base) {
    ZipBytes bytes;
    for (const PackFace& face : pack.faces) {
        const auto& record = base ? face.base : face.next;
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

// The manifest with one field set to a JSON value given as text.
ZipBytes ManifestWith(const FacePack& pack, const char* field, const char* json) {
    const ZipBytes original = Manifest(pack);
    QJsonObject object =
        QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(original.data()),
                                           static_cast<qsizetype>(original.size())))
            .object();
    // A bare value such as 5 is wrapped first, since a JSON document is expected to be an object
    // or array: 5 becomes {"v":5} and is read back under v. Text that does not parse would give an
    // undefined value, and inserting that removes the field.
    const QByteArray wrapped = QByteArray("{\"v\":") + json + "}";
    object.insert(QLatin1String(field), QJsonDocument::fromJson(wrapped).object().value("v"));
    const QByteArray text = QJsonDocument(object).toJson();
    return ZipBytes(text.begin(), text.end());
}

// Fixes the entry order, with manifest.json first. Both record arguments have the same type, so a
// swap would compile: new comes before base.
ZipBytes PackWith(const FacePack& /*pack*/, ZipBytes manifest, ZipBytes next, ZipBytes base) {
    return ZipOf({{"manifest.json", std::move(manifest)},
                  {"new.bin", std::move(next)},
                  {"base.bin", std::move(base)}});
}

}  // namespace

ZipBytes BytesOf(const std::string& text) { return ZipBytes(text.begin(), text.end()); }

ZipBytes ZipOf(const std::vector<std::pair<std::string, ZipBytes>>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    // zip_close gives up the archive's reference to the target. This extra one keeps the buffer
    // alive so that it can be read back afterwards.
    zip_source_keep(target);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (archive == nullptr) throw std::runtime_error("zip_open_from_source");
    for (const auto& [name, bytes] : entries) {
        // The last argument 0 leaves the bytes with the caller. libzip reads them in zip_close, so
        // entries must outlive that call.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    }
    // Compressing and writing happen here; before this succeeds the target holds no archive.
    if (zip_close(archive) != 0) throw std::runtime_error("zip_close");
    zip_source_open(target);
    ZipBytes bytes;
    std::uint8_t chunk[65536];
    zip_int64_t got = 0;
    while ((got = zip_source_read(target, chunk, sizeof chunk)) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    zip_source_close(target);
    zip_source_free(target);
    return bytes;
}

FacePack SamplePack(int count) {
    FacePack pack;
    pack.info.title = "sample";
    for (int i = 0; i < count; ++i) {
        PackFace face{"KAODATA.MV", 2 * i + 1, "", {}, {}};
        for (std::size_t b = 0; b < kPlanarFaceBytes; ++b) {
            // The two records differ at every byte: next minus base is 6 * b + 1, which is odd and
            // so never a multiple of 256.
            face.base[b] = static_cast<std::uint8_t>(b * 7 + static_cast<std::size_t>(i));
            face.next[b] = static_cast<std::uint8_t>(b * 13 + static_cast<std::size_t>(i) + 1);
        }
        pack.faces.push_back(face);
    }
    return pack;
}

std::vector<HostilePack> HostilePacks() {
    const FacePack pack = SamplePack(2);
    const ZipBytes good = PackWith(pack, Manifest(pack), Records(pack, false), Records(pack, true));
    ZipBytes longer = Records(pack, false);
    longer.push_back(0);
    ZipBytes flipped = Records(pack, true);
    // Byte 5 of the second record, so the first face still matches its hash and the refusal must
    // name id 3.
    flipped[kPlanarFaceBytes + 5] ^= 1;
    // Deflated zeros: a few kilobytes that unpack to 16 MB (the reader stops after two records).
    const ZipBytes bomb(std::size_t{16} << 20, 0);
    // XOR with 0xFF changes the byte whatever it was, so the stored CRC no longer fits. The entry
    // hit is manifest.json, which PackWith puts first.
    ZipBytes crcBroken = good;
    // The first entry's stored CRC (local header offset 14).
    crcBroken[14] ^= 0xFF;
    // The third member is a piece of the refusal text, so a pack turned away for another reason
    // does not pass as its case. Half an archive lacks the central directory, which ZIP keeps at
    // the end. The short new.bin holds one record where two are due.
    return {
        {"not a ZIP", BytesOf("this is plain text, not an archive"), "not a ZIP archive"},
        {"empty file", {}, "not a ZIP archive"},
        {"cut short", ZipBytes(good.begin(), good.begin() + good.size() / 2), "not a ZIP archive"},
        {"no manifest", ZipOf({{"new.bin", Records(pack, false)}}), "no entry manifest.json"},
        {"manifest not JSON",
         PackWith(pack, BytesOf("{ not json"), Records(pack, false), Records(pack, true)),
         "not a JSON object"},
        {"manifest a JSON array",
         PackWith(pack, BytesOf("[1,2]"), Records(pack, false), Records(pack, true)),
         "not a JSON object"},
        {"not our format",
         PackWith(pack, ManifestWith(pack, "format", "\"other\""), Records(pack, false),
                  Records(pack, true)),
         "not the manifest of a face pack"},
        {"newer version",
         PackWith(pack, ManifestWith(pack, "formatVersion", "2"), Records(pack, false),
                  Records(pack, true)),
         "format version 2"},
        {"faces not a list",
         PackWith(pack, ManifestWith(pack, "faces", "{}"), Records(pack, false),
                  Records(pack, true)),
         "the field faces"},
        {"title a number",
         PackWith(pack, ManifestWith(pack, "title", "5"), Records(pack, false),
                  Records(pack, true)),
         "the field title"},
        {"face file unknown",
         PackWith(pack,
                  ManifestWith(pack, "faces",
                               "[{\"file\":\"../../etc/passwd\",\"id\":1,\"baseSha256\":\"\","
                               "\"newSha256\":\"\"}]"),
                  Records(pack, false), Records(pack, true)),
         "faces[0].file"},
        {"new records short",
         PackWith(pack, Manifest(pack), ZipBytes(kPlanarFaceBytes, 1), Records(pack, true)),
         "new.bin does not hold"},
        {"new records long", PackWith(pack, Manifest(pack), longer, Records(pack, true)),
         "new.bin does not hold"},
        {"base records missing",
         ZipOf({{"manifest.json", Manifest(pack)}, {"new.bin", Records(pack, false)}}),
         "no entry base.bin"},
        {"hash does not match", PackWith(pack, Manifest(pack), Records(pack, false), flipped),
         "face KAODATA.MV 3 does not match its SHA-256"},
        {"record entry a zip bomb", PackWith(pack, Manifest(pack), bomb, Records(pack, true)),
         "new.bin does not hold"},
        {"manifest a zip bomb",
         PackWith(pack, ZipBytes(kMaxPackManifestBytes + 4096, ' '), Records(pack, false),
                  Records(pack, true)),
         "manifest.json is larger"},
        {"entry checksum broken", crcBroken, "damaged"},
    };
}

}  // namespace marvkao::test
