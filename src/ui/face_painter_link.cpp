// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/face_painter_link.h"

#include <QAction>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "editor/face_editor_session.h"
#include "facedata/face_file_store.h"
#include "facedata/face_source.h"
#include "ui/file_system_text.h"
#include "ui/painter/painter_canvas.h"
#include "ui/painter/painter_window.h"
#include "ui/user_prompts.h"
#include "ui/window_places.h"

using marvkao::FaceEditorSession;
using marvkao::IndexedFaceImage;

namespace {

// The largest id the face question offers (face files hold fewer faces).
constexpr int kMaxReferenceId = 99999;

}  // namespace

FacePainterLink::FacePainterLink(FaceEditorSession& session, QWidget& owner, QAction& writeAction,
                                 UserPrompts& prompts)
    : m_session(session), m_owner(owner), m_writeAction(writeAction), m_prompts(prompts) {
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
        PlaceWindow();
        connect(m_window.get(), &marvkao::painter::PainterWindow::referenceFaceRequested, this,
                &FacePainterLink::ChooseReferenceFace);
        connect(m_window.get(), &marvkao::painter::PainterWindow::closed, this, [this] {
            marvkao::StorePlace(marvkao::kPainterPlaceKey, *m_window);
            marvkao::StoreNumber(marvkao::kPainterZoomKey, m_window->Canvas().Zoom());
        });
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void FacePainterLink::PlaceWindow() {
    if (const auto zoom = marvkao::StoredNumber(marvkao::kPainterZoomKey)) {
        m_window->Canvas().SetZoom(*zoom);
    }
    if (const auto place = marvkao::StoredPlace(marvkao::kPainterPlaceKey)) {
        m_window->setGeometry(*place);
        return;
    }
    const QScreen* screen = m_owner.screen();
    if (!screen) return;
    m_window->move(marvkao::PlaceBeside(m_owner.frameGeometry(), m_window->frameGeometry().size(),
                                        screen->availableGeometry()));
}

void FacePainterLink::ChooseReferenceFace() {
    const std::string& folder = m_session.GameFolder();
    const std::vector<const marvkao::FaceSource*> sources = marvkao::PresentFaceSources(folder);
    if (sources.empty()) {
        m_prompts.ShowMessage(m_window.get(), tr("게임 폴더에 얼굴 파일이 없습니다."));
        return;
    }
    QStringList labels;
    for (const marvkao::FaceSource* source : sources) {
        labels.append(
            QString::fromUtf8(source->label.data(), static_cast<qsizetype>(source->label.size())));
    }
    const auto choice =
        m_prompts.ChooseFace(m_window.get(), tr("참고 얼굴"), labels, kMaxReferenceId);
    if (!choice || choice->file < 0 || choice->file >= labels.size()) return;
    const std::string path =
        marvkao::SourceFileForLabel(folder, sources[static_cast<std::size_t>(choice->file)]->label);
    auto opened = marvkao::FaceFileStore::Open(path);
    if (!opened) {
        m_prompts.ShowMessage(m_window.get(),
                              tr("얼굴 파일을 열 수 없습니다: %1").arg(FromFileSystemPath(path)));
        return;
    }
    const marvkao::FaceFileStore& file = opened.value();
    const IndexedFaceImage* picture = file.Picture(choice->id);
    if (!picture) {
        m_prompts.ShowMessage(m_window.get(), tr("%1에는 %2번 얼굴이 없습니다 (1 ~ %3).")
                                                  .arg(labels[choice->file])
                                                  .arg(choice->id)
                                                  .arg(file.Count()));
        return;
    }
    m_window->ShowReferenceFace(*picture, tr("%1 %2번").arg(labels[choice->file]).arg(choice->id));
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
