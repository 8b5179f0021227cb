// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/open_face_files.h"

namespace marvkao {

Result<std::shared_ptr<FaceFileStore>, FaceFileError> OpenFaceFiles::Get(const std::string& path) {
    if (auto held = Held(path)) return held;
    auto opened = FaceFileStore::Open(path);
    if (!opened) return opened.error();
    auto store = std::make_shared<FaceFileStore>(std::move(opened).value());
    // Forget the files nobody holds any more before keeping this one.
    std::erase_if(m_stores, [](const auto& entry) { return entry.second.expired(); });
    m_stores[path] = store;
    return store;
}

std::shared_ptr<FaceFileStore> OpenFaceFiles::Held(const std::string& path) const {
    const auto found = m_stores.find(path);
    return found == m_stores.end() ? nullptr : found->second.lock();
}

}  // namespace marvkao
