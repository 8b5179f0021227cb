// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "editor/pack_application.h"

class PackFacesModel;
class QLabel;
class QPushButton;
class QTableView;
class UserPrompts;
namespace marvkao {
class FaceEditorSession;
}

// The window "얼굴 묶음 적용": a pack's title, author and notes, its faces with their check boxes
// (PackFacesModel) and "적용", which writes the faces checked into the open game as one step of
// the session's write history (one "실행 취소" takes them all back) and closes the window. A
// failure is told through `prompts`, nothing is written and the states are read again. The
// states follow writes the editor makes meanwhile. Deletes itself when closed.
class PackApplyWindow : public QDialog {
    Q_OBJECT
public:
    PackApplyWindow(marvkao::PackApplication application, marvkao::FaceEditorSession& session,
                    UserPrompts& prompts, QWidget* owner);
    ~PackApplyWindow() override;

    QTableView& FaceTable() const { return *m_table; }
    PackFacesModel& Faces() const { return *m_model; }
    QPushButton& ApplyButton() const { return *m_apply; }
    // "새 얼굴 3, 이미 적용됨 1, 충돌 1, 없는 얼굴 0".
    QString SummaryText() const;

private:
    void BuildLayout();
    void OnApply();
    void ReadStatesAgain();
    void ShowSummary();

    marvkao::PackApplication m_application;
    marvkao::FaceEditorSession& m_session;
    UserPrompts& m_prompts;
    PackFacesModel* m_model = nullptr;  // children of the window
    QTableView* m_table = nullptr;
    QLabel* m_summary = nullptr;
    QPushButton* m_apply = nullptr;
};
