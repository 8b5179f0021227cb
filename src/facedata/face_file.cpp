// SPDX-License-Identifier: GPL-3.0-or-later
#include "facedata/face_file.h"

#include <algorithm>
#include <array>
#include <limits>

#include "common/platform.h"
#include "facedata/face_codec.h"

namespace marvkao {

namespace {

// The page on screen and the two seen before it: paging back and forth reads nothing again.
constexpr std::size_t kCachedPages = 3;

// Ids are 32-bit: a file never has more faces than this (a file of 4 TB).
constexpr std::uint64_t kMaxFaces = static_cast<std::uint64_t>(std::numeric_limits<int>::max());

// Division drops a tail too short for a record: at 1920 bytes each, a file of 4000 bytes holds 2
// faces and its last 160 bytes are ignored. The limit is applied before the cast, so the count
// fits an int.
int FaceCountForSize(std::uint64_t size) {
    return static_cast<int>(std::min<std::uint64_t>(size / kPlanarFaceBytes, kMaxFaces));
}

}  // namespace

FaceFile::FaceFile(std::string path, int count) : m_strPath(std::move(path)), m_nCount(count) {}

Result<FaceFile, FaceLoadError> FaceFile::Open(const std::string& path) {
    if (path.empty()) return FaceLoadError::CannotOpen;
    const auto size = platform::ReadableFileSize(path);
    if (!size) return FaceLoadError::CannotOpen;
    return FaceFile(path, FaceCountForSize(size.value()));
}

// Goes through PageHolding, so a call may read a whole page and drop the one used longest ago,
// together with the pictures a caller still points to.
const IndexedFaceImage* FaceFile::Picture(std::int64_t id) const {
    if (!HasFace(id)) return nullptr;
    const DecodedPage& page = PageHolding(id);
    const auto slot = static_cast<std::size_t>(SlotOfFace(static_cast<int>(id)));
    // A page can hold fewer faces than the count taken at opening promises, so the slot is checked
    // again.
    return slot < page.faces.size() ? &page.faces[slot] : nullptr;
}

void FaceFile::StorePicture(std::int64_t id, const IndexedFaceImage& picture) {
    if (!HasFace(id)) return;
    // Kept for as long as this object lives, because ReadPage lays these pictures over what it
    // decodes.
    m_storedPictures[static_cast<std::int32_t>(id)] = picture;
    const int page = PageOfFace(static_cast<int>(id));
    const auto slot = static_cast<std::size_t>(SlotOfFace(static_cast<int>(id)));
    // A page already decoded will not pass through ReadPage again while it is cached, so its copy
    // is replaced here as well.
    for (DecodedPage& cached : m_cachedPages) {
        if (cached.page == page && slot < cached.faces.size()) cached.faces[slot] = picture;
    }
}

const FaceFile::DecodedPage& FaceFile::PageHolding(std::int64_t id) const {
    const int page = PageOfFace(static_cast<int>(id));
    const auto found =
        std::find_if(m_cachedPages.begin(), m_cachedPages.end(),
                     [page](const DecodedPage& cached) { return cached.page == page; });
    if (found != m_cachedPages.end()) {
        // Moves one page to the front and keeps the order of the others: with 5, 4, 3 cached,
        // asking for 3 gives 3, 5, 4.
        std::rotate(m_cachedPages.begin(), found, found + 1);
    } else {
        // The last entry is the one used longest ago; dropping it first keeps the cache within its
        // limit.
        if (m_cachedPages.size() == kCachedPages) m_cachedPages.pop_back();
        m_cachedPages.insert(m_cachedPages.begin(), ReadPage(page));
    }
    return m_cachedPages.front();
}

FaceFile::DecodedPage FaceFile::ReadPage(int page) const {
    DecodedPage decoded;
    decoded.page = page;
    const int firstId = FaceIdAt(page, 0);
    // The last page may be partly filled: with firstId 21 and 23 faces in all, 23 - 21 + 1 = 3 are
    // read.
    const int faces = std::min(FacesPerPage, m_nCount - firstId + 1);
    std::array<std::uint8_t, FacesPerPage * kPlanarFaceBytes> bytes{};
    const auto got =
        platform::ReadFileAt(m_strPath, static_cast<std::uint64_t>(RecordOffset(firstId)),
                             bytes.data(), static_cast<std::size_t>(faces) * kPlanarFaceBytes);
    // A file that went away or shrank since it was opened gives only the faces still there.
    const std::size_t whole = got ? got.value() / kPlanarFaceBytes : 0;
    decoded.faces.resize(whole);
    PlanarFaceImage planar{};
    for (std::size_t slot = 0; slot < whole; ++slot) {
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(slot * kPlanarFaceBytes),
                    kPlanarFaceBytes, planar.begin());
        DecodePlanarFace(planar, decoded.faces[slot]);
        // A stored picture wins over the bytes just read.
        const auto stored = m_storedPictures.find(firstId + static_cast<int>(slot));
        if (stored != m_storedPictures.end()) decoded.faces[slot] = stored->second;
    }
    return decoded;
}

// Replaces the whole list. Views handed out earlier by Name or Names point into the old strings
// and end here.
void FaceFile::SetNames(const std::vector<FaceNameEntry>& entries) {
    m_names.clear();
    for (const FaceNameEntry& entry : entries) {
        if (HasFace(entry.id)) m_names[entry.id] = entry.name;
    }
}

std::string_view FaceFile::Name(std::int64_t id) const {
    if (!HasFace(id)) return {};
    const auto found = m_names.find(static_cast<std::int32_t>(id));
    return found != m_names.end() ? std::string_view(found->second) : std::string_view();
}

std::vector<std::string_view> FaceFile::Names() const {
    std::vector<std::string_view> names;
    names.reserve(m_names.size());
    for (const auto& [id, name] : m_names) names.emplace_back(name);
    return names;
}

}  // namespace marvkao
