// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QUndoGroup>
#include <QUndoStack>
#include <compare>
#include <functional>
#include <map>
#include <memory>
#include <optional>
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
//
// Each face also has its history of changes for the run (the painter's undo and redo): a
// QUndoStack made the first time the face is changed or shown, in one QUndoGroup whose active
// stack is the face shown. A step puts the picture it stands for back through Put, so undoing
// brings a draft back or ends it as the pictures say; the draft and its history are one place.
class DraftStore : public QObject {
    Q_OBJECT
public:
    static constexpr int kUndoLimit = 256;

    // The record on disk now of the face `key` stands for, or nothing when it cannot be read.
    using BaseSource = std::function<std::optional<PlanarFaceImage>(const DraftKey&)>;

    explicit DraftStore(QObject* parent = nullptr);
    ~DraftStore() override;

    // Where a draft that begins in a step of a history (an undo after the face was written)
    // finds its base; without one, the base the step was recorded with.
    void SetBaseSource(BaseSource source) { m_baseSource = std::move(source); }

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
    // The face file now holds `base` for the face because of a step of this run (undo, redo,
    // restore): the draft begins from it from now on, and ends when its picture equals it.
    void Rebase(const DraftKey& key, const PlanarFaceImage& base);

    // --- The history of each face ---------------------------------------------------------
    QUndoGroup& Histories() { return m_histories; }
    // The history of face `key`, made empty the first time it is asked for.
    QUndoStack& History(const DraftKey& key);
    // Face `key` changes from `before` to `after` as one step of its history named `text` (a
    // step that changes nothing is not recorded). `base` is the record on disk now, for a face
    // that has no draft yet.
    void Change(const DraftKey& key, const IndexedFaceImage& before, const IndexedFaceImage& after,
                const PlanarFaceImage& base, const QString& text);
    // "초안 버리기": the draft of `key` ends as one step of its history (undo brings it back).
    // False when the face has no draft.
    bool Discard(const DraftKey& key, const QString& text);

signals:
    // The draft of `key` began, changed, ended or changed its conflict mark.
    void draftChanged(const marvkao::DraftKey& key);
    // Whether any draft exists changed.
    void anyDraftChanged(bool any);

private:
    class Step;
    // Face `key` shows `picture` again (a step done or undone); `base` as the step knew it.
    void Show(const DraftKey& key, const IndexedFaceImage& picture, const PlanarFaceImage& base);
    void Changed(const DraftKey& key, bool wasEmpty);

    std::map<DraftKey, Draft> m_drafts;
    // The face each draft's base decodes to.
    std::map<DraftKey, IndexedFaceImage> m_baseFaces;
    std::uint64_t m_generation = 0;
    BaseSource m_baseSource;
    QUndoGroup m_histories;
    std::map<DraftKey, std::unique_ptr<QUndoStack>> m_stacks;  // destroyed before the group
};

}  // namespace marvkao
