// Construction, initialisation and closing of the main dialog.

#include "ui/face_editor_dlg.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>

#include "app/dialog_units.h"
#include "app/program_icon.h"
#include "ui/dialog_key_guard.h"
#include "ui/korean_fonts.h"
#include "ui/ui_texts.h"

CFaceEditorDlg::CFaceEditorDlg(UserPrompts& prompts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_prompts(prompts),
      m_labelFont(LabelFont()),
      m_nameFont(NameFont()),
      m_hIcon(ProgramIcon()) {
    m_strPageText = QStringLiteral("0 / 0");
    m_workingPicture.fill(0);

    setWindowTitle(ui_text::DialogCaption());
    setFont(DialogFont());
    setFixedSize(dialog_units::MainClientPixels());
    CreateControls();
    ConnectControls();
    new DialogKeyGuard(*this, [this] { ShowWindowMenu(mapToGlobal(QPoint(0, 0))); });
    // A picture file dropped on the window is imported (face_editor_picture_files.cpp).
    setAcceptDrops(true);

    OnInitDialog();
}

CFaceEditorDlg::~CFaceEditorDlg() { FreeFaceList(); }

void CFaceEditorDlg::OnInitDialog() {
    UpdateData();
    setWindowIcon(m_hIcon);
    EnableControl(IDC_OPEN_PICTURE, false);
    EnableControl(IDC_REPLACE_PICTURE, false);
    m_nPage = 1;
    m_nSelectedSlot = -1;
    Control(IDC_FACE_NUMBER)->setFont(m_labelFont);
    Control(IDC_FACE_NAME)->setFont(m_labelFont);
    m_pFaceBitmapInfo = marvkao::BuildFaceBitmapInfo();
    CheckGameFolder();
}

QString CFaceEditorDlg::DisplayName(const marvkao::FaceRecord& record) const {
    return marvkao::DecodeFaceName(record.m_strName, m_namesEncoding);
}

void CFaceEditorDlg::reject() {
    // Esc is discarded; the dialog ends only through the close command.
}

void CFaceEditorDlg::closeEvent(QCloseEvent* event) {
    done(QDialog::Rejected);
    event->accept();
}

void CFaceEditorDlg::contextMenuEvent(QContextMenuEvent* event) {
    // The window menu opens on the dialog's free area, not on a control.
    if (event->reason() == QContextMenuEvent::Mouse && childAt(event->pos()) != nullptr) {
        event->ignore();
        return;
    }
    // A face tile and the preview have a menu of their own.
    if (event->reason() == QContextMenuEvent::Mouse) {
        if (const std::unique_ptr<QMenu> menu = BuildPictureMenu(event->pos())) {
            menu->exec(event->globalPos());
            return;
        }
    }
    ShowWindowMenu(event->globalPos());
}
