// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/face_painter_link.h"

#include <QAction>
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
    // The list holds pointers of one type, so a signal with other parameters cannot be added to it
    // and needs a connect of its own.
    for (auto signal : {&FaceEditorSession::selectionChanged, &FaceEditorSession::pageChanged,
                        &FaceEditorSession::facesChanged, &FaceEditorSession::sourceOpened}) {
        connect(&m_session, signal, this, &FacePainterLink::FollowSelectedFace);
    }
    // A picture shown without a face (an empty face file) follows the working picture.
    connect(&m_session, &FaceEditorSession::workingPictureChanged, this, [this] {
        // With a face selected, changes to the working picture are not followed:
        // FollowSelectedFace() then takes the stored picture from the face's slot if it can.
        if (m_document && !m_session.HasSelectedFace()) FollowSelectedFace();
    });
}

FacePainterLink::~FacePainterLink() = default;

// Both objects are made on the first call and kept, so later calls show the same window again. The
// document comes first because the window is built on a reference to it.
void FacePainterLink::Open() {
    if (!m_document) {
        m_document = std::make_unique<marvkao::paint::FacePaintDocument>(m_session.Drafts());
    }
    if (!m_window) {
        // A window of its own that belongs to the editor: it stays usable while the editor runs
        // modally and goes with it.
        m_window = std::make_unique<marvkao::painter::PainterWindow>(*m_document, &m_owner);
        m_window->AddWriteAction(&m_writeAction);
        // Place and zoom are restored only when the window is made, not each time it is opened.
        PlaceWindow();
        connect(m_window.get(), &marvkao::painter::PainterWindow::referenceFaceRequested, this,
                &FacePainterLink::ChooseReferenceFace);
        connect(m_window.get(), &marvkao::painter::PainterWindow::closed, this, [this] {
            marvkao::StorePlace(marvkao::kPainterPlaceKey, *m_window);
            marvkao::StoreNumber(marvkao::kPainterZoomKey, m_window->Canvas().Zoom());
        });
    }
    // Signals that came before the first Open() were ignored for lack of a document, so the
    // current face is fetched before the window appears.
    FollowSelectedFace();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void FacePainterLink::PlaceWindow() {
    // Zoom and place are stored separately and either may be missing. Without a place the window
    // goes beside the editor, or is not moved if the editor has no screen.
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
    // The index is checked against the labels, which run parallel to the sources, so it is valid
    // for both lists below.
    if (!choice || choice->file < 0 || choice->file >= labels.size()) return;
    const std::string path =
        marvkao::SourceFileForLabel(folder, sources[static_cast<std::size_t>(choice->file)]->label);
    // The run's one store of that face file.
    const std::shared_ptr<marvkao::FaceFileStore> opened = m_session.FaceFile(path);
    if (!opened) {
        m_prompts.ShowMessage(m_window.get(),
                              tr("얼굴 파일을 열 수 없습니다: %1").arg(FromFileSystemPath(path)));
        return;
    }
    // The shared pointer stays in scope to the end, which keeps the store alive while its picture
    // is in use.
    const marvkao::FaceFileStore& file = *opened;
    // The question allows ids up to 99999 whatever the file holds, so a missing face is an
    // ordinary answer here.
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

void FacePainterLink::FollowSelectedFace() {
    if (!m_document) return;
    const bool hasFace = m_session.HasSelectedFace();
    // 0 stands for no face: it skips the backup and leaves the name empty.
    const int id = hasFace ? m_session.SelectedFaceId() : 0;
    const IndexedFaceImage* storedFace =
        hasFace ? m_session.FaceInSlot(m_session.SelectedSlot()) : nullptr;
    // Falls back to the working picture both when no face is selected and when the selected slot
    // holds none.
    const IndexedFaceImage& stored =
        storedFace != nullptr ? *storedFace : m_session.WorkingPicture();
    const std::optional<IndexedFaceImage> backup = id > 0 ? m_session.BackupFace(id) : std::nullopt;
    // Without a selected face the document gets a default key.
    m_document->ShowFace(hasFace ? m_session.KeyOf(id) : marvkao::DraftKey{}, stored, backup);
    if (m_window) m_window->SetFaceName(id > 0 ? m_session.FaceName(id) : QString());
}
