// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUndoCommand>
#include <optional>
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
    // `leftPartWay`: the write itself failed part way and left this on disk (see below).
    WriteRecordCommand(std::string path, int id, RecordOnDisk before, RecordOnDisk after,
                       const QString& text, std::optional<RecordOnDisk> leftPartWay = std::nullopt);

    const std::string& Path() const { return m_strPath; }
    int Id() const { return m_nId; }

    // Writes the record as it was before the write, when the file holds what the write left.
    Status<GuardedWriteError> WriteBefore();
    // Writes the record as the write left it, when the file holds what was there before.
    Status<GuardedWriteError> WriteAfter();

    void undo() override {}
    void redo() override {}

private:
    // Writes `replacement` when the file holds `expected`, or what the last write of this step
    // left when that one failed part way: the step can be tried again, and only this step's
    // own unfinished write is taken for no change by another program.
    Status<GuardedWriteError> Rewrite(const RecordOnDisk& expected,
                                      const PlanarFaceImage& replacement);

    std::string m_strPath;
    int m_nId;
    RecordOnDisk m_before;
    RecordOnDisk m_after;
    // What a write of this step that failed part way left on disk. Until it is tried again only
    // the same way can come to this step: the history stays where it was.
    std::optional<RecordOnDisk> m_leftPartWay;
};

}  // namespace marvkao
