// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <QUndoGroup>
#include <QUndoStack>
#include <map>
#include <optional>

#include "editor/draft_store.h"
#include "facedata/face_image.h"

namespace marvkao::paint {

// The face the painter shows, as the drafts hold it: the face's draft when it has one, else the
// face as its file holds it. Every recorded change goes into the DraftStore as a step of the
// face's history there (the one place of the working picture and its history); this document
// follows the store, and holds a picture of its own only while a stroke is under way.
//
// A face that is no face of a file (nothing loaded yet: an empty path and id 0) is drawn on
// without a history.
class FacePaintDocument : public QObject {
    Q_OBJECT
public:
    explicit FacePaintDocument(DraftStore& drafts, QObject* parent = nullptr);
    ~FacePaintDocument() override;

    const IndexedFaceImage& Picture() const { return m_picture; }
    const DraftKey& Key() const { return m_key; }
    // The face holds a draft (or a stroke under way changes it).
    bool IsModified() const { return m_modified; }

    // Shows face `key`, whose file holds `stored`: its draft, else `stored`; the face's history
    // becomes the active one. `backup` is the face in the backup copy of its file, when there is
    // one.
    void ShowFace(const DraftKey& key, const IndexedFaceImage& stored,
                  std::optional<IndexedFaceImage> backup = {});
    // The face's file now holds `stored` (after a write, or read again).
    void SetStored(const IndexedFaceImage& stored);

    // What the face looked like before this run changed it: the backup copy of its file, or
    // the face as it was when first shown in this run.
    const IndexedFaceImage& Reference() const { return m_reference; }

    // Shows a picture in the middle of a stroke; recorded only by the Commit that ends it.
    // `changed` holds every pixel in which it differs from the picture shown so far.
    void ShowStroke(const IndexedFaceImage& picture, QRect changed);
    // Records one step from `before` to `after` (the picture becomes `after`); a step that
    // changes nothing is not recorded.
    void Commit(const IndexedFaceImage& before, const IndexedFaceImage& after, const QString& text);
    // Records one step from the current picture to `after`.
    void Change(const IndexedFaceImage& after, const QString& text);
    // "초안 버리기": the face's draft ends as one step of its history. False without a draft.
    bool DiscardDraft(const QString& text);

    QUndoGroup& History() { return m_drafts.Histories(); }
    // The shown face's stack.
    QUndoStack& ActiveStack() const { return *m_activeStack; }

    // Shows `picture` without recording it (a stroke taken back).
    void Restore(const IndexedFaceImage& picture);

signals:
    // Face pixels inside `area` may have changed.
    void pictureChanged(QRect area);
    void modifiedChanged(bool modified);
    // Another face is shown.
    void faceChanged();

private:
    void FollowDraft(const DraftKey& key);
    // The draft of the face shown, else the face as stored.
    const IndexedFaceImage& Recorded() const;
    void SetPicture(const IndexedFaceImage& picture);
    void UpdateModified();

    DraftStore& m_drafts;
    // The history of a picture that is no face of a file.
    QUndoStack m_looseStack;
    std::map<DraftKey, IndexedFaceImage> m_firstSeen;
    QUndoStack* m_activeStack = nullptr;
    DraftKey m_key;
    IndexedFaceImage m_picture{};
    IndexedFaceImage m_stored{};
    IndexedFaceImage m_reference{};
    bool m_modified = false;
};

}  // namespace marvkao::paint
