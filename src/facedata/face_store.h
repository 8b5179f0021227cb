#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/result.h"
#include "facedata/face_image.h"

namespace marvkao {

inline constexpr int FacesPerPage = 15;

// One face of the loaded file.
struct FaceRecord {
    std::int32_t m_nId = 0;             // 1-based position in its file
    PlanarFaceImage m_planarImage{};    // the record as read (or as last written)
    IndexedFaceImage m_indexedImage{};  // decoded picture, top row first
    std::string m_strName;              // names-list bytes (code page 949), empty if unnamed
};

// The faces of one file in file order, ids 1 ... count without gaps. Owns its records; a record
// keeps its address until the list is cleared.
using FaceList = std::vector<std::unique_ptr<FaceRecord>>;

// Position rules. Pages count from 1, slots 0 ... 14, ids from 1.
constexpr int FaceIdAt(int page, int slot) { return (page - 1) * FacesPerPage + slot + 1; }
constexpr int PageOfFace(int id) { return (id - 1) / FacesPerPage + 1; }
constexpr int SlotOfFace(int id) { return (id - 1) % FacesPerPage; }
constexpr std::int64_t RecordOffset(int id) {
    return static_cast<std::int64_t>(id - 1) * static_cast<std::int64_t>(kPlanarFaceBytes);
}
// Number of pages for `faceCount` faces: rounded up, 0 for none.
int PageCountFor(std::size_t faceCount);

// The record with the id of `slot` on `page`, or null. Pages below 1 and slots outside
// 0 ... 14 give null.
FaceRecord* FindFaceAt(const FaceList& faces, int page, int slot);

// The first record with m_nId == id, or null. Constant time for a list that keeps its ids
// 1 ... count in order (element id - 1, checked); any other list is walked from its front.
FaceRecord* FindFaceById(const FaceList& faces, std::int64_t id);

enum class FaceLoadError { CannotOpen };

// Reads every whole 1920-byte record of the file into a new list, decoded. A trailing part
// shorter than a record makes no face; a read error part way keeps the faces read so far.
// Fails only when the file cannot be opened (missing, unreadable, a folder).
Result<FaceList, FaceLoadError> LoadFaceFile(const std::string& path);

// The same for bytes already in memory (never fails).
FaceList ParseFaceRecords(const std::uint8_t* data, std::size_t size);

}  // namespace marvkao
