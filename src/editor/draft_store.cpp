// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/draft_store.h"

#include <QUndoCommand>

#include "facedata/face_codec.h"

namespace marvkao {

namespace {

IndexedFaceImage Decoded(const PlanarFaceImage& record) {
    IndexedFaceImage picture{};
    DecodePlanarFace(record, picture);
    return picture;
}

}  // namespace

// One step of a face's history: the whole picture before and after it (5120 bytes each).
class DraftStore::Step : public QUndoCommand {
public:
    Step(DraftStore& store, DraftKey key, const IndexedFaceImage& before,
         const IndexedFaceImage& after, const PlanarFaceImage& base, const QString& text)
        : QUndoCommand(text),
          m_store(store),
          m_key(std::move(key)),
          m_before(before),
          m_after(after),
          m_base(base) {}

    void undo() override { m_store.Show(m_key, m_before, m_base); }
    void redo() override { m_store.Show(m_key, m_after, m_base); }

private:
    DraftStore& m_store;
    DraftKey m_key;
    IndexedFaceImage m_before;
    IndexedFaceImage m_after;
    PlanarFaceImage m_base;
};

DraftStore::DraftStore(QObject* parent) : QObject(parent) {}

DraftStore::~DraftStore() = default;

const Draft* DraftStore::Find(const DraftKey& key) const {
    const auto found = m_drafts.find(key);
    return found == m_drafts.end() ? nullptr : &found->second;
}

std::vector<const Draft*> DraftStore::All() const {
    std::vector<const Draft*> drafts;
    drafts.reserve(m_drafts.size());
    for (const auto& entry : m_drafts) drafts.push_back(&entry.second);
    return drafts;
}

void DraftStore::Put(const DraftKey& key, const IndexedFaceImage& picture,
                     const PlanarFaceImage& base) {
    const bool wasEmpty = m_drafts.empty();
    const auto found = m_drafts.find(key);
    if (found == m_drafts.end()) {
        if (picture == Decoded(base)) return;
        m_drafts.emplace(key, Draft{key, picture, base, false});
    } else {
        if (found->second.picture == picture) return;
        // Every stroke comes here: the face the base decodes to is kept from the draft's first
        // change on, not decoded again (not for every draft at once: a start with drafts to
        // recover would decode and hold them all).
        auto baseFace = m_baseFaces.find(key);
        if (baseFace == m_baseFaces.end()) {
            baseFace = m_baseFaces.emplace(key, Decoded(found->second.base)).first;
        }
        if (picture == baseFace->second) {
            m_drafts.erase(found);
            m_baseFaces.erase(key);
        } else {
            found->second.picture = picture;
        }
    }
    Changed(key, wasEmpty);
}

void DraftStore::Drop(const DraftKey& key) {
    const bool wasEmpty = m_drafts.empty();
    if (m_drafts.erase(key) == 0) return;
    m_baseFaces.erase(key);
    Changed(key, wasEmpty);
}

void DraftStore::SetConflicting(const DraftKey& key, bool conflicting) {
    const auto found = m_drafts.find(key);
    if (found == m_drafts.end() || found->second.conflicting == conflicting) return;
    found->second.conflicting = conflicting;
    Changed(key, false);
}

void DraftStore::Rebase(const DraftKey& key, const PlanarFaceImage& base) {
    const auto found = m_drafts.find(key);
    if (found == m_drafts.end()) return;
    IndexedFaceImage onDisk = Decoded(base);
    if (found->second.picture == onDisk) {
        Drop(key);
        return;
    }
    if (found->second.base == base && !found->second.conflicting) return;
    found->second.base = base;
    m_baseFaces.insert_or_assign(key, onDisk);  // kept for the strokes to come
    found->second.conflicting = false;
    Changed(key, false);
}

QUndoStack& DraftStore::History(const DraftKey& key) {
    auto& stack = m_stacks[key];
    if (!stack) {
        stack = std::make_unique<QUndoStack>();
        stack->setUndoLimit(kUndoLimit);
        m_histories.addStack(stack.get());
    }
    return *stack;
}

void DraftStore::Change(const DraftKey& key, const IndexedFaceImage& before,
                        const IndexedFaceImage& after, const PlanarFaceImage& base,
                        const QString& text) {
    if (before == after) return;
    // The stack takes the step over and does it.
    History(key).push(std::make_unique<Step>(*this, key, before, after, base, text).release());
}

bool DraftStore::Discard(const DraftKey& key, const QString& text) {
    const Draft* draft = Find(key);
    if (draft == nullptr) return false;
    const PlanarFaceImage base = draft->base;
    Change(key, draft->picture, Decoded(base), base, text);
    return true;
}

void DraftStore::Show(const DraftKey& key, const IndexedFaceImage& picture,
                      const PlanarFaceImage& base) {
    // A face without a draft begins one from what its file holds now, which a write of this
    // run may have changed since the step was recorded.
    std::optional<PlanarFaceImage> onDisk;
    if (!Has(key) && m_baseSource) onDisk = m_baseSource(key);
    Put(key, picture, onDisk.value_or(base));
}

void DraftStore::Changed(const DraftKey& key, bool wasEmpty) {
    ++m_generation;
    emit draftChanged(key);
    if (wasEmpty != m_drafts.empty()) emit anyDraftChanged(!m_drafts.empty());
}

}  // namespace marvkao
