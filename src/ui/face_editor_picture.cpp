// The working picture: filled from the selected face or from a bitmap file, and written over
// the selected face.

#include "facedata/face_codec.h"
#include "picture/bitmap_import.h"
#include "picture/face_backup.h"
#include "picture/record_write.h"
#include "ui/face_editor_dlg.h"
#include "ui/file_system_text.h"
#include "ui/ui_texts.h"
#include "ui/user_prompts.h"

namespace {

// The message for a refused picture; nothing for a file that cannot be opened.
std::optional<QString> MessageFor(marvkao::BitmapError error) {
    switch (error) {
        case marvkao::BitmapError::CannotOpen:
            return std::nullopt;
        case marvkao::BitmapError::UnsupportedFormat:
            return ui_text::UnsupportedFormat();
        case marvkao::BitmapError::UnsupportedImage:
            return ui_text::UnsupportedImage();
    }
    return ui_text::UnsupportedFormat();
}

// A write that failed after the file was opened may have changed the record on the disk.
bool MayHaveWritten(marvkao::RecordWriteError error) {
    return error == marvkao::RecordWriteError::WriteFailed ||
           error == marvkao::RecordWriteError::SyncFailed;
}

}  // namespace

void CFaceEditorDlg::OnOpenPicture() {
    const std::optional<QString> chosen = m_prompts.ChooseOpenFile(this, ui_text::BitmapFilter());
    if (!chosen) {
        EnableControl(IDC_REPLACE_PICTURE, true);
        return;
    }
    auto picture = marvkao::ReadFaceBitmapFile(ToFileSystemPath(*chosen));
    if (!picture) {
        if (const auto message = MessageFor(picture.error())) m_prompts.ShowMessage(this, *message);
        return;
    }
    m_workingPicture = picture.value();
    RefreshView();
    EnableControl(IDC_REPLACE_PICTURE, true);
}

void CFaceEditorDlg::CopySelectedFaceToWorkingPicture() {
    if (m_nSelectedSlot < 0) return;
    if (const marvkao::FaceRecord* record = FindFaceAt(m_nSelectedSlot)) {
        m_workingPicture = record->m_indexedImage;
    }
}

void CFaceEditorDlg::OnReplacePicture() {
    marvkao::FaceRecord* record = m_nSelectedSlot >= 0 ? FindFaceAt(m_nSelectedSlot) : nullptr;
    if (record == nullptr) {
        // No face at the selected position: there is no record to write over.
        m_prompts.ShowMessage(this, ui_text::SaveFailed());
        return;
    }
    marvkao::PlanarFaceImage planar{};
    marvkao::EncodePlanarFace(m_workingPicture, planar);
    const std::string path = CurrentSourcePath();
    // The face file is copied aside once before it is first changed.
    if (!marvkao::EnsureFaceFileBackup(path)) {
        m_prompts.ShowMessage(this, ui_text::SaveFailed());
        return;
    }
    const auto written = marvkao::WriteFaceRecord(path, record->m_nId, planar);
    if (!written) {
        m_prompts.ShowMessage(this, ui_text::SaveFailed());
        if (!MayHaveWritten(written.error())) return;
    }
    record->m_planarImage = planar;
    record->m_indexedImage = m_workingPicture;
    RefreshView();
}
