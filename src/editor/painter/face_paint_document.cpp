// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/painter/face_paint_document.h"

#include <QUndoCommand>
#include <algorithm>
#include <memory>

#include "editor/painter/face_paint_ops.h"

namespace marvkao::paint {

namespace {

// One recorded step: the whole picture before and after it (5120 bytes each).
class PictureStep : public QUndoCommand {
public:
    PictureStep(FacePaintDocument& document, const IndexedFaceImage& before,
                const IndexedFaceImage& after, const QString& text)
        : QUndoCommand(text), m_document(document), m_before(before), m_after(after) {}

    void undo() override { m_document.Restore(m_before); }
    void redo() override {
        // Pushed when the picture already is `after`.
        if (m_pushed) m_document.Restore(m_after);
        m_pushed = true;
    }

private:
    FacePaintDocument& m_document;
    bool m_pushed = false;
    IndexedFaceImage m_before;
    IndexedFaceImage m_after;
};

}  // namespace

FacePaintDocument::FacePaintDocument(QObject* parent) : QObject(parent) {
    ShowFace(FaceKey{}, m_picture, m_stored);
}

FacePaintDocument::~FacePaintDocument() = default;

void FacePaintDocument::ShowFace(const FaceKey& key, const IndexedFaceImage& picture,
                                 const IndexedFaceImage& stored,
                                 std::optional<IndexedFaceImage> backup) {
    auto& stack = m_stacks[key];
    if (!stack) {
        stack = std::make_unique<QUndoStack>();
        stack->setUndoLimit(kUndoLimit);
        m_history.addStack(stack.get());
    }
    const auto firstSeen = m_firstSeen.try_emplace(key, stored).first->second;
    m_reference = backup ? *backup : firstSeen;
    const bool otherFace = key != m_key || m_activeStack != stack.get();
    m_key = key;
    m_activeStack = stack.get();
    m_history.setActiveStack(m_activeStack);
    m_stored = stored;
    SetPicture(picture);
    UpdateModified();
    if (otherFace) emit faceChanged();
}

void FacePaintDocument::SetStored(const IndexedFaceImage& stored) {
    m_stored = stored;
    UpdateModified();
}

void FacePaintDocument::ShowStroke(const IndexedFaceImage& picture, QRect changed) {
    changed = changed.intersected(FaceArea());
    if (changed.isEmpty()) return;
    // Only the rows that may differ are copied: a stroke changes a few pixels at a time.
    const auto first = static_cast<std::ptrdiff_t>(changed.top() * kFaceWidth);
    const auto end = static_cast<std::ptrdiff_t>((changed.bottom() + 1) * kFaceWidth);
    std::copy(picture.begin() + first, picture.begin() + end, m_picture.begin() + first);
    emit pictureChanged(changed);
    UpdateModified();
}

void FacePaintDocument::Commit(const IndexedFaceImage& before, const IndexedFaceImage& after,
                               const QString& text) {
    Restore(after);
    if (before == after) return;
    // The stack takes the step over.
    m_activeStack->push(std::make_unique<PictureStep>(*this, before, after, text).release());
}

void FacePaintDocument::Change(const IndexedFaceImage& after, const QString& text) {
    const IndexedFaceImage before = m_picture;
    Commit(before, after, text);
}

void FacePaintDocument::Restore(const IndexedFaceImage& picture) {
    SetPicture(picture);
    UpdateModified();
}

void FacePaintDocument::UpdateModified() {
    const bool modified = m_picture != m_stored;
    if (modified == m_modified) return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

void FacePaintDocument::SetPicture(const IndexedFaceImage& picture) {
    const QRect changed = DifferingArea(m_picture, picture);
    m_picture = picture;
    if (!changed.isEmpty()) emit pictureChanged(changed);
}

}  // namespace marvkao::paint
