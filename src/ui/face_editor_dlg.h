#pragma once

#include <QDialog>
#include <QFont>
#include <QIcon>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "facedata/face_bitmap_info.h"
#include "facedata/face_image.h"
#include "facedata/face_store.h"
#include "imageio/face_name_text.h"
#include "ui/face_editor_ids.h"

class QComboBox;
class QLabel;
class QMenu;
class QPainter;
class QPushButton;
class UserPrompts;

// The editor window: the faces of one face file fifteen to a page, a selection, a preview of
// the working picture, and the commands to page, switch files, import a picture and write it
// over the selected face. Every message and file or folder dialog goes through `prompts`.
//
// Construction runs the initialisation at once: it reads the stored game folder and loads the
// first face file found there, or queues the question for the folder (answered when the event
// loop next runs). The dialog closes only through the window's close command (closeEvent);
// Esc and Enter do nothing.
class CFaceEditorDlg : public QDialog {
    Q_OBJECT
public:
    explicit CFaceEditorDlg(UserPrompts& prompts, QWidget* parent = nullptr);
    ~CFaceEditorDlg() override;

    // State as the last command and the last painting left it.
    int Page() const { return m_nPage; }
    int PageCount() const { return m_nPageCount; }
    int SelectedSlot() const { return m_nSelectedSlot; }
    int FacesOnPage() const { return m_nFacesOnPage; }
    const marvkao::IndexedFaceImage& WorkingPicture() const { return m_workingPicture; }
    const marvkao::FaceList& Faces() const { return m_faceList; }
    const std::string& GameFolder() const { return m_strGameFolder; }
    // The face in `slot` of the current page, or null.
    const marvkao::FaceRecord* FaceInSlot(int slot) const { return FindFaceAt(slot); }
    // A face's name as the grid shows it.
    QString DisplayName(const marvkao::FaceRecord& record) const;

    // The window menu (close, the two picture file commands, then a separator and the About item
    // last). Its items run their command through OnSysCommand once control returns to the event
    // loop. The menu is a child of the dialog; destroy it before the dialog.
    std::unique_ptr<QMenu> BuildWindowMenu();
    // Shows the window menu at `globalPos` and waits until it closes.
    void ShowWindowMenu(const QPoint& globalPos);
    // A window-menu command: IDM_ABOUT (and 0x0011 ... 0x001F) opens the About box modally,
    // SC_CLOSE_COMMAND closes the dialog, IDM_SAVE_PICTURE and IDM_IMPORT_PICTURE run the picture
    // file commands on the working picture; any other command does nothing.
    void OnSysCommand(unsigned commandId);
    // The menu of the face tile or the preview at `clientPos` ("그림 저장...", "다른 그림
    // 가져오기..."), or null when no face and no preview is there. Its items run once control
    // returns to the event loop; a child of the dialog, like the window menu.
    std::unique_ptr<QMenu> BuildPictureMenu(const QPoint& clientPos);

public slots:
    // Esc would end a QDialog through reject(); here it does nothing.
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Controls, in template order (face_editor_template.cpp).
    void CreateControls();
    void ConnectControls();
    QWidget* Control(ControlId id) const;
    void EnableControl(ControlId id, bool enabled);
    // Pushes the member texts into the statics 1007, 1008 and 1009.
    void UpdateData();

    // Start-up and the game folder (face_editor_dlg.cpp, face_editor_game_folder.cpp).
    void OnInitDialog();
    void CheckGameFolder();
    void OnChooseGameFolder();
    std::string BrowseForGameFolder();

    // Face files, face list and names (face_editor_sources.cpp).
    void DiscoverSources();
    void LoadCurrentSource();
    void LoadFaceNames();
    void FreeFaceList();
    marvkao::FaceRecord* FindFaceAt(int slot) const;
    std::string CurrentSourcePath() const;

    // The working picture (face_editor_picture.cpp).
    void OnOpenPicture();
    void CopySelectedFaceToWorkingPicture();
    void OnReplacePicture();

    // Picture files out and in (face_editor_picture_files.cpp).
    std::unique_ptr<QMenu> MakePictureMenu(std::function<void()> save,
                                           std::function<void()> import);
    bool CanSaveWorkingPicture() const;
    bool CanImportPicture() const;
    void OnSaveWorkingPicture();
    void SavePictureFile(const marvkao::IndexedFaceImage& face, int faceId);
    void OnImportPicture();
    void ImportPictureFile(const QString& path);

    // Painting and the mouse (face_editor_paint.cpp).
    void OnPaint();
    void PaintMinimizedIcon(QPainter& painter);
    void PaintFaceGrid(QPainter& painter);
    void PaintTile(QPainter& painter, int slot, const marvkao::FaceRecord& record);
    void PaintSelection(QPainter& painter);
    void PaintPreview(QPainter& painter);
    void OnLButtonDown(const QPoint& point);

    // Pages and sources (face_editor_navigation.cpp).
    int LastPage() const;
    void GoToPage(int page);
    void OnFirstPage();
    void OnPrevPage();
    void OnNextPage();
    void OnLastPage();
    void OnSourceSelected();
    void RefreshView();

    UserPrompts& m_prompts;

    marvkao::FaceList m_faceList;
    QComboBox* m_sourceCombo = nullptr;
    QString m_strPageText;
    QString m_strFaceNumber;
    QString m_strFaceName;
    QFont m_labelFont;
    QFont m_nameFont;
    std::unique_ptr<marvkao::FaceBitmapInfo> m_pFaceBitmapInfo;
    marvkao::IndexedFaceImage m_workingPicture{};
    std::string m_strGameFolder;  // file-system bytes, as stored in the settings
    int m_nFacesOnPage = 0;
    int m_nPage = 1;
    int m_nPageCount = 0;
    int m_nSelectedSlot = -1;
    QIcon m_hIcon;

    marvkao::NameEncoding m_namesEncoding = marvkao::NameEncoding::Cp949;
};
