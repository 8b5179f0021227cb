// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/write_history.h"

#include <memory>

#include "editor/names_list_step.h"
#include "editor/write_record_command.h"
#include "facedata/face_codec.h"
#include "picture/face_backup.h"

namespace marvkao {

namespace {

WriteStepError FromGuardedWriteError(GuardedWriteError error) {
    switch (error) {
        case GuardedWriteError::SizeChanged:
        case GuardedWriteError::RecordChanged:
            return WriteStepError::FileChanged;
        case GuardedWriteError::Unreadable:
        case GuardedWriteError::CannotOpen:
            return WriteStepError::CannotWrite;
        case GuardedWriteError::WriteFailed:
        case GuardedWriteError::SyncFailed:
            return WriteStepError::WriteFailed;
    }
    return WriteStepError::WriteFailed;
}

}  // namespace

WriteHistory::WriteHistory(QObject* parent) : QObject(parent) {
    connect(&m_stack, &QUndoStack::indexChanged, this, &WriteHistory::historyChanged);
}

WriteHistory::~WriteHistory() = default;

std::optional<RecordOnDisk> WriteHistory::ReadRecordBeforeWrite(const std::string& path, int id) {
    auto onDisk = ReadRecordOnDisk(path, id);
    if (!onDisk) return std::nullopt;
    return onDisk.value();
}

void WriteHistory::AddWrite(const std::string& path, int id, const RecordOnDisk& before,
                            const QString& text, const std::optional<PlanarFaceImage>& meant) {
    const auto onDisk = ReadRecordOnDisk(path, id);
    if (!onDisk) return;
    RecordOnDisk after = onDisk.value();
    std::optional<RecordOnDisk> leftPartWay;
    if (meant && *meant != after.record) {
        leftPartWay = after;
        after.record = *meant;
    }
    m_stack.push(
        std::make_unique<WriteRecordCommand>(path, id, before, after, text, leftPartWay).release());
}

Status<WriteStepError> WriteHistory::Undo() { return Step(true); }

Status<WriteStepError> WriteHistory::Redo() { return Step(false); }

Status<WriteStepError> WriteHistory::Step(bool undo) {
    if (undo ? !m_stack.canUndo() : !m_stack.canRedo()) return WriteStepError::NothingToDo;
    const int index = undo ? m_stack.index() - 1 : m_stack.index();
    // The stack owns its commands; it hands them out as const only.
    auto* step = const_cast<QUndoCommand*>(m_stack.command(index));
    if (auto* namesStep = dynamic_cast<NamesListStep*>(step)) return NamesStep(*namesStep, undo);
    auto* command = static_cast<WriteRecordCommand*>(step);
    const auto written = undo ? command->WriteBefore() : command->WriteAfter();
    if (!written) {
        const WriteStepError error = FromGuardedWriteError(written.error());
        if (error == WriteStepError::WriteFailed) ReportRewritten(command->Path(), command->Id());
        return error;
    }
    const std::string path = command->Path();
    const int id = command->Id();
    if (undo) {
        m_stack.undo();
    } else {
        m_stack.redo();
    }
    ReportRewritten(path, id);
    return {};
}

void WriteHistory::AddNamesListChange(const std::string& path, std::string before,
                                      std::string after, const QString& text) {
    m_stack.push(
        std::make_unique<NamesListStep>(path, std::move(before), std::move(after), text).release());
}

Status<WriteStepError> WriteHistory::NamesStep(NamesListStep& step, bool undo) {
    // Checked first, so that a refused step leaves the stack where it was.
    if (!step.Applicable(undo)) return WriteStepError::FileChanged;
    undo ? m_stack.undo() : m_stack.redo();
    const Status<WriteStepError> outcome = step.Outcome();
    if (!outcome) {
        // The list stayed as it was (it is replaced whole or not at all): so does the stack.
        undo ? m_stack.redo() : m_stack.undo();
        return outcome;
    }
    emit namesListRewritten(step.Path());
    return outcome;
}

bool WriteHistory::CanRestoreFromBackup(const std::string& path, int id) const {
    const auto original = ReadRecordOnDisk(BackupPathFor(path), id);
    if (!original) return false;
    const auto current = ReadRecordOnDisk(path, id);
    return current && current.value().record != original.value().record;
}

Status<WriteStepError> WriteHistory::RestoreFromBackup(const std::string& path, int id,
                                                       const QString& text) {
    const auto original = ReadRecordOnDisk(BackupPathFor(path), id);
    if (!original) return WriteStepError::NothingToDo;
    const auto current = ReadRecordOnDisk(path, id);
    if (!current) return WriteStepError::CannotWrite;
    if (current.value().record == original.value().record) return WriteStepError::NothingToDo;

    const auto written =
        RewriteRecordIfUnchanged(path, id, current.value(), original.value().record);
    if (!written) {
        const WriteStepError error = FromGuardedWriteError(written.error());
        if (error != WriteStepError::WriteFailed) return error;
        // Also a write that failed part way is a step: undo puts the face back whole.
        AddWrite(path, id, current.value(), text, original.value().record);
        ReportRewritten(path, id);
        return error;
    }
    RecordOnDisk after = current.value();
    after.record = original.value().record;
    m_stack.push(
        std::make_unique<WriteRecordCommand>(path, id, current.value(), after, text).release());
    ReportRewritten(path, id);
    return {};
}

void WriteHistory::ReportRewritten(const std::string& path, int id) {
    emit recordRewritten(path, id);
}

IndexedFaceImage DecodedRecord(const RecordOnDisk& onDisk) {
    IndexedFaceImage face{};
    DecodePlanarFace(onDisk.record, face);
    return face;
}

}  // namespace marvkao
