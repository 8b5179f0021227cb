#include "ui/face_painter_link.h"

#include <QAction>
#include <QScopedValueRollback>
#include <QWidget>
#include <optional>
#include <string>

#include "editor/face_editor_session.h"
#include "ui/file_system_text.h"
#include "ui/painter/painter_window.h"

using marvkao::FaceEditorSession;
using marvkao::IndexedFaceImage;

FacePainterLink::FacePainterLink(FaceEditorSession& session, QWidget& owner, QAction& writeAction)
    : m_session(session), m_owner(owner), m_writeAction(writeAction) {
    for (auto signal : {&FaceEditorSession::workingPictureChanged,
                        &FaceEditorSession::selectionChanged, &FaceEditorSession::pageChanged,
                        &FaceEditorSession::facesChanged, &FaceEditorSession::sourceOpened}) {
        connect(&m_session, signal, this, &FacePainterLink::FollowWorkingPicture);
    }
}

FacePainterLink::~FacePainterLink() = default;

void FacePainterLink::Open() {
    if (!m_document) {
        m_document = std::make_unique<marvkao::paint::FacePaintDocument>();
        connect(m_document.get(), &marvkao::paint::FacePaintDocument::pictureChanged, this,
                &FacePainterLink::TakeDrawing);
    }
    FollowWorkingPicture();
    if (!m_window) {
        // A window of its own that belongs to the editor: it stays usable while the editor runs
        // modally and goes with it.
        m_window = std::make_unique<marvkao::painter::PainterWindow>(*m_document, &m_owner);
        m_window->AddWriteAction(&m_writeAction);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void FacePainterLink::Close() {
    if (m_window) m_window->close();
}

bool FacePainterLink::HasUnwrittenDrawing() const {
    return m_document && m_drawn && m_document->IsModified();
}

void FacePainterLink::FollowWorkingPicture() {
    if (!m_document || m_drawing) return;
    const QScopedValueRollback following(m_following, true);
    const IndexedFaceImage& working = m_session.WorkingPicture();
    const bool hasFace = m_session.HasSelectedFace();
    const int id = hasFace ? m_session.SelectedFaceId() : 0;
    const std::string path = m_session.CurrentSourcePath();
    const marvkao::paint::FaceKey key{FromFileSystemPath(path), id};
    const IndexedFaceImage* storedFace =
        hasFace ? m_session.FaceInSlot(m_session.SelectedSlot()) : nullptr;
    const IndexedFaceImage& stored = storedFace != nullptr ? *storedFace : working;
    const std::optional<IndexedFaceImage> backup = id > 0 ? m_session.BackupFace(id) : std::nullopt;

    if (key == m_document->Key() && working != m_document->Picture()) {
        // The same face, its picture replaced from outside: undo brings the drawing back.
        m_document->ShowFace(key, m_document->Picture(), stored, backup);
        m_document->Change(working, tr("그림 바뀜"));
        m_drawn = false;
        return;
    }
    if (key != m_document->Key()) m_drawn = false;
    m_document->ShowFace(key, working, stored, backup);
}

void FacePainterLink::TakeDrawing() {
    if (m_following) return;
    const QScopedValueRollback drawing(m_drawing, true);
    if (m_session.SetDrawnPicture(m_document->Picture())) m_drawn = true;
}
