// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/write_record_command.h"

namespace marvkao {

// Rewrites one record of a face file in either direction for undo and redo. WriteBefore and
// WriteAfter share Rewrite, each passing the state it expects on disk and the picture to put
// there. A failed write can leave its remains in m_leftPartWay, which then stands in for the
// expected state on the next try.
WriteRecordCommand::WriteRecordCommand(std::string path, int id, RecordOnDisk before,
                                       RecordOnDisk after, const QString& text,
                                       std::optional<RecordOnDisk> leftPartWay)
    : QUndoCommand(text),
      m_strPath(std::move(path)),
      m_nId(id),
      m_before(before),
      m_after(after),
      m_leftPartWay(leftPartWay) {}

Status<GuardedWriteError> WriteRecordCommand::WriteBefore() {
    // The size is checked against the file as the write left it; a write in place keeps it.
    return Rewrite(m_after, m_before.record);
}

Status<GuardedWriteError> WriteRecordCommand::WriteAfter() {
    return Rewrite(m_before, m_after.record);
}

Status<GuardedWriteError> WriteRecordCommand::Rewrite(const RecordOnDisk& expected,
                                                      const PlanarFaceImage& replacement) {
    const auto written =
        RewriteRecordIfUnchanged(m_strPath, m_nId, m_leftPartWay.value_or(expected), replacement);
    if (written) {
        m_leftPartWay.reset();
        return written;
    }
    if (written.error() == GuardedWriteError::WriteFailed ||
        written.error() == GuardedWriteError::SyncFailed) {
        // The record may now hold neither picture whole. If it cannot be read back, m_leftPartWay
        // keeps its earlier value.
        const auto left = ReadRecordOnDisk(m_strPath, m_nId);
        if (left) m_leftPartWay = left.value();
    }
    return written;
}

}  // namespace marvkao
