// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack/pack_reader.h"

#include <zip.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "pack/record_hash.h"

namespace marvkao {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads a pack from memory in a fixed order: open the archive, parse the manifest and check its
// format and version, read the texts and the list of faces, then fill the new and base records
// from their two entries and compare them with the listed hashes. The number of listed faces sets
// the exact size of the record entries, so the list has to come first. The first failure ends the
// read with a PackError, and no partly filled pack is returned.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

// Closes the entry on each way out of ReadEntry, while the archive is still open.
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

Result<Archive, PackError> OpenArchive(std::span<const std::uint8_t> bytes) {
    // libzip opens an empty buffer as an archive without entries.
    if (bytes.empty()) return PackError{PackProblem::NotZip, {}};
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the bytes with the caller: libzip neither copies nor frees them, so they have
    // to outlive the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_error_fini(&error);
    if (source == nullptr) return PackError{PackProblem::NotZip, {}};
    zip_error_init(&error);
    // ZIP_CHECKCONS makes libzip compare the archive's directory with its local headers and refuse
    // a mismatch, which is reported as Damaged below.
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    const int code = zip_error_code_zip(&error);
    zip_error_fini(&error);
    if (archive == nullptr) {
        // A failed open leaves the source with the caller; a successful one hands it to the
        // archive, which then frees it.
        zip_source_free(source);
        return PackError{code == ZIP_ER_NOZIP ? PackProblem::NotZip : PackProblem::Damaged, {}};
    }
    return Archive(archive);
}

// The entry's bytes, read up to `limit`: one byte more and the entry is refused.
Result<Bytes, PackError> ReadEntry(zip_t* archive, std::string_view name, std::size_t limit) {
    const std::string entryName(name);
    // ZIP_FL_ENC_RAW compares the name with the stored bytes, without converting their encoding.
    const zip_int64_t index = zip_name_locate(archive, entryName.c_str(), ZIP_FL_ENC_RAW);
    if (index < 0) return PackError{PackProblem::MissingEntry, entryName};
    Entry entry(zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0));
    if (!entry) return PackError{PackProblem::Damaged, entryName};
    Bytes bytes;
    std::uint8_t chunk[65536];
    for (;;) {
        // Asks for at most one byte past the limit. With a limit of 100 and 100 bytes read, room
        // is 1: a further byte proves the entry too large, a 0 ends it. Memory thus stays bounded
        // whatever size the archive states.
        const std::size_t room = limit + 1 - bytes.size();
        const zip_int64_t got =
            zip_fread(entry.get(), chunk, static_cast<zip_uint64_t>(std::min(room, sizeof chunk)));
        if (got < 0) return PackError{PackProblem::Damaged, entryName};
        if (got == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (bytes.size() > limit) return PackError{PackProblem::EntryTooLarge, entryName};
    }
    return bytes;
}

Result<QJsonObject, PackError> ParseManifest(const Bytes& bytes) {
    QJsonParseError error{};
    // fromRawData only borrows the bytes, which is enough because they are needed just for the
    // parse. A manifest whose top level is an array is refused like broken JSON.
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                                        static_cast<qsizetype>(bytes.size())),
                                &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return PackError{PackProblem::ManifestNotJson, {}};
    }
    return document.object();
}

// A whole number within [low, high], or nothing.
std::optional<int> WholeNumber(const QJsonValue& value, int low, int high) {
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    // The negated range test makes NaN fail too, and it comes before the cast, which is undefined
    // for a double outside int's range. 3.0 passes, 3.5 does not.
    if (!(number >= low && number <= high) || std::floor(number) != number) return std::nullopt;
    return static_cast<int>(number);
}

// An optional text field: missing is empty text, anything but a string is refused.
Status<PackError> ReadText(const QJsonObject& object, const char* field, std::string& text) {
    const QJsonValue value = object.value(QLatin1String(field));
    if (value.isUndefined()) return {};
    if (!value.isString()) return PackError{PackProblem::BadManifest, field};
    text = value.toString().toStdString();
    return {};
}

Status<PackError> CheckFormat(const QJsonObject& manifest) {
    // A format that is missing or no string reads as empty text and so fails here as well.
    if (manifest.value(QLatin1String("format")).toString().toStdString() != kPackFormatName) {
        return PackError{PackProblem::NotOurFormat, {}};
    }
    const QJsonValue version = manifest.value(QLatin1String("formatVersion"));
    // The wide range lets a later version through as a number: 2 becomes NewerVersion, while 0,
    // 1.5 or a missing field is NotOurFormat.
    const auto number = WholeNumber(version, 1, 1 << 30);
    if (!number) return PackError{PackProblem::NotOurFormat, {}};
    if (*number > kPackFormatVersion) {
        return PackError{PackProblem::NewerVersion, std::to_string(*number)};
    }
    return {};
}

Status<PackError> ReadInfo(const QJsonObject& manifest, PackInfo& info) {
    // Pairs each field with the place its text goes. A field refused halfway leaves the earlier
    // ones filled, and ReadFacePack then drops the pack.
    const std::pair<const char*, std::string*> fields[] = {
        {"title", &info.title},
        {"author", &info.author},
        {"notes", &info.notes},
        {"created", &info.created},
        {"programVersion", &info.programVersion},
        {"nameEncoding", &info.nameEncoding},
    };
    for (const auto& [field, text] : fields) {
        if (auto read = ReadText(manifest, field, *text); !read) return read;
    }
    return {};
}

// Lower case only, because ReadRecords compares the hashes as plain text: a hash written with A to
// F is refused here as a bad manifest.
bool IsSha256Text(const QString& text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
           });
}

// The hashes stay beside the face only until ReadRecords has compared them; FacePack does not
// carry them.
struct ListedFace {
    PackFace face;
    std::string baseHash;
    std::string newHash;
};

Result<ListedFace, PackError> ReadFaceEntry(const QJsonValue& value, std::size_t index) {
    // Errors name the exact place, such as faces[3].id for the fourth face.
    const std::string where = "faces[" + std::to_string(index) + "]";
    if (!value.isObject()) return PackError{PackProblem::BadManifest, where};
    const QJsonObject object = value.toObject();
    ListedFace listed;
    // A value that is missing or no string gives empty text, which IsPackFaceFile refuses.
    listed.face.file = object.value(QLatin1String("file")).toString().toStdString();
    if (!IsPackFaceFile(listed.face.file)) {
        return PackError{PackProblem::BadManifest, where + ".file"};
    }
    const auto id = WholeNumber(object.value(QLatin1String("id")), 1, kMaxPackFaceId);
    if (!id) return PackError{PackProblem::BadManifest, where + ".id"};
    listed.face.id = *id;
    if (auto name = ReadText(object, "name", listed.face.name); !name) {
        return PackError{PackProblem::BadManifest, where + ".name"};
    }
    const QString baseHash = object.value(QLatin1String("baseSha256")).toString();
    const QString newHash = object.value(QLatin1String("newSha256")).toString();
    if (!IsSha256Text(baseHash)) return PackError{PackProblem::BadManifest, where + ".baseSha256"};
    if (!IsSha256Text(newHash)) return PackError{PackProblem::BadManifest, where + ".newSha256"};
    listed.baseHash = baseHash.toStdString();
    listed.newHash = newHash.toStdString();
    return listed;
}

Result<std::vector<ListedFace>, PackError> ReadFaceList(const QJsonObject& manifest) {
    const QJsonValue faces = manifest.value(QLatin1String("faces"));
    if (!faces.isArray()) return PackError{PackProblem::BadManifest, "faces"};
    const QJsonArray array = faces.toArray();
    // Checked before the reserve below, so that a manifest cannot ask for more room than
    // kMaxPackFaces entries.
    if (static_cast<std::size_t>(array.size()) > kMaxPackFaces) {
        return PackError{PackProblem::TooManyFaces, {}};
    }
    std::vector<ListedFace> listed;
    listed.reserve(static_cast<std::size_t>(array.size()));
    // File and id together identify a face: id 5 may be listed for both KAODATA.MV and KAOEX.MV.
    std::set<std::pair<std::string, int>> seen;
    for (qsizetype i = 0; i < array.size(); ++i) {
        auto face = ReadFaceEntry(array.at(i), static_cast<std::size_t>(i));
        if (!face) return face.error();
        const std::string place =
            face.value().face.file + " " + std::to_string(face.value().face.id);
        if (!seen.emplace(face.value().face.file, face.value().face.id).second) {
            return PackError{PackProblem::DuplicateFace, place};
        }
        listed.push_back(std::move(face).value());
    }
    return listed;
}

// Reads one record entry (all records in the manifest's order) into the faces, checking each
// record against its hash.
Status<PackError> ReadRecords(zip_t* archive, std::string_view entryName,
                              std::vector<ListedFace>& faces, bool base) {
    // An empty list makes this 0, and the entry must then exist and be empty.
    const std::size_t expected = faces.size() * kPlanarFaceBytes;
    auto bytes = ReadEntry(archive, entryName, expected);
    if (!bytes) {
        // For records, too long is as wrong as too short, so both come back as WrongRecordSize.
        if (bytes.error().what == PackProblem::EntryTooLarge) {
            return PackError{PackProblem::WrongRecordSize, std::string(entryName)};
        }
        return bytes.error();
    }
    if (bytes.value().size() != expected) {
        return PackError{PackProblem::WrongRecordSize, std::string(entryName)};
    }
    for (std::size_t i = 0; i < faces.size(); ++i) {
        PlanarFaceImage& record = base ? faces[i].face.base : faces[i].face.next;
        // Record i starts at i * kPlanarFaceBytes, so the faces must keep the manifest's order
        // until both entries are read.
        std::copy_n(bytes.value().begin() + static_cast<std::ptrdiff_t>(i * kPlanarFaceBytes),
                    kPlanarFaceBytes, record.begin());
        if (RecordSha256(record) != (base ? faces[i].baseHash : faces[i].newHash)) {
            return PackError{PackProblem::HashMismatch,
                             faces[i].face.file + " " + std::to_string(faces[i].face.id)};
        }
    }
    return {};
}

}  // namespace

Result<FacePack, PackError> ReadFacePack(std::span<const std::uint8_t> bytes) {
    auto archive = OpenArchive(bytes);
    if (!archive) return archive.error();
    zip_t* zip = archive.value().get();
    const auto manifestBytes = ReadEntry(zip, kPackManifestEntry, kMaxPackManifestBytes);
    if (!manifestBytes) return manifestBytes.error();
    const auto manifest = ParseManifest(manifestBytes.value());
    if (!manifest) return manifest.error();
    if (auto format = CheckFormat(manifest.value()); !format) return format.error();

    FacePack pack;
    if (auto info = ReadInfo(manifest.value(), pack.info); !info) return info.error();
    auto listed = ReadFaceList(manifest.value());
    if (!listed) return listed.error();
    if (auto read = ReadRecords(zip, kPackNewRecordsEntry, listed.value(), false); !read) {
        return read.error();
    }
    if (auto read = ReadRecords(zip, kPackBaseRecordsEntry, listed.value(), true); !read) {
        return read.error();
    }
    pack.faces.reserve(listed.value().size());
    // The faces stay in the manifest's order; nothing here sorts them.
    for (ListedFace& face : listed.value()) pack.faces.push_back(std::move(face.face));
    return pack;
}

}  // namespace marvkao
