// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <optional>

namespace marvkao {

// Which page of the open face file is shown and which face on it is selected. Pages count from
// 1 and hold 15 faces (slots 0 ... 14); the slot is -1 until the first face file is opened.
// pageChanged fires when the page or the page count changed (or a face file was opened or
// closed), selectionChanged when another face
// is selected (another slot, or the same slot of another page); neither fires otherwise.
class Pager : public QObject {
    Q_OBJECT
public:
    explicit Pager(QObject* parent = nullptr);
    ~Pager() override;

    int Page() const { return m_page; }
    // The pages of the last face file that was opened.
    int PageCount() const { return m_pageCount; }
    int FaceCount() const { return m_faceCount; }
    int SelectedSlot() const { return m_slot; }
    int LastPage() const;
    int FacesOnPage() const;
    // The id of the face in `slot` of the page, or nothing when no face is there.
    std::optional<int> FaceIdInSlot(int slot) const;
    // A face of this page is selected.
    bool HasSelectedFace() const { return m_slot >= 0 && FacesOnPage() >= 1; }
    // The id the selected slot stands for on this page.
    int SelectedFaceId() const;

    // The page commands act only while the page shows faces.
    bool CanGoBack() const { return m_page != 1 && FacesOnPage() != 0; }
    bool CanGoOn() const { return m_page != LastPage() && FacesOnPage() != 0; }

    // A face file of `count` faces was opened: its first page, its first face selected.
    void Open(int count);
    // A face file could not be opened: no faces on page 1; the page count and the slot of the
    // last face file stay.
    void OpenFailed();
    // No face file: page 1 of none, nothing selected.
    void Close();
    // The open face file holds `count` faces now (it was read again): the page and the slot stay
    // where they still can.
    void SetFaceCount(int count);
    // Shows `page`; a page with fewer faces than the selected slot needs selects its first face.
    void GoTo(int page);
    // Selects the face in `slot`; false (nothing changes) when no face is there.
    bool Select(int slot);
    // Shows the page of face `id` with that face selected.
    void SelectFace(int id);

signals:
    void pageChanged();
    void selectionChanged();

private:
    // Sets everything at once and says what changed.
    void Set(int faceCount, int pageCount, int page, int slot);

    int m_faceCount = 0;
    int m_pageCount = 0;
    int m_page = 1;
    int m_slot = -1;
};

}  // namespace marvkao
