// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/draft_writer.h"

#include <algorithm>
#include <memory>

#include "editor/face_writes.h"
#include "facedata/face_codec.h"

namespace marvkao {

// One draft on its way into its face file.
struct DraftWriter::Target {
    DraftKey key;
    std::shared_ptr<FaceFileStore> store;
    // The file size and record read while the target was built; Planned makes from them what the
    // write expects to find.
    DiskRecord onDisk;
    PlanarFaceImage encoded{};
    bool changedOnDisk = false;
    bool overwrite = false;
};

DraftWriter::DraftWriter(DraftStore& drafts, OpenFaceFiles& files, WriteHistory& history)
    : m_drafts(drafts), m_files(files), m_history(history) {}

// Reads the face's present record and encodes the draft beside it. Nothing is written here, so a
// failure for one draft leaves the files as they were.
Result<DraftWriter::Target, EditorError> DraftWriter::TargetOf(const Draft& draft) {
    auto store = m_files.Get(draft.key.facePath);
    if (!store) {
        return EditorError::FromFaceFile(EditorError::SaveFailed, draft.key.facePath,
                                         store.error());
    }
    const auto current = store.value()->Current(draft.key.id);
    if (!current) {
        return EditorError::FromFaceFile(EditorError::SaveFailed, draft.key.facePath,
                                         current.error());
    }
    Target target{draft.key, std::move(store).value(), current.value()};
    EncodePlanarFace(draft.picture, target.encoded);
    // The record is compared with the base, not with the draft: a face another program happened to
    // give the draft's own picture still counts as changed.
    target.changedOnDisk = !(current.value().record == draft.base);
    return target;
}

Result<std::vector<DraftWriter::Target>, EditorError> DraftWriter::TargetsOf(
    const std::vector<DraftKey>& keys, std::vector<DraftKey>& changed) {
    std::vector<Target> targets;
    for (const DraftKey& key : keys) {
        const Draft* draft = m_drafts.Find(key);
        if (draft == nullptr) continue;
        auto target = TargetOf(*draft);
        // The first file that cannot be read ends the whole set; marks already set for earlier
        // keys stay.
        if (!target) return target.error();
        // Set both ways, so a draft whose file holds its base again loses the mark.
        m_drafts.SetConflicting(key, target.value().changedOnDisk);
        if (target.value().changedOnDisk) changed.push_back(key);
        targets.push_back(std::move(target).value());
    }
    return targets;
}

Result<std::vector<DraftKey>, EditorError> DraftWriter::FindChanged(
    const std::vector<DraftKey>& keys) {
    std::vector<DraftKey> changed;
    if (auto targets = TargetsOf(keys, changed); !targets) return targets.error();
    return changed;
}

Result<DraftWriter::Outcome, EditorError> DraftWriter::Write(const std::vector<DraftKey>& keys,
                                                             const Resolver& resolve,
                                                             const QString& text) {
    // Every target is read and compared before anything is written.
    std::vector<DraftKey> changed;
    auto found = TargetsOf(keys, changed);
    if (!found) return found.error();
    std::vector<Target> targets = std::move(found).value();
    Outcome outcome;
    if (!changed.empty()) {
        const std::optional<std::vector<Choice>> choices =
            resolve ? resolve(changed) : std::optional<std::vector<Choice>>();
        // An empty `choices` has two meanings. Without a resolver the changed faces are kept below
        // and the others written; with one it is a cancel, and the unchanged faces stay unwritten
        // too.
        if (resolve && !choices) {
            outcome.cancelled = true;
            for (const Target& target : targets) outcome.kept.push_back(target.key);
            return outcome;
        }
        for (std::size_t index = 0; index < changed.size(); ++index) {
            // A face the answer leaves out is kept: with three changed faces and two choices,
            // index 2 fails the size test and is not written.
            const bool mine =
                choices && index < choices->size() && (*choices)[index] == Choice::WriteMine;
            // Looked up by key because erasing shifts positions: with targets A, B, C and B kept,
            // C moves from index 2 to 1.
            auto target = std::find_if(targets.begin(), targets.end(),
                                       [&](const Target& t) { return t.key == changed[index]; });
            if (mine) {
                target->overwrite = true;
            } else {
                outcome.kept.push_back(target->key);
                targets.erase(target);
            }
        }
    }
    auto written = WriteAllOrNone(Planned(targets));
    if (!written) {
        // Whatever the failed batch hands back in `stuck` still becomes a history step. No draft
        // is dropped on this path.
        m_history.AddWrites(std::move(written.error().stuck), text);
        return written.error().error;
    }
    std::vector<FaceWrite> done = std::move(written).value();
    // Drop gets a key rebuilt from the store's path, so that path must be the same text as the
    // draft's facePath.
    for (const FaceWrite& write : done) {
        const DraftKey key{write.store->Path(), write.step.id};
        outcome.written.push_back(key);
        m_drafts.Drop(key);
    }
    // Comes after the loop because it moves `done` away.
    m_history.AddWrites(std::move(done), text);
    return outcome;
}

std::vector<PlannedWrite> DraftWriter::Planned(const std::vector<Target>& targets) const {
    std::vector<PlannedWrite> planned;
    planned.reserve(targets.size());
    for (const Target& target : targets) {
        // Not checked for null: each target came from a draft found in TargetsOf, and Write drops
        // drafts only after the writing. A resolver must therefore leave the drafts it is asked
        // about in place.
        const Draft* draft = m_drafts.Find(target.key);
        // The base is what the write expects on disk, unless the user chose to write over what
        // another program left there.
        const DiskRecord expect{target.onDisk.fileSize,
                                target.overwrite ? target.onDisk.record : draft->base};
        planned.push_back({target.store, target.key.id, target.encoded, expect});
    }
    return planned;
}

}  // namespace marvkao
