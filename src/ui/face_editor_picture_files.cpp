// Pictures out and in: any face saved as a picture file, and any 64 x 80 picture (chosen in the
// file dialog or dropped on the window) taken as the working picture by its colours. Saving
// never writes a face file; an imported picture reaches a face file only through "그림 교체".

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMetaObject>

#include "imageio/face_picture_load.h"
#include "imageio/face_picture_save.h"
#include "ui/face_editor_dlg.h"
#include "ui/face_grid_geometry.h"
#include "ui/face_picture_files.h"
#include "ui/file_system_text.h"
#include "ui/ui_texts.h"
#include "ui/user_prompts.h"

std::unique_ptr<QMenu> CFaceEditorDlg::BuildPictureMenu(const QPoint& clientPos) {
    const std::optional<int> slot = face_grid::SlotAt(clientPos);
    if (slot && *slot < m_nFacesOnPage) {
        const marvkao::FaceRecord* record = FindFaceAt(*slot);
        if (record == nullptr) return nullptr;
        const int slotHit = *slot;
        return MakePictureMenu([this, face = record->m_indexedImage,
                                id = record->m_nId] { SavePictureFile(face, id); },
                               [this, slotHit] {
                                   // The picture is meant for this face: select it first, as a
                                   // click does, so that "그림 교체" writes over it.
                                   if (slotHit >= m_nFacesOnPage) return;
                                   OnLButtonDown(face_grid::CellRect(slotHit).center());
                                   OnImportPicture();
                               });
    }
    if (face_grid::PreviewRect().contains(clientPos) && CanSaveWorkingPicture()) {
        return MakePictureMenu([this] { OnSaveWorkingPicture(); }, [this] { OnImportPicture(); });
    }
    return nullptr;
}

std::unique_ptr<QMenu> CFaceEditorDlg::MakePictureMenu(std::function<void()> save,
                                                       std::function<void()> import) {
    auto menu = std::make_unique<QMenu>(this);
    menu->setObjectName(QStringLiteral("pictureMenu"));
    // Queued, so the file dialog opens after the menu has closed.
    connect(menu->addAction(ui_text::SavePictureMenuItem()), &QAction::triggered, this,
            std::move(save), Qt::QueuedConnection);
    QAction* importAction = menu->addAction(ui_text::ImportPictureMenuItem());
    importAction->setEnabled(CanImportPicture());
    connect(importAction, &QAction::triggered, this, std::move(import), Qt::QueuedConnection);
    return menu;
}

bool CFaceEditorDlg::CanSaveWorkingPicture() const {
    // The preview shows the working picture once a face file has been read.
    return m_nSelectedSlot >= 0;
}

bool CFaceEditorDlg::CanImportPicture() const {
    // The same moments as "그림 열기": once a face file is listed.
    const QWidget* openPicture = Control(IDC_OPEN_PICTURE);
    return openPicture != nullptr && openPicture->isEnabled();
}

void CFaceEditorDlg::OnSaveWorkingPicture() {
    if (!CanSaveWorkingPicture()) return;
    SavePictureFile(m_workingPicture, marvkao::FaceIdAt(m_nPage, m_nSelectedSlot));
}

void CFaceEditorDlg::SavePictureFile(const marvkao::IndexedFaceImage& face, int faceId) {
    const QString faceFileBaseName = QFileInfo(FromFileSystemPath(CurrentSourcePath())).baseName();
    const std::optional<QString> chosen = m_prompts.ChooseSaveFile(
        this, ui_text::PictureSaveFilter(), SuggestedPictureName(faceFileBaseName, faceId));
    if (!chosen) return;
    // A name that asks for neither .bmp nor .png is refused like a file that cannot be written.
    if (!marvkao::SaveFacePicture(face, *chosen))
        m_prompts.ShowMessage(this, ui_text::SaveFailed());
}

void CFaceEditorDlg::OnImportPicture() {
    if (!CanImportPicture()) return;
    const std::optional<QString> chosen =
        m_prompts.ChooseOpenFile(this, ui_text::PictureOpenFilter());
    if (chosen) ImportPictureFile(*chosen);
}

void CFaceEditorDlg::ImportPictureFile(const QString& path) {
    // Every picture is taken by its colours, also a bitmap in the exact shape "그림 열기" takes by
    // its pixel values: a picture comes here from any paint program, and its colours are what
    // the user sees. For a bitmap drawn with the face palette both ways give the same face;
    // "그림 열기" stays the way to bring pixel values in as they are.
    auto loaded = marvkao::LoadFacePicture(path);
    if (!loaded) {
        m_prompts.ShowMessage(this, PictureLoadMessage(loaded.error()));
        return;
    }
    m_workingPicture = loaded.value().image;
    RefreshView();
    EnableControl(IDC_REPLACE_PICTURE, true);
    if (const auto note = ApproximationMessage(loaded.value().approximatedPixels)) {
        m_prompts.ShowMessage(this, *note);
    }
}

void CFaceEditorDlg::dragEnterEvent(QDragEnterEvent* event) {
    if (CanImportPicture() && DroppedPictureFile(*event->mimeData())) {
        event->acceptProposedAction();
        return;
    }
    event->ignore();
}

void CFaceEditorDlg::dropEvent(QDropEvent* event) {
    const std::optional<QString> path =
        CanImportPicture() ? DroppedPictureFile(*event->mimeData()) : std::nullopt;
    if (!path) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The import may show a message: it runs once the drop has ended, so the program the file
    // was dragged from is not kept waiting for the message box.
    QMetaObject::invokeMethod(
        this, [this, file = *path] { ImportPictureFile(file); }, Qt::QueuedConnection);
}
