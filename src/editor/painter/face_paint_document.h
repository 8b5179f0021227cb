// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <QUndoGroup>
#include <QUndoStack>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "facedata/face_image.h"

namespace marvkao::paint {

// Which face a picture belongs to: the face file's path and the face's id in it. A picture
// that is no face of a file (nothing loaded yet) has an empty path and id 0.
struct FaceKey {
    QString file;
    int id = 0;

    bool operator==(const FaceKey& other) const { return id == other.id && file == other.file; }
    bool operator<(const FaceKey& other) const {
        return file != other.file ? file < other.file : id < other.id;
    }
};

// The picture being drawn and the history of each face drawn during the run.
//
// Each face has its own undo stack, made the first time the face is shown and kept until the
// document goes away, so paging to other faces and back leaves a face's history as it was. The
// stacks sit in one QUndoGroup whose active stack is the shown face's; undo and redo actions
// made from the group follow it.
//
// The picture is "modified" while it differs from the face as stored in its file.
class FacePaintDocument : public QObject {
    Q_OBJECT
public:
    static constexpr int kUndoLimit = 256;

    explicit FacePaintDocument(QObject* parent = nullptr);
    ~FacePaintDocument() override;

    const IndexedFaceImage& Picture() const { return m_picture; }
    const FaceKey& Key() const { return m_key; }
    bool IsModified() const { return m_modified; }

    // Shows `picture` as face `key` whose file holds `stored`; the face's history becomes the
    // active one. `backup` is the face in the backup copy of its file, when there is one.
    void ShowFace(const FaceKey& key, const IndexedFaceImage& picture,
                  const IndexedFaceImage& stored, std::optional<IndexedFaceImage> backup = {});
    // The face's file now holds `stored` (after a write).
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

    QUndoGroup& History() { return m_history; }
    // The shown face's stack.
    QUndoStack& ActiveStack() const { return *m_activeStack; }

    // Used by the undo steps: shows `picture` without recording it.
    void Restore(const IndexedFaceImage& picture);

signals:
    // Face pixels inside `area` may have changed.
    void pictureChanged(QRect area);
    void modifiedChanged(bool modified);
    // Another face is shown.
    void faceChanged();

private:
    void SetPicture(const IndexedFaceImage& picture);
    void UpdateModified();

    QUndoGroup m_history;
    std::map<FaceKey, std::unique_ptr<QUndoStack>> m_stacks;  // destroyed before the group
    std::map<FaceKey, IndexedFaceImage> m_firstSeen;
    QUndoStack* m_activeStack = nullptr;
    FaceKey m_key;
    IndexedFaceImage m_picture{};
    IndexedFaceImage m_stored{};
    IndexedFaceImage m_reference{};
    bool m_modified = false;  // m_picture != m_stored
};

}  // namespace marvkao::paint
