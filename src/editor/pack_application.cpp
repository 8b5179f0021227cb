// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/pack_application.h"

#include <algorithm>

#include "editor/face_writes.h"
#include "facedata/face_source.h"

namespace marvkao {
namespace {

// The face file `fileName` of the game folder, found as the editor finds it (without regard to
// case), so that the store is the one the editor has open for it.
std::string GameFacePath(const std::string& gameFolder, const std::string& fileName) {
    for (const FaceSource& source : FaceSources) {
        if (source.fileName == fileName) return SourceFileForLabel(gameFolder, source.label);
    }
    // The name comparison above is exact; a name that matches no row of FaceSources gives an empty
    // path.
    return {};
}

}  // namespace

// The OpenFaceFiles object is only pointed to, not owned, so it must outlive this application:
// Refresh goes back to it for files that have no store yet.
PackApplication::PackApplication(FacePack pack, std::string gameFolder, OpenFaceFiles& files)
    : m_pack(std::move(pack)), m_gameFolder(std::move(gameFolder)), m_files(&files) {}

// Just one member of OpenError is set on failure: pack when the pack itself did not load,
// fileFailure when the first Refresh could not read a face.
Result<PackApplication, PackApplication::OpenError> PackApplication::Open(
    const std::string& packPath, const std::string& gameFolder, OpenFaceFiles& files) {
    auto pack = LoadFacePackFile(packPath);
    if (!pack) return OpenError{pack.error(), std::nullopt};
    PackApplication application(std::move(pack).value(), gameFolder, files);
    if (auto read = application.Refresh(); !read) return OpenError{std::nullopt, read.error()};
    return application;
}

Status<EditorError> PackApplication::Refresh() {
    // The states are built aside and swapped in at the end, so a read failure part way leaves
    // m_states as they were. Stores opened before the failure stay in m_stores.
    std::vector<PackFaceState> states;
    states.reserve(m_pack.faces.size());
    for (const PackFace& face : m_pack.faces) {
        PackFaceState state;
        state.path = GameFacePath(m_gameFolder, face.file);
        // A store once opened is reused by later refreshes, while a file that was missing is tried
        // again each time.
        auto store = m_stores.find(face.file);
        if (store == m_stores.end() && FileExists(state.path)) {
            // A file that cannot be opened is as good as missing for its faces.
            if (auto opened = m_files->Get(state.path)) {
                store = m_stores.emplace(face.file, std::move(opened).value()).first;
            }
        }
        if (store != m_stores.end()) {
            state.facesInFile = store->second->Count();
            if (store->second->HasFace(face.id)) {
                const auto disk = store->second->Current(face.id);
                if (!disk) {
                    return EditorError::FromFaceFile(EditorError::ReadFailed, state.path,
                                                     disk.error());
                }
                state.disk = disk.value();
            }
        }
        // A face past the end is passed as null, not as the blank state.disk: with 10 faces in the
        // file, id 12 has no record. A file without a store keeps facesInFile at -1 and ends up
        // here too.
        const bool held = state.facesInFile >= face.id;
        state.action = ApplyAction(face, held ? &state.disk.record : nullptr);
        states.push_back(std::move(state));
    }
    m_states = std::move(states);
    return {};
}

Status<EditorError> PackApplication::PrepareFiles(const std::vector<std::size_t>& toWrite) {
    // Going through the stores rather than the faces checks each file once, however many of its
    // faces are written.
    for (const auto& [fileName, store] : m_stores) {
        const bool used = std::any_of(toWrite.begin(), toWrite.end(), [&](std::size_t face) {
            return m_pack.faces[face].file == fileName;
        });
        if (!used) continue;
        // A read-only file or a backup that cannot be made is found out before any face is
        // written.
        auto ready = store->CheckWritable();
        if (ready) ready = store->EnsureBackup();
        if (!ready) {
            return EditorError::FromFaceFile(EditorError::SaveFailed, store->Path(), ready.error());
        }
    }
    return {};
}

Result<std::vector<FaceWrite>, EditorError> PackApplication::Apply(
    const std::vector<std::size_t>& chosen, WriteHistory& history, const QString& text) {
    std::vector<std::size_t> toWrite;
    for (const std::size_t face : chosen) {
        // States and pack faces share one index. With three faces whose states are Write, Missing,
        // Write, a choice of 0, 1, 2 and 9 leaves 0 and 2.
        if (face < m_states.size() && m_states[face].action == FaceAction::Write) {
            toWrite.push_back(face);
        }
    }
    if (toWrite.empty()) return EditorError(EditorError::NotAvailable);
    if (auto ready = PrepareFiles(toWrite); !ready) return ready.error();
    std::vector<PlannedWrite> planned;
    planned.reserve(toWrite.size());
    for (const std::size_t face : toWrite) {
        const PackFace& packFace = m_pack.faces[face];
        // at() relies on a Write state arising only for a face whose file has a store.
        planned.push_back(
            {m_stores.at(packFace.file), packFace.id, packFace.next, m_states[face].disk});
    }
    auto written = WriteAllOrNone(planned);
    if (!written) {
        history.AddWrites(std::move(written.error().stuck), text);
        (void)Refresh();
        // Only stuck was moved out above, so the error is still whole here. The refresh result is
        // dropped so that the caller learns why the writing failed.
        return written.error().error;
    }
    std::vector<FaceWrite> writes = std::move(written).value();
    // Copied rather than moved, because the caller gets the same writes back.
    history.AddWrites(writes, text);
    (void)Refresh();
    return writes;
}

}  // namespace marvkao
