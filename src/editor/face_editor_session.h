// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/result.h"
#include "editor/draft_store.h"
#include "editor/draft_writer.h"
#include "editor/editor_error.h"
#include "editor/face_source_id.h"
#include "editor/game_folder.h"
#include "editor/open_face_files.h"
#include "editor/pager.h"
#include "editor/write_history.h"
#include "facedata/face_file_store.h"
#include "facedata/face_image.h"
#include "facedata/face_names.h"
#include "facedata/face_names_edit.h"
#include "imageio/face_name_text.h"
#include "imageio/face_picture_load.h"
#include "imageio/face_picture_save.h"
#include "picture/names_list_write.h"

namespace marvkao {

// The state of one editing session and its commands: the game folder, the face files found
// there, the open face file, the page, the selected slot, and the drafts of every face changed
// in this run (DraftStore). The working picture is the selected face's draft, or the face as
// its file holds it when it has none. Every command
// is a method that returns what became of it and emits the signals for what changed; nothing
// here shows anything or asks the user.
//
// Pages count from 1 and hold 15 faces (slots 0 ... 14). The selected slot is -1 until the
// first face file is opened.
class FaceEditorSession : public QObject {
    Q_OBJECT
public:
    explicit FaceEditorSession(QObject* parent = nullptr);
    ~FaceEditorSession() override;

    // --- State ---------------------------------------------------------------------------
    const std::string& GameFolder() const { return m_gameFolder.Path(); }
    // The face files present in the game folder, in table order.
    const std::vector<FaceSourceId>& Sources() const { return m_gameFolder.Sources(); }
    std::optional<FaceSourceId> CurrentSource() const { return m_currentSource; }
    // The path of the current source's face file, or empty text.
    std::string CurrentSourcePath() const;
    // The open face file, or null when none could be opened.
    const FaceFileStore* OpenFile() const { return m_store.get(); }
    int FaceCount() const { return m_store ? m_store->Count() : 0; }

    int Page() const { return m_pager.Page(); }
    // The pages of the last face file that was opened.
    int PageCount() const { return m_pager.PageCount(); }
    int LastPage() const { return m_pager.LastPage(); }
    int SelectedSlot() const { return m_pager.SelectedSlot(); }
    int FacesOnPage() const { return m_pager.FacesOnPage(); }
    // The id of the face in `slot` of the page, or nothing when no face is there.
    std::optional<int> FaceIdInSlot(int slot) const { return m_pager.FaceIdInSlot(slot); }
    // The picture of the face in `slot` of the page, or null.
    const IndexedFaceImage* FaceInSlot(int slot) const;
    // The name of face `id` as text, empty when it has none.
    QString FaceName(int id) const;
    // A face of this page is selected (the window then frames it and shows its number).
    bool HasSelectedFace() const { return m_pager.HasSelectedFace(); }
    // The id the selected slot stands for on this page.
    int SelectedFaceId() const { return m_pager.SelectedFaceId(); }
    const IndexedFaceImage& WorkingPicture() const { return m_workingPicture; }

    // --- Drafts ----------------------------------------------------------------------------
    DraftStore& Drafts() { return m_drafts; }
    const DraftStore& Drafts() const { return m_drafts; }
    // Face `id` of the open face file as a draft's key.
    DraftKey KeyOf(int id) const { return DraftKey{CurrentSourcePath(), id}; }
    // The face in `slot` of the page holds a draft.
    bool HasDraftInSlot(int slot) const;
    // "초안 버리기" for face `id` of the open face file: a step of its painter history.
    // NotAvailable when it has no draft.
    Status<EditorError> DiscardDraft(int id);
    // "모든 초안 쓰기": every draft into its own face file, as one step of the write history
    // (DraftWriter: faces changed on disk wait for `resolve`).
    Result<DraftWriter::Outcome, EditorError> WriteAllDrafts(const DraftWriter::Resolver& resolve);
    // The drafts of `keys` written as one step named `text` (the close window's "모두 쓰기").
    Result<DraftWriter::Outcome, EditorError> WriteDrafts(const std::vector<DraftKey>& keys,
                                                          const DraftWriter::Resolver& resolve,
                                                          const QString& text);
    // When the window is activated: every face file shown or holding drafts whose size or time
    // changed on disk is read again (the grid shows what is there now), and the drafts of its
    // faces are marked conflicting where the file no longer holds their base.
    void CheckFilesOnDisk();
    // The run's one store of the face file at `path` (opened now when nobody holds it), or null.
    std::shared_ptr<FaceFileStore> FaceFile(const std::string& path);

    // What the commands may do now.
    bool CanGoToFirstPage() const { return m_pager.CanGoBack(); }
    bool CanGoToPreviousPage() const { return m_pager.CanGoBack(); }
    bool CanGoToNextPage() const { return m_pager.CanGoOn(); }
    bool CanGoToLastPage() const { return m_pager.CanGoOn(); }
    // "그림 열기" and the picture imports: once a face file is listed.
    bool CanOpenPicture() const { return !Sources().empty(); }
    // "그림 교체": while the selected face holds a draft, and after a picture choice was
    // cancelled, until the selection or the page changes.
    bool CanReplace() const;
    // The working picture is shown (and can be saved) once a face file was opened.
    bool CanSaveWorkingPicture() const { return SelectedSlot() >= 0; }

    // --- Commands ------------------------------------------------------------------------
    // Start: the game folder stored in the settings file, and its first face file. False when
    // no folder is stored: the caller asks for one and passes it to ChooseGameFolder. A stored
    // folder that is a file or cannot be read is GameFolderUnusable (with its path and the
    // system's reason) in `opened`.
    bool StartWithStoredGameFolder(Status<EditorError>& opened);
    // Before asking for the game folder: a folder stored meanwhile (by another run) is taken
    // as the game folder, without listing its face files in this run; true then.
    bool TakeGameFolderStoredMeanwhile();
    // Start with `folder` (given on the command line) as the game folder for this run only: the
    // stored one stays as it is. Opens its first face file, as a start with a stored folder does.
    Status<EditorError> StartWithGameFolder(const std::string& folder);
    // Stores `folder` as the game folder (an empty one too: the next start asks again) and
    // opens its first face file.
    Status<EditorError> ChooseGameFolder(const std::string& folder);
    // "게임 폴더 바꾸기...": `folder` becomes the game folder, stored and loaded as at start-up
    // (the face file open until now is closed first). `stored` says whether the settings file
    // took it; when not, the folder holds for this run only.
    struct GameFolderChange {
        bool stored = false;
        Status<EditorError> opened;
    };
    GameFolderChange ChangeGameFolder(const std::string& folder);

    // Opens face file `source` on its first page with its first face selected. A file that
    // cannot be opened leaves no face file open (ReadFailed with its path and the system's
    // reason); a names list that cannot be read is NamesUnreadable (the faces are shown all the
    // same).
    Status<EditorError> OpenSource(FaceSourceId source);

    Status<EditorError> GoToFirstPage();
    Status<EditorError> GoToPreviousPage();
    Status<EditorError> GoToNextPage();
    Status<EditorError> GoToLastPage();
    // Selects the face in `slot` and copies it into the working picture.
    Status<EditorError> Select(int slot);

    // "그림 열기": the working picture from a bitmap in the face shape, taken by pixel value.
    // Nothing (the user cancelled the choice) only arms "그림 교체".
    Status<EditorError> OpenPicture(const std::optional<std::string>& path);
    // Any 64 x 80 picture taken in by its colours; on success the mapping, whose counts say how
    // many pixels took the nearest face colour and how many the file left unset.
    Result<FacePaletteMapping, PictureLoadError> ImportPicture(const QString& path);
    // A picture converted into a face (the conversion window): the working picture, "그림 교체"
    // armed. Nothing is written. NotAvailable while no face file has been opened.
    Status<EditorError> TakeConvertedPicture(const IndexedFaceImage& picture);
    // The working picture as drawn in the painter: arms "그림 교체" as taking in a picture does.
    // NotAvailable while no face file has been opened (there is no working picture to draw on).
    Status<EditorError> SetDrawnPicture(const IndexedFaceImage& picture);
    // Writes the working picture over the selected face through the open face file's store:
    // encoded once, the file opened once for the write (after the one-time backup), checked
    // against the draft's base (a face changed on disk waits for `resolve`; without one nothing
    // is written). SaveFailed with the file and the system's reason.
    Status<EditorError> ReplaceSelectedFace(const DraftWriter::Resolver& resolve = {});
    // Saves the picture of face `id` (or the working picture for nothing) as a picture file.
    Status<PictureSaveError> SavePicture(std::optional<int> id, const QString& path) const;

    // --- The write history of this run (face_editor_session_history.cpp) -------------------
    // Every write to a face file is one step, whichever face file it went to.
    bool CanUndoWrite() const { return m_history.CanUndo(); }
    bool CanRedoWrite() const { return m_history.CanRedo(); }
    // "실행 취소": writes back the record as it was before the latest write, in the face file
    // that write went to (shown or not). FileChangedOnDisk when the file no longer holds what
    // the write left there or changed its size; SaveFailed when it cannot be written; nothing
    // is written then and the step stays.
    Status<EditorError> UndoWrite();
    // "다시 실행": writes the record of the step undone last again, with the same checks.
    Status<EditorError> RedoWrite();
    // "원래 얼굴로 되돌리기" for face `id` of the open face file: its backup copy holds that face
    // and the face differs from it.
    bool CanRestoreFromBackup(int id) const;
    // Writes face `id` of the open face file back from its backup copy, as one step.
    Status<EditorError> RestoreFromBackup(int id);
    // Face `id` of the open face file as its backup copy holds it, when there is one.
    std::optional<IndexedFaceImage> BackupFace(int id) const;
    // "바뀐 얼굴 보기": the faces of the page that differ from the backup copy are marked.
    bool ShowsChangedFaces() const { return m_bShowChangedFaces; }
    void SetShowChangedFaces(bool show);
    // The face in `slot` of the page is to be marked as changed (only while they are shown).
    bool IsMarkedChanged(int slot) const;

    // --- Finding and naming faces (face_editor_session_names.cpp) --------------------------
    // The faces of the open face file that `text` finds (FindFaces in face_find.h), in id order.
    std::vector<int> FindFaces(const QString& text) const;
    // Goes to the page of face `id` and selects it there, as a click on it would.
    Status<EditorError> SelectFace(int id);
    // "이름 바꾸기": face `id` of a face file that has names ("추가 얼굴" has none).
    bool CanRenameFace(int id) const;
    // Where a new name went: the names list that was read, or a copy of it in the user's
    // configuration folder when that one cannot be written (an installed list); that copy is
    // read from then on.
    struct NameChange {
        std::string path;
        bool movedToUserFolder = false;
    };
    // Why a name was not written: the name refused (nothing written), or the list at `path`
    // could not be written.
    struct NameChangeError {
        std::optional<NamesEditError> refused;
        std::optional<NamesWriteError> writeFailed;
        std::string path;
    };
    // Names face `id` `name` in the names list, changing only its line (or adding one), as one
    // step of the write history; the faces show the new name at once. A name the face has
    // already writes nothing.
    Result<NameChange, NameChangeError> RenameFace(int id, const QString& name);

    // --- Face packs (face_editor_session_packs.cpp) ----------------------------------------
    // The run's face files and write history, for commands on several face files at once.
    OpenFaceFiles& OpenFiles() { return m_openFiles; }
    WriteHistory& History() { return m_history; }
    // After `writes` went to face files through the run's stores outside the session's own
    // commands: the faces of the open file among them are shown as written (the preview too,
    // when the selected face is one of them).
    void ShowWrittenFaces(const std::vector<FaceWrite>& writes);

signals:
    // The face files listed changed (after the game folder was read).
    void sourcesChanged();
    // Another face file was opened (or none could be).
    void sourceOpened();
    // The page shown changed, or the page count with it.
    void pageChanged();
    void selectionChanged();
    // The pictures of faces changed (a face was written).
    void facesChanged();
    void workingPictureChanged();
    // What the commands may do changed.
    void commandsChanged();
    // Which faces of the page are marked as changed (or whether any are) changed.
    void changedMarksChanged();

private:
    Status<EditorError> GoToPage(int page);
    void DiscoverSources(const std::string& folder);
    void CloseSource();
    Status<EditorError> LoadNames();
    void RefreshWorkingPicture();
    // The working picture becomes `picture` as a step of the selected face's history.
    void TakePicture(const IndexedFaceImage& picture, const QString& text);
    void ConnectDrafts();
    void OnDraftChanged(const DraftKey& key);
    std::optional<PlanarFaceImage> RecordOnDisk(const DraftKey& key);
    // A write of this run changed record `id` of `path`: its draft (if any) begins from it now.
    void AfterOwnWrite(const std::string& path, int id);
    struct FileStamp {
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const FileStamp&) const = default;
    };
    static FileStamp StampOf(const std::string& path);
    void RereadChangedFile(const std::string& path);
    void SetReplaceArmed(bool armed);
    void ConnectWriteHistory();
    Status<EditorError> KeepWrite(const Result<WriteStep, FaceFileError>& written,
                                  const QString& text);
    std::shared_ptr<FaceFileStore> StoreFor(const std::string& path);
    const IndexedFaceImage* PictureOf(int id) const;
    void ShowRewrittenRecord(const std::string& path, int id);
    void UpdateChangedMarks();
    Result<NameChange, NameChangeError> WriteNamesChange(const std::string& readPath,
                                                         const std::string& before,
                                                         const std::string& after);
    void ShowNamesOf(const std::string& list);
    void ReloadNamesAfterStep();

    marvkao::GameFolder m_gameFolder;
    std::optional<FaceSourceId> m_currentSource;
    // One store per face file, shared with the steps of the write history that went through it.
    OpenFaceFiles m_openFiles;
    std::shared_ptr<FaceFileStore> m_store;
    // Faces written by "그림 교체" in this file, shown as the picture given: a colour index the
    // file cannot hold (above 7) is written as 0 but stays on screen as it was.
    std::unordered_map<int, IndexedFaceImage> m_shownPictures;
    FaceNameIndex m_names;
    NameEncoding m_namesEncoding = NameEncoding::Cp949;
    Pager m_pager;
    bool m_bReplaceArmed = false;
    IndexedFaceImage m_workingPicture{};
    WriteHistory m_history;
    DraftStore m_drafts;
    DraftWriter m_writer{m_drafts, m_openFiles, m_history};
    // The size and time of each face file shown or holding drafts, when last read.
    std::map<std::string, FileStamp> m_stamps;
    bool m_bShowChangedFaces = false;
    // Per slot of the page, while changed faces are shown.
    std::vector<bool> m_changedOnPage;
};

}  // namespace marvkao
