// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/write_history.h"

#include "picture/names_list_write.h"

namespace marvkao {

// Keeps writes already made to disk as steps to undo and redo. A step holds either face writes or
// one change of a names list. Steps before m_cursor can be undone, those from it on redone. Undo
// and Redo pass the step at the cursor to Rewrite, which writes the opposite state and names the
// state it expects to find on disk. The cursor moves only after success, so a failed step can be
// tried again.
WriteHistory::WriteHistory(QObject* parent) : QObject(parent) {}

WriteHistory::~WriteHistory() = default;

void WriteHistory::Add(std::shared_ptr<FaceFileStore> store, const WriteStep& step,
                       const QString& text) {
    AddWrites({FaceWrite{std::move(store), step}}, text);
}

void WriteHistory::AddWrites(std::vector<FaceWrite> writes, const QString& text) {
    // An empty step would undo nothing, yet adding it would drop the steps waiting for redo.
    if (writes.empty()) return;
    Keep(Step{std::move(writes), text, std::nullopt});
}

void WriteHistory::AddNamesListChange(const std::string& path, std::string before,
                                      std::string after, const QString& text) {
    Keep(Step{{}, text, NamesListChange{path, std::move(before), std::move(after)}});
}

void WriteHistory::Keep(Step step) {
    // A new step ends what could be redone: with 5 steps and the cursor at 3 after two undos, the
    // last two go and the new one makes 4.
    m_steps.resize(m_cursor);
    m_steps.push_back(std::move(step));
    m_cursor = m_steps.size();
    emit historyChanged();
}

Status<EditorError> WriteHistory::Undo() {
    if (!CanUndo()) return EditorError::NotAvailable;
    if (auto written = Rewrite(m_steps[m_cursor - 1], true); !written) return written;
    --m_cursor;
    emit historyChanged();
    return {};
}

Status<EditorError> WriteHistory::Redo() {
    if (!CanRedo()) return EditorError::NotAvailable;
    if (auto written = Rewrite(m_steps[m_cursor], false); !written) return written;
    ++m_cursor;
    emit historyChanged();
    return {};
}

Status<EditorError> WriteHistory::Rewrite(const Step& step, bool undo) {
    if (step.names) return RewriteNamesList(*step.names, undo);
    // Finding a changed file before the first write avoids a rollback. A single write skips this,
    // as RewriteOne hands the store the same expected record.
    if (step.writes.size() > 1) {
        if (auto checked = CheckOnDisk(step.writes, undo); !checked) return checked;
    }
    // If the third of three writes fails, `done` is 2, and writes 1 and 0 are put back in the
    // opposite direction. The caller gets the error of the failed write; errors while putting back
    // are dropped.
    for (std::size_t done = 0; done < step.writes.size(); ++done) {
        auto written = RewriteOne(step.writes[done], undo);
        if (written) continue;
        // Put back what this step already wrote, newest first, so the files stay as they were.
        while (done > 0) (void)RewriteOne(step.writes[--done], !undo);
        return written;
    }
    return {};
}

Status<EditorError> WriteHistory::CheckOnDisk(const std::vector<FaceWrite>& writes,
                                              bool undo) const {
    for (const FaceWrite& write : writes) {
        const DiskRecord expected = undo ? write.step.After() : write.step.Before();
        const auto onDisk = write.store->Current(write.step.id);
        if (!onDisk) {
            return EditorError::FromFaceFile(EditorError::SaveFailed, write.store->Path(),
                                             onDisk.error());
        }
        if (!(onDisk.value() == expected)) {
            return EditorError(EditorError::FileChangedOnDisk, write.store->Path());
        }
    }
    return {};
}

Status<EditorError> WriteHistory::RewriteOne(const FaceWrite& face, bool undo) {
    const WriteStep& write = face.step;
    FaceFileStore& store = *face.store;
    const auto written = undo ? store.Write(write.id, write.before, write.After())
                              : store.Write(write.id, write.after, write.Before());
    // With `intact` set the failed write left the face alone, so no signal goes out.
    if (!written && written.error().intact) {
        return EditorError::FromFaceFile(EditorError::SaveFailed, store.Path(), written.error());
    }
    // Written, or a face left damaged: either way the face on disk changed.
    emit recordRewritten(store.Path(), write.id);
    if (!written) {
        return EditorError::FromFaceFile(EditorError::SaveFailed, store.Path(), written.error());
    }
    return {};
}

Status<EditorError> WriteHistory::RewriteNamesList(const NamesListChange& change, bool undo) {
    const std::string& expected = undo ? change.after : change.before;
    const std::string& replacement = undo ? change.before : change.after;
    const auto onDisk = ReadNamesListBytes(change.path);
    if (!onDisk) return EditorError(EditorError::SaveFailed, change.path);
    // Compared whole, so a change to any other entry of the list also stops the step rather than
    // being overwritten.
    if (onDisk.value() != expected) return EditorError(EditorError::FileChangedOnDisk, change.path);
    // The list is replaced whole or not at all: a failure leaves it as it was.
    if (!WriteNamesList(change.path, replacement)) {
        return EditorError(EditorError::SaveFailed, change.path);
    }
    emit namesListRewritten(change.path);
    return {};
}

}  // namespace marvkao
