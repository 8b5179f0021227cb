// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <optional>
#include <string>

#include "common/result.h"
#include "facedata/face_image.h"
#include "picture/guarded_record_write.h"

namespace marvkao {

class NamesListStep;
class WriteRecordCommand;

// Why a step of the write history did not happen.
enum class WriteStepError {
    NothingToDo,  // no step to undo or redo; the face already equals its backup; no backup
    FileChanged,  // the file on disk is no longer as the step left it (size or record); nothing
                  // written
    CannotWrite,  // the file could not be read or opened for writing; nothing written
    WriteFailed,  // the write failed part way or was not flushed; the record may have changed
};

// The writes of one run of the editor to face files, whichever file each went to: every write
// (replace, import, drop, the painter's replace, a face written back from the backup) is one
// step, which Undo writes back and Redo writes again, each through the same in-place, flushed
// write and only over the record the other left there. A refused step writes nothing and
// leaves the history where it was; a step whose write failed part way stays too, and trying it
// again writes over what that write left. A change of the names list ("이름 바꾸기") is a step
// too (NamesListStep), which does its own writing in undo() and redo().
class WriteHistory : public QObject {
    Q_OBJECT
public:
    explicit WriteHistory(QObject* parent = nullptr);
    ~WriteHistory() override;

    // Before a write: record `id` of the face file as it is now, or nothing when the file holds
    // no such record (then no step can be kept for the write).
    static std::optional<RecordOnDisk> ReadRecordBeforeWrite(const std::string& path, int id);
    // After a write over record `id`, whose content before was `before`: keeps the step (text:
    // what the user did). Does nothing when the record cannot be read back. `meant` is the
    // record the write was to leave: when the write failed part way, undo expects what it left
    // on disk and redo writes `meant` whole.
    void AddWrite(const std::string& path, int id, const RecordOnDisk& before, const QString& text,
                  const std::optional<PlanarFaceImage>& meant = std::nullopt);

    bool CanUndo() const { return m_stack.canUndo(); }
    bool CanRedo() const { return m_stack.canRedo(); }
    Status<WriteStepError> Undo();
    Status<WriteStepError> Redo();

    // "원래 얼굴로 되돌리기": possible when the face file's backup copy holds face `id` and the
    // face differs from it.
    bool CanRestoreFromBackup(const std::string& path, int id) const;
    // Writes face `id` back from the backup copy as one step of the history (also when the
    // write fails part way: its undo puts the face back whole).
    Status<WriteStepError> RestoreFromBackup(const std::string& path, int id, const QString& text);

    // A change of the names list at `path` from `before` to `after`, already written: one step
    // (NamesListStep), which undo and redo write back and again.
    void AddNamesListChange(const std::string& path, std::string before, std::string after,
                            const QString& text);

    const QUndoStack& Stack() const { return m_stack; }

signals:
    // Record `id` of the face file `path` was written by Undo, Redo or RestoreFromBackup (or may
    // have been, after WriteFailed): a view of that file reads the face again.
    void recordRewritten(const std::string& path, int id);
    // What Undo and Redo can do changed.
    void historyChanged();
    // The names list at `path` was written by Undo or Redo.
    void namesListRewritten(const std::string& path);

private:
    Status<WriteStepError> Step(bool undo);
    Status<WriteStepError> NamesStep(NamesListStep& step, bool undo);
    void ReportRewritten(const std::string& path, int id);

    QUndoStack m_stack;
};

// The planar record to show for a face that RecordOnDisk reports, decoded.
IndexedFaceImage DecodedRecord(const RecordOnDisk& onDisk);

}  // namespace marvkao
