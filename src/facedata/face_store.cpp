#include "facedata/face_store.h"

#include <cstring>
#include <limits>

#include "common/platform.h"
#include "facedata/face_codec.h"

namespace marvkao {

namespace {

// Records read from the file per read call.
constexpr std::size_t kRecordsPerRead = 512;

std::unique_ptr<FaceRecord> MakeRecord(std::int32_t id, const std::uint8_t* bytes) {
    auto record = std::make_unique<FaceRecord>();
    record->m_nId = id;
    std::memcpy(record->m_planarImage.data(), bytes, kPlanarFaceBytes);
    DecodePlanarFace(record->m_planarImage, record->m_indexedImage);
    return record;
}

// Appends the `count` whole records at `bytes`, ids continuing after the list's last one.
void AppendRecords(FaceList& faces, const std::uint8_t* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const auto id = static_cast<std::int32_t>(faces.size() + 1);
        faces.push_back(MakeRecord(id, bytes + i * kPlanarFaceBytes));
    }
}

// Ids are 32-bit: a list never grows past this many faces (a file of 4 TB).
constexpr std::size_t kMaxFaces =
    static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());

bool HasId(const FaceRecord* record, std::int64_t id) {
    return record != nullptr && record->m_nId == id;
}

}  // namespace

int PageCountFor(std::size_t faceCount) {
    const std::size_t pages = faceCount / FacesPerPage + (faceCount % FacesPerPage != 0 ? 1 : 0);
    return pages > static_cast<std::size_t>(std::numeric_limits<int>::max())
               ? std::numeric_limits<int>::max()
               : static_cast<int>(pages);
}

FaceRecord* FindFaceAt(const FaceList& faces, int page, int slot) {
    if (page < 1 || slot < 0 || slot >= FacesPerPage) return nullptr;
    return FindFaceById(faces, static_cast<std::int64_t>(page - 1) * FacesPerPage + slot + 1);
}

FaceRecord* FindFaceById(const FaceList& faces, std::int64_t id) {
    const auto count = static_cast<std::int64_t>(faces.size());
    // The list holds ids 1 ... count in order, so the face with id n is element n - 1; the walk
    // from the front (what the rule says) is only needed for a list that breaks that order.
    if (id >= 1 && id <= count) {
        FaceRecord* candidate = faces[static_cast<std::size_t>(id - 1)].get();
        if (HasId(candidate, id)) return candidate;
    } else if (faces.empty() ||
               (HasId(faces.front().get(), 1) && HasId(faces.back().get(), count))) {
        return nullptr;
    }
    for (const auto& record : faces) {
        if (HasId(record.get(), id)) return record.get();
    }
    return nullptr;
}

Result<FaceList, FaceLoadError> LoadFaceFile(const std::string& path) {
    if (path.empty()) return FaceLoadError::CannotOpen;
    // Folders, pipes and devices are no face files: only a regular file opens.
    auto opened = platform::File::OpenForReading(path);
    if (!opened) return FaceLoadError::CannotOpen;
    platform::File& file = opened.value();

    FaceList faces;
    if (const std::optional<std::uint64_t> size = file.Size()) {
        const std::uint64_t whole = *size / kPlanarFaceBytes;
        faces.reserve(static_cast<std::size_t>(whole < kMaxFaces ? whole : kMaxFaces));
    }

    // Whole chunks of records go straight into the buffer; a part shorter than a record at the
    // end, or before a read error, makes no face.
    std::vector<std::uint8_t> buffer(kRecordsPerRead * kPlanarFaceBytes);
    std::size_t pending = 0;  // bytes of an unfinished record at the buffer's start
    for (;;) {
        const std::optional<std::size_t> got =
            file.Read(std::span<std::uint8_t>(buffer).subspan(pending));
        const std::size_t available = pending + got.value_or(0);
        std::size_t records = available / kPlanarFaceBytes;
        if (records > kMaxFaces - faces.size()) records = kMaxFaces - faces.size();
        AppendRecords(faces, buffer.data(), records);
        // Read fills the buffer unless the file ended or failed: either way nothing follows.
        if (!got || pending + *got < buffer.size() || faces.size() == kMaxFaces) break;
        pending = available - records * kPlanarFaceBytes;
        if (pending != 0) {
            std::memmove(buffer.data(), buffer.data() + records * kPlanarFaceBytes, pending);
        }
    }
    return faces;
}

FaceList ParseFaceRecords(const std::uint8_t* data, std::size_t size) {
    FaceList faces;
    if (data == nullptr) return faces;
    std::size_t count = size / kPlanarFaceBytes;
    if (count > kMaxFaces) count = kMaxFaces;
    faces.reserve(count);
    AppendRecords(faces, data, count);
    return faces;
}

}  // namespace marvkao
