// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

#include "editor/face_find.h"

class QLabel;
class QLineEdit;

namespace marvkao {
class FaceEditorSession;
}

// The find field over the top edge of the face grid ("얼굴 찾기", Ctrl+F): not a dialog, hidden
// until opened, so the window looks as before while it is closed. What is typed finds faces of
// the open face file (FindFaces); Enter selects the first face found (turning the page), Enter
// or F3 again the next, Shift+Enter or Shift+F3 the previous, round at either end; the label
// beside the field says "3 / 12" or "없음". Esc closes it and gives the focus back to the window.
class FaceFindBar : public QFrame {
    Q_OBJECT
public:
    FaceFindBar(marvkao::FaceEditorSession& session, QWidget& window);
    ~FaceFindBar() override;

    // Shows the field with its text selected for typing.
    void Open();
    void Close();
    // Selects the next (or previous) face found; opens the field first when it is closed.
    void Step(bool forward);
    // The faces the text finds, while the field is open (the window outlines them).
    const marvkao::FoundFaces& Found() const { return m_found; }
    bool IsOpen() const { return isVisible(); }

signals:
    // The faces found or the face landed on changed, or the field opened or closed.
    void foundChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Search();
    void ShowStatus();

    marvkao::FaceEditorSession& m_session;
    QWidget& m_window;
    QLineEdit* m_field = nullptr;
    QLabel* m_status = nullptr;
    marvkao::FoundFaces m_found;
};
