#include "editor/write_history.h"

namespace marvkao {

WriteHistory::WriteHistory(QObject* parent) : QObject(parent) {}

WriteHistory::~WriteHistory() = default;

void WriteHistory::Add(std::shared_ptr<FaceFileStore> store, const WriteStep& step,
                       const QString& text) {
    m_steps.resize(m_cursor);
    m_steps.push_back(Step{std::move(store), step, text});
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
    const WriteStep& write = step.step;
    const auto written = undo ? step.store->Write(write.id, write.before, write.After())
                              : step.store->Write(write.id, write.after, write.Before());
    if (!written && written.error().intact) {
        return EditorError::FromFaceFile(EditorError::SaveFailed, step.store->Path(),
                                         written.error());
    }
    // Written, or a face left damaged: either way the face on disk changed.
    emit recordRewritten(step.store->Path(), write.id);
    if (!written) {
        return EditorError::FromFaceFile(EditorError::SaveFailed, step.store->Path(),
                                         written.error());
    }
    return {};
}

}  // namespace marvkao
