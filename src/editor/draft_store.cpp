// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/draft_store.h"

#include "facedata/face_codec.h"

namespace marvkao {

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
    const PlanarFaceImage& startedFrom = found == m_drafts.end() ? base : found->second.base;
    IndexedFaceImage onDisk{};
    DecodePlanarFace(startedFrom, onDisk);
    if (picture == onDisk) {
        if (found == m_drafts.end()) return;
        m_drafts.erase(found);
    } else if (found == m_drafts.end()) {
        m_drafts.emplace(key, Draft{key, picture, base, false});
    } else {
        if (found->second.picture == picture) return;
        found->second.picture = picture;
    }
    Changed(key, wasEmpty);
}

void DraftStore::Drop(const DraftKey& key) {
    const bool wasEmpty = m_drafts.empty();
    if (m_drafts.erase(key) == 0) return;
    Changed(key, wasEmpty);
}

void DraftStore::SetConflicting(const DraftKey& key, bool conflicting) {
    const auto found = m_drafts.find(key);
    if (found == m_drafts.end() || found->second.conflicting == conflicting) return;
    found->second.conflicting = conflicting;
    Changed(key, false);
}

void DraftStore::Changed(const DraftKey& key, bool wasEmpty) {
    ++m_generation;
    emit draftChanged(key);
    if (wasEmpty != m_drafts.empty()) emit anyDraftChanged(!m_drafts.empty());
}

}  // namespace marvkao
