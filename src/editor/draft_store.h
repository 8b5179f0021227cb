// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <compare>
#include <map>
#include <string>
#include <vector>

#include "facedata/face_image.h"

namespace marvkao {

// Which face a draft belongs to: the face file's path (file-system bytes) and the face's id.
struct DraftKey {
    std::string facePath;
    int id = 0;

    auto operator<=>(const DraftKey&) const = default;
};

// A picture of a face that is not (yet) in its face file.
struct Draft {
    DraftKey key;
    IndexedFaceImage picture{};
    // The record the face file held when the draft began: a write expects to find it there.
    PlanarFaceImage base{};
    // The face file no longer holds `base` for this face (another program changed it).
    bool conflicting = false;
};

// The drafts of one run of the editor, every face file's: a face holds one from the moment its
// picture is changed (drawn, taken in, converted, pasted) until the draft is written or thrown
// away. Selecting other faces, turning pages or opening other face files keeps them.
class DraftStore : public QObject {
    Q_OBJECT
public:
    explicit DraftStore(QObject* parent = nullptr);
    ~DraftStore() override;

    // The draft of `key`, or null when the face has none.
    const Draft* Find(const DraftKey& key) const;
    bool Has(const DraftKey& key) const { return Find(key) != nullptr; }
    bool IsEmpty() const { return m_drafts.empty(); }
    std::size_t Count() const { return m_drafts.size(); }
    // Every draft, by face file and id.
    std::vector<const Draft*> All() const;
    // Counts every change of any draft: the journal compares it with what it last wrote.
    std::uint64_t Generation() const { return m_generation; }

    // Face `key` now shows `picture`. A face without a draft starts one that remembers `base`
    // (the record on disk now); a picture equal to the face its base decodes to ends the draft.
    void Put(const DraftKey& key, const IndexedFaceImage& picture, const PlanarFaceImage& base);
    // Throws the draft of `key` away (after it was written, or when the user said so).
    void Drop(const DraftKey& key);
    // Whether the face file still holds the draft's base for that face.
    void SetConflicting(const DraftKey& key, bool conflicting);

signals:
    // The draft of `key` began, changed, ended or changed its conflict mark.
    void draftChanged(const marvkao::DraftKey& key);
    // Whether any draft exists changed.
    void anyDraftChanged(bool any);

private:
    void Changed(const DraftKey& key, bool wasEmpty);

    std::map<DraftKey, Draft> m_drafts;
    std::uint64_t m_generation = 0;
};

}  // namespace marvkao
