// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack/pack_writer.h"

#include <zip.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstring>
#include <memory>

#include "pack/record_hash.h"
#include "pack/zip_file_target.h"
#include "pack/zip_memory_target.h"

namespace marvkao {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Turns a face pack into a ZIP archive: the manifest is built first, then WriteArchive adds it,
// the new records, the base records and any preview to an archive that goes to a memory or file
// target. Adding an entry only registers its source; libzip reads the bytes during zip_close, so
// the manifest, preview, pack and both RecordEntry objects must live until then. The manifest and
// the record entries follow the same order of pack.faces, and that order alone ties a record to
// its face.
QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

QJsonObject FaceObject(const PackFace& face) {
    QJsonObject object{
        {QStringLiteral("file"), Text(face.file)},
        {QStringLiteral("id"), face.id},
        {QStringLiteral("baseSha256"), Text(RecordSha256(face.base))},
        {QStringLiteral("newSha256"), Text(RecordSha256(face.next))},
    };
    // A nameless face gets no key at all rather than an empty string.
    if (!face.name.empty()) object.insert(QStringLiteral("name"), Text(face.name));
    return object;
}

// The records of one kind (base or new) of every face, served to the archive a piece at a time
// straight from the pack: no copy of them is made.
class RecordEntry {
public:
    // Only a reference is kept: the pack must outlive this object, and its faces must not change
    // until the archive is closed.
    RecordEntry(const FacePack& pack, bool base) : m_pack(pack), m_base(base) {
        zip_error_init(&m_error);
    }
    ~RecordEntry() { zip_error_fini(&m_error); }
    RecordEntry(const RecordEntry&) = delete;
    RecordEntry& operator=(const RecordEntry&) = delete;

    std::uint64_t Size() const { return m_pack.faces.size() * std::uint64_t{kPlanarFaceBytes}; }

    // libzip takes a plain function and a pointer; the pointer given to zip_source_function comes
    // back here as `self`.
    static zip_int64_t Callback(void* self, void* data, zip_uint64_t length,
                                zip_source_cmd_t command) {
        return static_cast<RecordEntry*>(self)->Serve(data, length, command);
    }

    // Whether deflating the records pays: a trial on the first few (random or already packed
    // data does not shrink, and deflating it would only cost time).
    bool WorthCompressing() const {
        constexpr std::size_t kTrialFaces = 32;
        QByteArray sample;
        for (std::size_t i = 0; i < m_pack.faces.size() && i < kTrialFaces; ++i) {
            const PlanarFaceImage& record = Record(i);
            sample.append(reinterpret_cast<const char*>(record.data()), kPlanarFaceBytes);
        }
        // qCompress adds a 4-byte length; a saving of an eighth is worth the time.
        return qCompress(sample, 1).size() - 4 < sample.size() - sample.size() / 8;
    }

private:
    const PlanarFaceImage& Record(std::size_t face) const {
        return m_base ? m_pack.faces[face].base : m_pack.faces[face].next;
    }

    zip_int64_t Serve(void* data, zip_uint64_t length, zip_source_cmd_t command) {
        switch (command) {
            case ZIP_SOURCE_OPEN:
                // Each opening starts again at the first record, so the source can be read more
                // than once.
                m_offset = 0;
                return 0;
            case ZIP_SOURCE_READ:
                return Read(static_cast<std::uint8_t*>(data), length);
            case ZIP_SOURCE_CLOSE:
            // Nothing is released here: the object belongs to WriteArchive, not to libzip.
            case ZIP_SOURCE_FREE:
                return 0;
            case ZIP_SOURCE_STAT: {
                auto* stat = static_cast<zip_stat_t*>(data);
                // Init clears the structure, so the size is the one field marked as known; libzip
                // expects the structure's size back on success.
                zip_stat_init(stat);
                stat->size = Size();
                stat->valid |= ZIP_STAT_SIZE;
                return sizeof(zip_stat_t);
            }
            case ZIP_SOURCE_ERROR:
                return zip_error_to_data(&m_error, data, length);
            // Readable covers open, read, close, stat, error and free. Seeking is not offered, so
            // libzip reads from front to back.
            case ZIP_SOURCE_SUPPORTS:
                return ZIP_SOURCE_SUPPORTS_READABLE;
            default:
                zip_error_set(&m_error, ZIP_ER_OPNOTSUPP, 0);
                return -1;
        }
    }

    zip_int64_t Read(std::uint8_t* out, zip_uint64_t length) {
        // At the end nothing is left, so 0 is returned, which libzip takes as the end of the data.
        const std::uint64_t wanted = std::min<std::uint64_t>(length, Size() - m_offset);
        std::uint64_t done = 0;
        while (done < wanted) {
            const std::size_t face = static_cast<std::size_t>(m_offset / kPlanarFaceBytes);
            const std::size_t within = static_cast<std::size_t>(m_offset % kPlanarFaceBytes);
            // A piece stops at the end of its record, since records of one kind do not lie side by
            // side in the pack. A read of 30 bytes starting 10 before the end of face 0 copies 10
            // from face 0, then 20 from the start of face 1.
            const std::size_t piece = static_cast<std::size_t>(
                std::min<std::uint64_t>(kPlanarFaceBytes - within, wanted - done));
            std::memcpy(out + done, Record(face).data() + within, piece);
            done += piece;
            m_offset += piece;
        }
        return static_cast<zip_int64_t>(done);
    }

    const FacePack& m_pack;
    bool m_base;
    std::uint64_t m_offset = 0;
    zip_error_t m_error;
};

struct SourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, SourceFree>;

// Deflate's fastest level: face records and the manifest are mostly repeats, which it finds
// about as well as the slower levels, in a fraction of the time (libzip's default is level 9).
constexpr zip_uint32_t kDeflateLevel = 1;

bool SetCompression(zip_t* archive, zip_int64_t index, bool compress) {
    if (index < 0) return false;
    const zip_int32_t method = compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
    return zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), method,
                                    compress ? kDeflateLevel : 0) == 0;
}

bool AddSource(zip_t* archive, std::string_view name, zip_source_t* source, bool compress) {
    if (source == nullptr) return false;
    // A string_view need not end in a zero byte, which libzip's C string must.
    const std::string entryName(name);
    const zip_int64_t index = zip_file_add(archive, entryName.c_str(), source, ZIP_FL_ENC_UTF_8);
    // The archive owns the source only once the add succeeds; until then it is still ours to free.
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    return SetCompression(archive, index, compress);
}

// `bytes` must outlive the archive's close: the entry is read from them then.
bool AddEntry(zip_t* archive, std::string_view name, std::span<const std::uint8_t> bytes,
              bool compress) {
    // The final 0 tells libzip not to free the buffer, which stays the caller's.
    return AddSource(archive, name, zip_source_buffer(archive, bytes.data(), bytes.size(), 0),
                     compress);
}

bool AddRecords(zip_t* archive, std::string_view name, RecordEntry& records) {
    return AddSource(archive, name, zip_source_function(archive, RecordEntry::Callback, &records),
                     records.WorthCompressing());
}

}  // namespace

std::vector<std::uint8_t> PackManifestJson(const FacePack& pack) {
    QJsonArray faces;
    for (const PackFace& face : pack.faces) faces.append(FaceObject(face));
    // QJsonObject sorts its keys, so the order here does not show in the text; the order inside
    // the faces array does.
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

namespace {

// The archive of `pack` written through `target`; false when it could not be.
bool WriteArchive(const FacePack& pack, const Bytes& manifest,
                  std::span<const std::uint8_t> previewPng, ZipWriteTarget& target) {
    // Declared before the archive is opened so that they are still there when zip_close, or
    // zip_discard, calls back into them.
    RecordEntry next(pack, false);
    RecordEntry base(pack, true);
    zip_error_t error;
    zip_error_init(&error);
    Source source(target.MakeSource(&error));
    zip_error_fini(&error);
    if (!source) return false;
    zip_source_keep(source.get());  // the archive drops its reference on close; ours stays
    zip_error_init(&error);
    zip_t* archive = zip_open_from_source(source.get(), ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    if (archive == nullptr) return false;
    // The chain stops at the first entry that cannot be added, and the archive is then discarded
    // without being closed.
    bool added = AddEntry(archive, kPackManifestEntry, manifest, true) &&
                 AddRecords(archive, kPackNewRecordsEntry, next) &&
                 AddRecords(archive, kPackBaseRecordsEntry, base);
    // PNG data is already deflated, so it is stored as it is; an empty preview makes no entry.
    if (added && !previewPng.empty()) {
        added = AddEntry(archive, kPackPreviewEntry, previewPng, false);
    }
    // A successful zip_close frees the archive, but a failed one leaves it allocated, so both
    // kinds of failure end in zip_discard.
    if (!added || zip_close(archive) != 0) {
        zip_discard(archive);
        return false;
    }
    return true;
}

}  // namespace

Result<std::vector<std::uint8_t>, PackWriteError> WriteFacePack(
    const FacePack& pack, std::span<const std::uint8_t> previewPng) {
    const Bytes manifest = PackManifestJson(pack);
    // Room for every entry as it is (a deflated one only takes less).
    ZipMemoryTarget target(manifest.size() + 2 * pack.faces.size() * kPlanarFaceBytes +
                           previewPng.size() + 4096);
    if (!WriteArchive(pack, manifest, previewPng, target)) return PackWriteError::ArchiveFailed;
    return target.Take();
}

Status<PackFileWriteError> WriteFacePackFile(const FacePack& pack,
                                             std::span<const std::uint8_t> previewPng,
                                             const std::string& path) {
    const Bytes manifest = PackManifestJson(pack);
    ZipFileTarget target(path);
    if (WriteArchive(pack, manifest, previewPng, target)) return {};
    // The optional tells the two failures apart, not the number: a file failure without a system
    // reason gives {false, 0}, an archive failure {true, 0}.
    const std::optional<int> fileFailure = target.FileFailure();
    if (!fileFailure) return PackFileWriteError{true, 0};
    return PackFileWriteError{false, *fileFailure};
}

}  // namespace marvkao
