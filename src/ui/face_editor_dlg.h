// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QFont>
#include <QIcon>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "editor/draft_writer.h"
#include "editor/face_editor_session.h"
#include "facedata/face_image.h"
#include "ui/face_editor_ids.h"

class EditorActions;
class FaceFindBar;
class FacePainterLink;
class QComboBox;
class QLabel;
class QMenu;
class QPainter;
class UserPrompts;
struct DraftListRow;
enum class EditorCommand;
namespace marvkao {
class DraftJournalWriter;
class DraftRecovery;
}  // namespace marvkao

// The editor window: shows a FaceEditorSession (the faces of one face file fifteen to a page, a
// selection, a preview of the working picture) and turns the user's input into the session's
// commands through the EditorActions. Every message and file or folder dialog goes through
// `prompts`. Painting only paints what the session holds.
//
// Construction starts the session at once: it reads the stored game folder and opens the first
// face file found there, or queues the question for the folder (answered when the event loop
// next runs). The dialog closes only through the window's close command (closeEvent); Esc and
// Enter do nothing.
class CFaceEditorDlg : public QDialog {
    Q_OBJECT
public:
    // `startPath`, when given (the command line's GAMEDIR, FACEFILE or PICTURE), is opened in
    // place of the stored game folder, or taken into the working picture (start_argument.h).
    explicit CFaceEditorDlg(UserPrompts& prompts, QWidget* parent = nullptr,
                            std::string startPath = {});
    ~CFaceEditorDlg() override;

    marvkao::FaceEditorSession& Session() { return m_session; }
    const marvkao::FaceEditorSession& Session() const { return m_session; }
    EditorActions& Actions() { return *m_actions; }

    // The session's state, for the window's users.
    int Page() const { return m_session.Page(); }
    int PageCount() const { return m_session.PageCount(); }
    int SelectedSlot() const { return m_session.SelectedSlot(); }
    int FacesOnPage() const { return m_session.FacesOnPage(); }
    int FaceCount() const { return m_session.FaceCount(); }
    const marvkao::IndexedFaceImage& WorkingPicture() const { return m_session.WorkingPicture(); }
    const std::string& GameFolder() const { return m_session.GameFolder(); }
    // The picture of the face in `slot` of the current page, or null.
    const marvkao::IndexedFaceImage* FaceInSlot(int slot) const {
        return m_session.FaceInSlot(slot);
    }
    // The name of the face in `slot` as the grid shows it.
    QString DisplayName(int slot) const;
    // The device pixel ratio the grid and the preview are laid out for (face_grid_geometry.h):
    // the screen's when the dialog was made.
    qreal GridRatio() const { return m_gridRatio; }

    // The window menu (close, the two picture file commands, the painter, the game folder,
    // "얼굴 찾기..." and "이름 바꾸기...", a separator, undo, redo and
    // "바뀐 얼굴 보기", a separator, "얼굴 묶음 적용..." and "얼굴 묶음 만들기...", then a
    // separator and the About item last). A child of the dialog; destroy
    // it before the dialog.
    std::unique_ptr<QMenu> BuildWindowMenu();
    // Shows the window menu at `globalPos` and waits until it closes.
    void ShowWindowMenu(const QPoint& globalPos);
    // A window-menu command: IDM_ABOUT (and 0x0011 ... 0x001F) opens the About box modally,
    // SC_CLOSE_COMMAND closes the dialog, IDM_SAVE_PICTURE and IDM_IMPORT_PICTURE run the picture
    // file commands on the working picture; any other command does nothing.
    void OnSysCommand(unsigned commandId);
    // The menu of the face tile or the preview at `clientPos` ("그림 저장...", "다른 그림
    // 가져오기...", and "원래 얼굴로 되돌리기" for a face; then "얼굴 그리기..."), or null when no
    // face and no preview is there. A child of the dialog.
    std::unique_ptr<QMenu> BuildPictureMenu(const QPoint& clientPos);
    // The window "얼굴 그리기" (face_painter_link.h).
    FacePainterLink& PainterLink() { return *m_painterLink; }
    // The find field over the grid ("얼굴 찾기", face_find_bar.h), made hidden on first use.
    FaceFindBar& FindBar();
    // This run's journal of the drafts (draft_journal_writer.h), kept in the user's state folder.
    marvkao::DraftJournalWriter& DraftJournal() { return *m_draftJournal; }

public slots:
    // Esc would end a QDialog through reject(); here it does nothing.
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Activated again: face files changed on disk meanwhile are read again.
    void changeEvent(QEvent* event) override;

private:
    // Controls, in template order (face_editor_template.cpp).
    void CreateControls();
    QWidget* Control(ControlId id) const;
    QLabel* Label(ControlId id) const;
    void BindButton(ControlId id, EditorCommand command, bool followsEnabledState);

    // The session shown (face_editor_view.cpp).
    void ConnectSession();
    void ConnectActions();
    void ShowSources();
    void ShowCurrentSource();
    void ShowPageText();
    void ShowSelectedFace();
    void SetLabelText(ControlId id, const QString& text);

    // Start-up and the game folder (face_editor_game_folder.cpp).
    void StartSession();
    // The command line's folder or face file opened for this run; false for anything else.
    bool StartWithArgument();
    // The command line's picture taken into the working picture, once a face file is open.
    void ImportStartPicture();
    // An installed program's first start: "데모 게임 열기" beside "게임 폴더 선택..."; true when
    // the demo game was opened.
    bool OfferDemoGame();
    void OnChooseGameFolder();
    void OnChangeGameFolder();
    // Where the folder browser opens: the game folder, or the home folder while there is none.
    QString GameFolderBrowserStart() const;

    // Commands that ask or tell the user something (face_editor_commands.cpp).
    void ReportNamesStatus(const marvkao::Status<marvkao::EditorError>& status);
    void OnSourceActivated(int index);
    void OnOpenPicture();
    void OnReplacePicture();
    void OnSaveWorkingPicture();
    void OnImportPicture();
    void SavePictureFile(std::optional<int> faceId, int suggestedId);
    void ImportPictureFile(const QString& path);
    // The conversion window for a picture that is not 64 x 80 (face_editor_conversion.cpp).
    void OpenPictureConversion(const QString& path);
    void OnSaveMenuFace();
    void OnImportForMenuFace();
    void OnPainterForMenuFace();
    void ShowAboutBox();
    bool MayClose();

    // Drafts: their journal, their recovery at start and the close window
    // (face_editor_draft_journal.cpp).
    void StartDraftJournal();
    void OfferDraftRecovery();
    void ReportRefusedJournals();
    bool MayCloseWithDrafts();
    // "모두 쓰기" of the close window: nothing when every draft was written, else which were not.
    std::optional<QString> WriteAllDraftsBeforeClosing();
    std::vector<DraftListRow> DraftRows() const;
    std::vector<DraftListRow> RecoveryRows(const marvkao::DraftRecovery& recovery) const;
    DraftListRow RowOf(const std::string& facePath, int id) const;

    // The write history (face_editor_history.cpp).
    void ConnectHistoryActions();
    void ReportWriteStep(const marvkao::Status<marvkao::EditorError>& status,
                         const QString& refusedText);
    void OnUndoWrite();
    void OnRedoWrite();
    void OnRestoreMenuFace();
    void EnableRestoreForMenuFace(int slot);
    void PaintChangedMarks(QPainter& painter);

    // Finding and naming faces (face_editor_names.cpp).
    void ConnectFindAndNames();
    void OnRenameFace(std::optional<int> id);
    void OnRenameMenuFace();
    void EnableRenameForMenuFace(int slot);
    void ReportNameChange(const marvkao::FaceEditorSession::NameChange& change);
    void ReportNameChangeError(const marvkao::FaceEditorSession::NameChangeError& error);
    void PaintFoundOutlines(QPainter& painter);

    // Drafts (face_editor_drafts.cpp).
    void ConnectDrafts();
    void OnWriteAllDrafts();
    void OnDiscardMenuFaceDraft();
    void EnableDiscardForMenuFace(int slot);
    // Asks the user what becomes of faces another program changed (DraftWriter::Resolver).
    marvkao::DraftWriter::Resolver ConflictResolver();
    void ReportDraftWrite(
        const marvkao::Result<marvkao::DraftWriter::Outcome, marvkao::EditorError>& outcome);
    void ShowDraftsInTitle(bool any);
    void PaintDraftMarks(QPainter& painter);

    // Painting and the mouse (face_editor_paint.cpp).
    void PaintMinimizedIcon(QPainter& painter);
    void PaintFaceGrid(QPainter& painter);
    void PaintTile(QPainter& painter, int slot, const marvkao::IndexedFaceImage& face);
    void PaintSelection(QPainter& painter);
    void PaintPreview(QPainter& painter);

    UserPrompts& m_prompts;
    marvkao::FaceEditorSession m_session;
    std::unique_ptr<FacePainterLink> m_painterLink;  // destroyed before the session
    EditorActions* m_actions = nullptr;              // child of the dialog
    FaceFindBar* m_findBar = nullptr;                // child of the dialog, once used
    QComboBox* m_sourceCombo = nullptr;
    QFont m_labelFont;
    QFont m_nameFont;
    QIcon m_hIcon;
    qreal m_gridRatio = 1.0;
    // The slot of the face whose menu was opened last.
    int m_nMenuSlot = -1;
    // The command line's argument, until start-up has used it.
    std::string m_startPath;
    std::unique_ptr<marvkao::DraftJournalWriter> m_draftJournal;
    // The drafts of ended runs, until the user chose what becomes of them.
    std::unique_ptr<marvkao::DraftRecovery> m_draftRecovery;
    // "버리기" of the close window: the drafts go with the window.
    bool m_draftsThrownAway = false;
};
