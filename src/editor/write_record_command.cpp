#include "editor/write_record_command.h"

namespace marvkao {

WriteRecordCommand::WriteRecordCommand(std::string path, int id, RecordOnDisk before,
                                       RecordOnDisk after, const QString& text)
    : QUndoCommand(text), m_strPath(std::move(path)), m_nId(id), m_before(before), m_after(after) {}

Status<GuardedWriteError> WriteRecordCommand::WriteBefore() const {
    // The size is checked against the file as the write left it; a write in place keeps it.
    return RewriteRecordIfUnchanged(m_strPath, m_nId, m_after, m_before.record);
}

Status<GuardedWriteError> WriteRecordCommand::WriteAfter() const {
    return RewriteRecordIfUnchanged(m_strPath, m_nId, m_before, m_after.record);
}

}  // namespace marvkao
