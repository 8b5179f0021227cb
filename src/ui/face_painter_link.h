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
// shows the session's working picture as the face it stands for (the face file's path and the
// face's id), so each face keeps its own drawing history for the run. What is drawn becomes the
// working picture at once and arms "그림 교체", whose action (`writeAction`) the painter offers
// too. Closing the painter window hides it and keeps what was drawn in the working picture; its
// place, size and zoom are kept in the user's settings for the next run.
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
    // The working picture holds drawing that is not in the face file.
    bool HasUnwrittenDrawing() const;
    // Hides the painter window, when there is one.
    void Close();

private:
    // Shows the working picture in the document: another face gets its own history, a picture
    // changed from outside (a picture taken in, the face selected again) is one step of it.
    void FollowWorkingPicture();
    void TakeDrawing();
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
    bool m_following = false;  // the document is being set from the session
    bool m_drawing = false;    // the session is being set from the document
    bool m_drawn = false;      // the working picture was drawn since it last came from outside
};
