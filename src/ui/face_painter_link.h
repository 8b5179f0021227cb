// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <memory>

#include "editor/painter/face_paint_document.h"

class QAction;
class QWidget;
class UserPrompts;

namespace marvkao {
class FaceEditorSession;
namespace painter {
class PainterWindow;
}
}  // namespace marvkao

// Joins the window "얼굴 그리기" to the editor's session. There is one painter window at a time; it
// shows the selected face as the session's drafts hold it (its draft, else the face from its
// file), and what is drawn goes into that draft as a step of the face's history, which the
// session's working picture follows too. "그림 교체" (`writeAction`) is offered in the painter
// as well. Closing the painter window hides it and keeps every draft; its place, size and zoom
// are kept in the user's settings for the next run.
class FacePainterLink : public QObject {
    Q_OBJECT
public:
    FacePainterLink(marvkao::FaceEditorSession& session, QWidget& owner, QAction& writeAction,
                    UserPrompts& prompts);
    ~FacePainterLink() override;

    // Shows the painter window (made on first use) with the working picture, or raises and
    // activates the one already shown.
    void Open();
    // The painter window and the drawing it shows, or null before the first Open.
    marvkao::painter::PainterWindow* Window() const { return m_window.get(); }
    const marvkao::paint::FacePaintDocument* Document() const { return m_document.get(); }
    // Hides the painter window, when there is one.
    void Close();

private:
    // Shows the selected face in the document (with its own history).
    void FollowSelectedFace();
    // Puts the new painter window where it was last time (with its zoom), else beside the
    // editor where the screen has room.
    void PlaceWindow();
    // "참고 얼굴...": asks for a face of any face file of the game folder and shows it in the
    // painter.
    void ChooseReferenceFace();

    marvkao::FaceEditorSession& m_session;
    QWidget& m_owner;
    QAction& m_writeAction;
    UserPrompts& m_prompts;
    std::unique_ptr<marvkao::paint::FacePaintDocument> m_document;
    std::unique_ptr<marvkao::painter::PainterWindow> m_window;  // destroyed before the document
};
