// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/result.h"
#include "editor/editor_error.h"
#include "editor/face_pack_file.h"
#include "editor/open_face_files.h"
#include "editor/write_history.h"
#include "pack/pack_rules.h"

namespace marvkao {

// One face of a pack held against the game's face file.
struct PackFaceState {
    FaceAction action = FaceAction::Missing;
    DiskRecord disk;       // the record on disk when last read (what a write expects)
    std::string path;      // the face file in the game folder
    int facesInFile = -1;  // the faces the file holds; -1 when it is missing or cannot be opened
};

// A face pack opened in the editor against the face files of a game folder: what applying it
// does to each face (new, already applied, a conflict, or no such face in the game), and the
// writing of the faces chosen as one step of the write history. The face files are the run's
// stores (OpenFaceFiles), so the editor and the pack read and write each file through one owner.
class PackApplication {
public:
    // Reads and checks the pack at `packPath` (file-system bytes) and reads the faces it names
    // from the face files of `gameFolder`. A face file that opens but cannot be read is a
    // failure (ReadFailed in `fileFailure`); a missing one leaves its faces Missing.
    struct OpenError {
        std::optional<PackLoadError> pack;
        std::optional<EditorError> fileFailure;
    };
    static Result<PackApplication, OpenError> Open(const std::string& packPath,
                                                   const std::string& gameFolder,
                                                   OpenFaceFiles& files);

    const FacePack& Pack() const { return m_pack; }
    // Per face of the pack, in its order.
    const std::vector<PackFaceState>& States() const { return m_states; }

    // Reads the faces on disk again (after a write, or a refused apply).
    Status<EditorError> Refresh();

    // Writes the pack's new record over the faces `chosen` (indexes into Pack().faces; those
    // whose state is not Write are left out) as one step of `history` named `text`, so that one
    // undo takes them all back. Every face file written is checked writable and has its backup
    // before any face is written; each write expects the record read last, and a failure part
    // way puts back the faces written before it, newest first: whole or nothing (a face that
    // cannot be put back either is kept as a step of `history`). On success the writes
    // (NotAvailable when none of `chosen` is to be written); the states are read again either
    // way.
    Result<std::vector<FaceWrite>, EditorError> Apply(const std::vector<std::size_t>& chosen,
                                                      WriteHistory& history, const QString& text);

private:
    PackApplication(FacePack pack, std::string gameFolder, OpenFaceFiles& files);
    Status<EditorError> PrepareFiles(const std::vector<std::size_t>& toWrite);

    FacePack m_pack;
    std::string m_gameFolder;
    OpenFaceFiles* m_files;
    // By face file name: the stores of the files that opened, held while the pack is shown.
    std::map<std::string, std::shared_ptr<FaceFileStore>> m_stores;
    std::vector<PackFaceState> m_states;
};

}  // namespace marvkao
