// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/result.h"
#include "facedata/face_image.h"
#include "facedata/face_names.h"
#include "facedata/face_store.h"

namespace marvkao {

// An open face file that costs only what is looked at: its record count comes from its size
// when it is opened, and a face is read and decoded when it is first asked for, together with
// the other faces of its page. A few pages stay decoded (the page on screen and the ones seen
// just before); nothing is kept for any other face. Names are looked up by id.
//
// Writing is not done here: a write checks the file as it is on disk at that moment, and then
// tells this object the picture now stored (StorePicture).
class FaceFile {
public:
    // Fails like LoadFaceFile: for an empty path, a folder, or a file that cannot be opened.
    static Result<FaceFile, FaceLoadError> Open(const std::string& path);

    const std::string& Path() const { return m_strPath; }
    // The whole records the file held when it was opened (ids 1 ... Count()).
    int Count() const { return m_nCount; }
    bool HasFace(std::int64_t id) const { return id >= 1 && id <= m_nCount; }

    // The picture of face `id`, read with the rest of its page on first use; null for an id
    // outside 1 ... Count() and for a face the file no longer holds (it shrank or went away
    // since it was opened). Valid until the next call of a non-const method or of Picture.
    const IndexedFaceImage* Picture(std::int64_t id) const;

    // The picture now stored in record `id`, after a write that may have changed it: shown for
    // that face from now on, also when its page is read again.
    void StorePicture(std::int64_t id, const IndexedFaceImage& picture);

    // Names by id from a names list, in order (a later entry wins); ids outside 1 ... Count()
    // name nothing.
    void SetNames(const std::vector<FaceNameEntry>& entries);
    // The name bytes of face `id`, empty when it has none.
    std::string_view Name(std::int64_t id) const;
    // Every name held, in no particular order.
    std::vector<std::string_view> Names() const;

private:
    // The decoded faces of one page: faces[slot], as many as the file gave.
    struct DecodedPage {
        int page = 0;
        std::vector<IndexedFaceImage> faces;
    };

    FaceFile(std::string path, int count);
    const DecodedPage& PageHolding(std::int64_t id) const;
    DecodedPage ReadPage(int page) const;

    std::string m_strPath;
    int m_nCount = 0;
    // Most recently used first; at most kCachedPages entries.
    mutable std::vector<DecodedPage> m_cachedPages;
    std::unordered_map<std::int32_t, std::string> m_names;
    // The faces written while the file is open (few: one per face the user replaced).
    std::unordered_map<std::int32_t, IndexedFaceImage> m_storedPictures;
};

}  // namespace marvkao
