// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUndoCommand>
#include <string>

#include "common/result.h"

namespace marvkao {

enum class WriteStepError;

// A change of the names list as a step of the write history: the whole list before and after
// (a names list is a few kilobytes). Unlike the record steps, it does its own work: undo() puts
// the earlier list back and redo() the later one, each only while the file holds what the other
// left there, through the same one-time copy and atomic replacement as the change itself. The
// change is made before the step is pushed, so the first redo() (from the push) writes nothing.
class NamesListStep : public QUndoCommand {
public:
    NamesListStep(std::string path, std::string before, std::string after, const QString& text);

    const std::string& Path() const { return m_strPath; }
    // Whether the list on disk holds what undo (or redo) expects to find there.
    bool Applicable(bool undo) const;
    // The outcome of the last undo() or redo().
    Status<WriteStepError> Outcome() const { return m_outcome; }
    // After a failed undo() or redo() (the list then stays as it was): the stack's move back
    // to where it was writes nothing either.
    bool SkipsNextMove() const { return m_bSkipNext; }

    void undo() override;
    void redo() override;

private:
    void Write(const std::string& expected, const std::string& replacement);

    std::string m_strPath;
    std::string m_before;
    std::string m_after;
    bool m_bSkipNext = true;  // the push's redo(): the change is already written
    Status<WriteStepError> m_outcome;
};

}  // namespace marvkao
