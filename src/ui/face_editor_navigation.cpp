// The four page buttons, the choice of face file, and RefreshView.
// The page buttons act only while the last painting showed faces.

#include "ui/face_editor_dlg.h"
#include "ui/face_grid_geometry.h"

int CFaceEditorDlg::LastPage() const { return marvkao::PageCountFor(m_faceList.size()); }

void CFaceEditorDlg::GoToPage(int page) {
    m_nPage = page;
    RefreshView();
    CopySelectedFaceToWorkingPicture();
    EnableControl(IDC_REPLACE_PICTURE, false);
}

void CFaceEditorDlg::OnFirstPage() {
    if (m_nPage != 1 && m_nFacesOnPage != 0) GoToPage(1);
}

void CFaceEditorDlg::OnPrevPage() {
    if (m_nPage != 1 && m_nFacesOnPage != 0) GoToPage(m_nPage - 1);
}

void CFaceEditorDlg::OnNextPage() {
    if (m_nPage != LastPage() && m_nFacesOnPage != 0) GoToPage(m_nPage + 1);
}

void CFaceEditorDlg::OnLastPage() {
    const int lastPage = LastPage();
    if (m_nPage != lastPage && m_nFacesOnPage != 0) GoToPage(lastPage);
}

void CFaceEditorDlg::OnSourceSelected() {
    m_nSelectedSlot = 0;
    LoadCurrentSource();
}

void CFaceEditorDlg::RefreshView() {
    update(face_grid::GridArea());
    update(face_grid::PreviewRect());
    m_strPageText = QStringLiteral("%1 / %2").arg(m_nPage).arg(m_nPageCount);
    UpdateData();
}
