// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

#include "ui/user_prompts.h"

class QLabel;
class QScrollArea;
class QVBoxLayout;

// The window of closing the editor while drafts exist: the drafts (face file, id, name, the
// draft at 1x) and "모두 쓰기", "버리기", "취소" (Esc). "모두 쓰기" writes them all through
// `writeAll`; when some could not be written the window stays open, says which and lists the
// drafts left.
class DraftsCloseWindow : public QDialog {
    Q_OBJECT
public:
    DraftsCloseWindow(std::function<std::vector<DraftListRow>()> rows,
                      std::function<std::optional<QString>()> writeAll, QWidget* owner);
    ~DraftsCloseWindow() override;

    DraftsCloseChoice Choice() const { return m_choice; }

private:
    void ShowRows();
    void OnWriteAll();

    std::function<std::vector<DraftListRow>()> m_rows;
    std::function<std::optional<QString>()> m_writeAll;
    QVBoxLayout* m_layout = nullptr;
    QScrollArea* m_list = nullptr;
    QLabel* m_failure = nullptr;
    DraftsCloseChoice m_choice = DraftsCloseChoice::Cancel;
};
