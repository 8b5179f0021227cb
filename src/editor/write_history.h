// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/result.h"
#include "editor/editor_error.h"
#include "facedata/face_file_store.h"

namespace marvkao {

// One record written through `store`: the face file's owner and the step it returned.
struct FaceWrite {
    std::shared_ptr<FaceFileStore> store;
    WriteStep step;
};

// The writes of one run of the editor to face files, whichever file each went to: a list of
// plain steps and a cursor. A step is kept only after its write succeeded (Add); Undo writes the
// step's record before back and Redo its record after again, each through the store the write
// went through and only while the file holds what the other left there (FaceFileStore::Write
// checks that). A refused or failed step writes nothing and leaves the cursor where it was, so
// it can be tried again. A change of the names list ("이름 바꾸기") is a step too: the whole list
// before and after (a few kilobytes), put back or written again only while the file holds what
// the other left there, through the same one-time copy and atomic replacement as the change.
class WriteHistory : public QObject {
    Q_OBJECT
public:
    explicit WriteHistory(QObject* parent = nullptr);
    ~WriteHistory() override;

    // After a write through `store` succeeded: keeps its step (text: what the user did). Steps
    // undone before are dropped.
    void Add(std::shared_ptr<FaceFileStore> store, const WriteStep& step, const QString& text);
    // After several writes succeeded (in one face file or several): keeps them as one step, undone
    // and redone together. Undo and Redo check every record first and write none while one of
    // them is not as the step left it; a write that fails half-way puts back the ones it did.
    void AddWrites(std::vector<FaceWrite> writes, const QString& text);

    // After a change of the names list at `path` from `before` to `after` was written: keeps its
    // step, as Add does.
    void AddNamesListChange(const std::string& path, std::string before, std::string after,
                            const QString& text);

    bool CanUndo() const { return m_cursor > 0; }
    bool CanRedo() const { return m_cursor < m_steps.size(); }
    // NotAvailable when there is no step; FileChangedOnDisk when the file is no longer as the
    // step left it; SaveFailed (with the file and the system's reason) when it cannot be written.
    Status<EditorError> Undo();
    Status<EditorError> Redo();

    // The steps kept, and how many of them are done (the rest are undone).
    std::size_t StepCount() const { return m_steps.size(); }
    std::size_t DoneCount() const { return m_cursor; }
signals:
    // Record `id` of the face file `path` was written by Undo or Redo.
    void recordRewritten(const std::string& path, int id);
    // The names list at `path` was written by Undo or Redo.
    void namesListRewritten(const std::string& path);
    // What Undo and Redo can do changed.
    void historyChanged();

private:
    struct NamesListChange {
        std::string path;
        std::string before;
        std::string after;
    };
    // Writes to face files (`writes`) or a change of the names list (`names` set).
    struct Step {
        std::vector<FaceWrite> writes;
        QString text;
        std::optional<NamesListChange> names;
    };
    void Keep(Step step);
    Status<EditorError> Rewrite(const Step& step, bool undo);
    Status<EditorError> CheckOnDisk(const std::vector<FaceWrite>& writes, bool undo) const;
    Status<EditorError> RewriteOne(const FaceWrite& write, bool undo);
    Status<EditorError> RewriteNamesList(const NamesListChange& change, bool undo);

    std::vector<Step> m_steps;
    std::size_t m_cursor = 0;
};

}  // namespace marvkao
