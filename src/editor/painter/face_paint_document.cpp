// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/painter/face_paint_document.h"

#include <algorithm>

#include "editor/painter/face_paint_ops.h"
#include "facedata/face_codec.h"

namespace marvkao::paint {

FacePaintDocument::FacePaintDocument(DraftStore& drafts, QObject* parent)
    : QObject(parent), m_drafts(drafts) {
    m_drafts.Histories().addStack(&m_looseStack);
    connect(&m_drafts, &DraftStore::draftChanged, this, &FacePaintDocument::FollowDraft);
    ShowFace(DraftKey{}, m_stored);
}

FacePaintDocument::~FacePaintDocument() { m_drafts.Histories().removeStack(&m_looseStack); }

void FacePaintDocument::ShowFace(const DraftKey& key, const IndexedFaceImage& stored,
                                 std::optional<IndexedFaceImage> backup) {
    QUndoStack* stack = key.id > 0 ? &m_drafts.History(key) : &m_looseStack;
    const auto& firstSeen = m_firstSeen.try_emplace(key, stored).first->second;
    m_reference = backup ? *backup : firstSeen;
    const bool otherFace = key != m_key || m_activeStack != stack;
    m_key = key;
    m_activeStack = stack;
    m_drafts.Histories().setActiveStack(stack);
    m_stored = stored;
    // A picture without a face keeps what was drawn on it.
    SetPicture(key.id > 0 || otherFace ? Recorded() : m_picture);
    UpdateModified();
    if (otherFace) emit faceChanged();
}

void FacePaintDocument::SetStored(const IndexedFaceImage& stored) {
    m_stored = stored;
    SetPicture(Recorded());
    UpdateModified();
}

const IndexedFaceImage& FacePaintDocument::Recorded() const {
    const Draft* draft = m_key.id > 0 ? m_drafts.Find(m_key) : nullptr;
    return draft != nullptr ? draft->picture : m_stored;
}

void FacePaintDocument::FollowDraft(const DraftKey& key) {
    if (key != m_key) return;
    SetPicture(Recorded());
    UpdateModified();
}

void FacePaintDocument::ShowStroke(const IndexedFaceImage& picture, QRect changed) {
    // A move of a stroke names the pixels it may have drawn on (the pencil: the pixel it came
    // from too); only those that really changed are announced, so that a view repaints each
    // pixel of a stroke once and its repaint area grows by whole new blocks.
    changed = DifferingArea(m_picture, picture, changed);
    if (changed.isEmpty()) return;
    // Only the rows that differ are copied: a stroke changes a few pixels at a time.
    const auto first = static_cast<std::ptrdiff_t>(changed.top() * kFaceWidth);
    const auto end = static_cast<std::ptrdiff_t>((changed.bottom() + 1) * kFaceWidth);
    std::copy(picture.begin() + first, picture.begin() + end, m_picture.begin() + first);
    emit pictureChanged(changed);
    UpdateModified();
}

void FacePaintDocument::Commit(const IndexedFaceImage& before, const IndexedFaceImage& after,
                               const QString& text) {
    Restore(after);
    if (before == after || m_key.id <= 0) return;
    // The record the face's file holds, for a face that has no draft yet.
    PlanarFaceImage base{};
    EncodePlanarFace(m_stored, base);
    m_drafts.Change(m_key, before, after, base, text);
}

void FacePaintDocument::Change(const IndexedFaceImage& after, const QString& text) {
    const IndexedFaceImage before = m_picture;
    Commit(before, after, text);
}

bool FacePaintDocument::DiscardDraft(const QString& text) {
    return m_key.id > 0 && m_drafts.Discard(m_key, text);
}

void FacePaintDocument::Restore(const IndexedFaceImage& picture) {
    SetPicture(picture);
    UpdateModified();
}

void FacePaintDocument::UpdateModified() {
    const bool modified = (m_key.id > 0 && m_drafts.Has(m_key)) || m_picture != m_stored;
    if (modified == m_modified) return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

void FacePaintDocument::SetPicture(const IndexedFaceImage& picture) {
    // The end of a stroke shows the picture its moves already showed, twice (recorded, then
    // followed from the drafts): one comparison of the whole, not one per row.
    if (picture == m_picture) return;
    const QRect changed = DifferingArea(m_picture, picture);
    m_picture = picture;
    if (!changed.isEmpty()) emit pictureChanged(changed);
}

}  // namespace marvkao::paint
