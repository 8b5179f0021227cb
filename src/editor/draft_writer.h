// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "common/result.h"
#include "editor/draft_store.h"
#include "editor/editor_error.h"
#include "editor/face_writes.h"
#include "editor/open_face_files.h"
#include "editor/write_history.h"

namespace marvkao {

// Writes a set of drafts into their face files: every target is checked first, a face that
// another program changed since its draft began (its record on disk is no longer the draft's
// base) stops everything until the user has chosen for it, the writes go through each file's
// one store (OpenFaceFiles) expecting the draft's base, and they become one step of the write
// history. A write that fails puts back the ones done before it. What was written stops being a
// draft.
class DraftWriter {
public:
    // What the user chose for a face changed on disk.
    enum class Choice {
        WriteMine,   // the draft is written over what the other program left
        KeepTheirs,  // nothing is written for that face; the draft stays (marked conflicting)
    };
    // Asked once with every face changed on disk (in the order given): a choice per face, or
    // nothing when the user cancels (then nothing at all is written).
    using Resolver =
        std::function<std::optional<std::vector<Choice>>(const std::vector<DraftKey>& changed)>;

    struct Outcome {
        std::vector<DraftKey> written;
        // Drafts not written because the user kept the other program's face (or cancelled).
        std::vector<DraftKey> kept;
        bool cancelled = false;
    };

    DraftWriter(DraftStore& drafts, OpenFaceFiles& files, WriteHistory& history);

    // The drafts of `keys` (a key without a draft is passed over) whose face file no longer
    // holds their base; marks each draft conflicting or not as it finds. SaveFailed (the drafts
    // cannot be written) with the file and the system's reason when a file cannot be read.
    Result<std::vector<DraftKey>, EditorError> FindChanged(const std::vector<DraftKey>& keys);

    // Writes the drafts of `keys` as one step named `text`. With faces changed on disk, nothing
    // is written before `resolve` answered (without a resolver they are kept). SaveFailed (with
    // the file, the face and the system's reason) when a write fails: the faces written before
    // it are put back and every draft stays.
    Result<Outcome, EditorError> Write(const std::vector<DraftKey>& keys, const Resolver& resolve,
                                       const QString& text);

private:
    struct Target;
    Result<Target, EditorError> TargetOf(const Draft& draft);
    // The targets of the drafts of `keys`, each marked conflicting or not; `changed` gets the
    // keys of the faces changed on disk.
    Result<std::vector<Target>, EditorError> TargetsOf(const std::vector<DraftKey>& keys,
                                                       std::vector<DraftKey>& changed);
    std::vector<PlannedWrite> Planned(const std::vector<Target>& targets) const;

    DraftStore& m_drafts;
    OpenFaceFiles& m_files;
    WriteHistory& m_history;
};

}  // namespace marvkao
