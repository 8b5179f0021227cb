// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack/pack_writer.h"

#include <zip.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <memory>

#include "pack/record_hash.h"

namespace marvkao {
namespace {

using Bytes = std::vector<std::uint8_t>;

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

QJsonObject FaceObject(const PackFace& face) {
    QJsonObject object{
        {QStringLiteral("file"), Text(face.file)},
        {QStringLiteral("id"), face.id},
        {QStringLiteral("baseSha256"), Text(RecordSha256(face.base))},
        {QStringLiteral("newSha256"), Text(RecordSha256(face.next))},
    };
    if (!face.name.empty()) object.insert(QStringLiteral("name"), Text(face.name));
    return object;
}

Bytes Records(const FacePack& pack, bool base) {
    Bytes bytes;
    bytes.reserve(pack.faces.size() * kPlanarFaceBytes);
    for (const PackFace& face : pack.faces) {
        const PlanarFaceImage& record = base ? face.base : face.next;
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

struct SourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, SourceFree>;

bool AddEntry(zip_t* archive, std::string_view name, const Bytes& bytes, bool compress) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    if (source == nullptr) return false;
    const std::string entryName(name);
    const zip_int64_t index = zip_file_add(archive, entryName.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    const zip_int32_t method = compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
    return zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), method, 0) == 0;
}

// The bytes the archive was written into.
Result<Bytes, PackWriteError> SourceBytes(zip_source_t* source) {
    if (zip_source_open(source) != 0) return PackWriteError::ArchiveFailed;
    Bytes bytes;
    std::uint8_t chunk[65536];
    zip_int64_t got = 0;
    while ((got = zip_source_read(source, chunk, sizeof chunk)) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    zip_source_close(source);
    if (got < 0) return PackWriteError::ArchiveFailed;
    return bytes;
}

}  // namespace

std::vector<std::uint8_t> PackManifestJson(const FacePack& pack) {
    QJsonArray faces;
    for (const PackFace& face : pack.faces) faces.append(FaceObject(face));
    const QJsonObject manifest{
        {QStringLiteral("format"), Text(std::string(kPackFormatName))},
        {QStringLiteral("formatVersion"), kPackFormatVersion},
        {QStringLiteral("title"), Text(pack.info.title)},
        {QStringLiteral("author"), Text(pack.info.author)},
        {QStringLiteral("notes"), Text(pack.info.notes)},
        {QStringLiteral("created"), Text(pack.info.created)},
        {QStringLiteral("programVersion"), Text(pack.info.programVersion)},
        {QStringLiteral("nameEncoding"), Text(pack.info.nameEncoding)},
        {QStringLiteral("faces"), faces},
    };
    const QByteArray json = QJsonDocument(manifest).toJson(QJsonDocument::Indented);
    return Bytes(json.begin(), json.end());
}

Result<std::vector<std::uint8_t>, PackWriteError> WriteFacePack(
    const FacePack& pack, std::span<const std::uint8_t> previewPng) {
    const Bytes manifest = PackManifestJson(pack);
    const Bytes next = Records(pack, false);
    const Bytes base = Records(pack, true);
    const Bytes preview(previewPng.begin(), previewPng.end());

    zip_error_t error;
    zip_error_init(&error);
    Source target(zip_source_buffer_create(nullptr, 0, 0, &error));
    zip_error_fini(&error);
    if (!target) return PackWriteError::ArchiveFailed;
    zip_source_keep(target.get());  // the archive drops its reference on close; ours stays
    zip_error_init(&error);
    zip_t* archive = zip_open_from_source(target.get(), ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    if (archive == nullptr) return PackWriteError::ArchiveFailed;
    bool added = AddEntry(archive, kPackManifestEntry, manifest, true) &&
                 AddEntry(archive, kPackNewRecordsEntry, next, true) &&
                 AddEntry(archive, kPackBaseRecordsEntry, base, true);
    if (added && !preview.empty()) added = AddEntry(archive, kPackPreviewEntry, preview, false);
    if (!added) {
        zip_discard(archive);
        return PackWriteError::ArchiveFailed;
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return PackWriteError::ArchiveFailed;
    }
    return SourceBytes(target.get());
}

}  // namespace marvkao
