#pragma once

#include <QString>
#include <QUndoCommand>
#include <string>

#include "picture/guarded_record_write.h"

namespace marvkao {

// One write to a face file, as a step of the write history: the record as it was before and
// as the write left it, with the file's size. Undo writes the earlier bytes back and redo the
// later ones, each only while the file still holds what the other left there
// (RewriteRecordIfUnchanged). The write itself is done by WriteHistory before the stack moves,
// so that a refused step leaves the stack where it was; undo() and redo() here only count.
class WriteRecordCommand : public QUndoCommand {
public:
    WriteRecordCommand(std::string path, int id, RecordOnDisk before, RecordOnDisk after,
                       const QString& text);

    const std::string& Path() const { return m_strPath; }
    int Id() const { return m_nId; }

    // Writes the record as it was before the write, when the file holds what the write left.
    Status<GuardedWriteError> WriteBefore() const;
    // Writes the record as the write left it, when the file holds what was there before.
    Status<GuardedWriteError> WriteAfter() const;

    void undo() override {}
    void redo() override {}

private:
    std::string m_strPath;
    int m_nId;
    RecordOnDisk m_before;
    RecordOnDisk m_after;
};

}  // namespace marvkao
