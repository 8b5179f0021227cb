// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/pager.h"

#include <algorithm>
#include <cstddef>

#include "facedata/face_store.h"

namespace marvkao {

// Keeps page, slot and counts in step. Every change works out all four values first and hands them
// to Set, which compares, stores and then signals.
Pager::Pager(QObject* parent) : QObject(parent) {}

Pager::~Pager() = default;

// Worked out from the face count, so after OpenFailed it can differ from PageCount(), which keeps
// the earlier file's value.
int Pager::LastPage() const { return PageCountFor(static_cast<std::size_t>(m_faceCount)); }

int Pager::FacesOnPage() const {
    // With 32 faces, page 3 has 32 - 30 = 2; page 4 would give -13, which the clamp turns into 0.
    const int left = m_faceCount - (m_page - 1) * FacesPerPage;
    return std::clamp(left, 0, FacesPerPage);
}

std::optional<int> Pager::FaceIdInSlot(int slot) const {
    if (slot < 0 || slot >= FacesOnPage()) return std::nullopt;
    return FaceIdAt(m_page, slot);
}

int Pager::SelectedFaceId() const { return FaceIdAt(m_page, m_slot); }

void Pager::Open(int count) { Set(count, PageCountFor(static_cast<std::size_t>(count)), 1, 0); }

void Pager::OpenFailed() { Set(0, m_pageCount, 1, m_slot); }

void Pager::Close() { Set(0, 0, 1, -1); }

void Pager::SetFaceCount(int count) {
    const int pages = PageCountFor(static_cast<std::size_t>(count));
    // The lower bound of 1 keeps page 1 for an empty file and gives clamp a valid range.
    const int page = std::clamp(m_page, 1, std::max(1, pages));
    const int left = std::clamp(count - (page - 1) * FacesPerPage, 0, FacesPerPage);
    // Slot 10 on page 3 falls back to 0 when 45 faces become 32, as only 2 are left there; -1
    // stays -1.
    Set(count, pages, page, m_slot > 0 && m_slot >= left ? 0 : m_slot);
}

void Pager::GoTo(int page) {
    const int left = std::clamp(m_faceCount - (page - 1) * FacesPerPage, 0, FacesPerPage);
    // The preview always shows the framed face.
    Set(m_faceCount, m_pageCount, page, m_slot > 0 && left < m_slot + 1 ? 0 : m_slot);
}

bool Pager::Select(int slot) {
    if (slot < 0 || slot + 1 > FacesOnPage()) return false;
    Set(m_faceCount, m_pageCount, m_page, slot);
    return true;
}

void Pager::SelectFace(int id) { Set(m_faceCount, m_pageCount, PageOfFace(id), SlotOfFace(id)); }

void Pager::Set(int faceCount, int pageCount, int page, int slot) {
    // A face file opened or closed shows a page, or none, even where the numbers stay.
    const bool pageMoved = page != m_page || pageCount != m_pageCount || faceCount != m_faceCount ||
                           (slot < 0) != (m_slot < 0);
    const bool otherFace = slot != m_slot || page != m_page || faceCount != m_faceCount;
    m_faceCount = faceCount;
    m_pageCount = pageCount;
    m_page = page;
    m_slot = slot;
    // Both signals wait until all members are set, so receivers see the new state whole.
    if (pageMoved) emit pageChanged();
    if (otherFace) emit selectionChanged();
}

}  // namespace marvkao
