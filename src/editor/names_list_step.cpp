// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/names_list_step.h"

#include "editor/write_history.h"
#include "picture/names_list_write.h"

namespace marvkao {

// Swaps a whole names list between two saved texts as the undo stack moves. undo() and redo()
// share Write with the texts exchanged, and Write replaces the file only when its bytes equal the
// expected text.
NamesListStep::NamesListStep(std::string path, std::string before, std::string after,
                             const QString& text)
    : QUndoCommand(text),
      m_strPath(std::move(path)),
      m_before(std::move(before)),
      m_after(std::move(after)) {}

bool NamesListStep::Applicable(bool undo) const {
    const auto onDisk = ReadNamesListBytes(m_strPath);
    return onDisk && onDisk.value() == (undo ? m_after : m_before);
}

void NamesListStep::undo() { Write(m_after, m_before); }

void NamesListStep::redo() { Write(m_before, m_after); }

void NamesListStep::Write(const std::string& expected, const std::string& replacement) {
    if (m_bSkipNext) {
        m_bSkipNext = false;
        // A skipped move clears the outcome too, so a failure has to be read before the stack is
        // moved back.
        m_outcome = {};
        return;
    }
    const auto onDisk = ReadNamesListBytes(m_strPath);
    if (!onDisk) {
        m_outcome = WriteStepError::CannotWrite;
    } else if (onDisk.value() != expected) {
        m_outcome = WriteStepError::FileChanged;
    } else if (!WriteNamesList(m_strPath, replacement)) {
        m_outcome = WriteStepError::CannotWrite;
    } else {
        m_outcome = {};
        return;
    }
    // The stack has moved but the file has not; without the skip, the move back would compare the
    // file with the wrong text.
    m_bSkipNext = true;
}

}  // namespace marvkao
