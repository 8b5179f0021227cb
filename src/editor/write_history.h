#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "common/result.h"
#include "editor/editor_error.h"
#include "facedata/face_file_store.h"

namespace marvkao {

// The writes of one run of the editor to face files, whichever file each went to: a list of
// plain steps and a cursor. A step is kept only after its write succeeded (Add); Undo writes the
// step's record before back and Redo its record after again, each through the store the write
// went through and only while the file holds what the other left there (FaceFileStore::Write
// checks that). A refused or failed step writes nothing and leaves the cursor where it was, so
// it can be tried again.
class WriteHistory : public QObject {
    Q_OBJECT
public:
    explicit WriteHistory(QObject* parent = nullptr);
    ~WriteHistory() override;

    // After a write through `store` succeeded: keeps its step (text: what the user did). Steps
    // undone before are dropped.
    void Add(std::shared_ptr<FaceFileStore> store, const WriteStep& step, const QString& text);

    bool CanUndo() const { return m_cursor > 0; }
    bool CanRedo() const { return m_cursor < m_steps.size(); }
    // NotAvailable when there is no step; FileChangedOnDisk when the file is no longer as the
    // step left it; SaveFailed (with the file and the system's reason) when it cannot be written.
    Status<EditorError> Undo();
    Status<EditorError> Redo();

    // The steps kept, and how many of them are done (the rest are undone).
    std::size_t StepCount() const { return m_steps.size(); }
    std::size_t DoneCount() const { return m_cursor; }
    // The store step `index` went through (for a view that wants the same owner of that file).
    std::shared_ptr<FaceFileStore> StoreOf(std::size_t index) const { return m_steps[index].store; }

signals:
    // Record `id` of the face file `path` was written by Undo or Redo.
    void recordRewritten(const std::string& path, int id);
    // What Undo and Redo can do changed.
    void historyChanged();

private:
    struct Step {
        std::shared_ptr<FaceFileStore> store;
        WriteStep step;
        QString text;
    };
    Status<EditorError> Rewrite(const Step& step, bool undo);

    std::vector<Step> m_steps;
    std::size_t m_cursor = 0;
};

}  // namespace marvkao
