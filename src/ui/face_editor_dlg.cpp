// SPDX-License-Identifier: GPL-3.0-or-later
// Construction, initialisation and closing of the main dialog.

#include "ui/face_editor_dlg.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>

#include "editor/draft_journal_writer.h"
#include "editor/draft_recovery.h"
#include "ui/dialog_key_guard.h"
#include "ui/dialog_units.h"
#include "ui/editor_actions.h"
#include "ui/face_editor_accessible.h"
#include "ui/face_grid_geometry.h"
#include "ui/face_pack_commands.h"
#include "ui/face_painter_link.h"
#include "ui/korean_fonts.h"
#include "ui/program_icon.h"
#include "ui/ui_texts.h"
#include "ui/user_prompts.h"
#include "ui/window_places.h"

CFaceEditorDlg::CFaceEditorDlg(UserPrompts& prompts, QWidget* parent, std::string startPath)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_prompts(prompts),
      m_labelFont(LabelFont()),
      m_nameFont(NameFont()),
      m_hIcon(ProgramIcon()),
      m_startPath(std::move(startPath)) {
    setWindowTitle(ui_text::DialogCaption());
    setFont(DialogFont());
    // Faces are shown at whole device-pixel zooms; at some fractional scales the grid needs a
    // few more pixels, and the dialog grows by them.
    m_gridRatio = devicePixelRatioF();
    setFixedSize(dialog_units::MainClientPixels() + face_grid::GridGrowth(m_gridRatio));
    setWindowIcon(m_hIcon);
    CreateControls();
    Label(IDC_FACE_NUMBER)->setFont(m_labelFont);
    Label(IDC_FACE_NAME)->setFont(m_labelFont);
    SetLabelText(IDC_PAGE_TEXT, QStringLiteral("0 / 0"));
    SetLabelText(IDC_FACE_NUMBER, QString());
    SetLabelText(IDC_FACE_NAME, QString());

    m_actions = new EditorActions(m_session, *this);
    m_painterLink = std::make_unique<FacePainterLink>(
        m_session, *this, *m_actions->Action(EditorCommand::ReplacePicture), m_prompts);
    ConnectActions();
    new FacePackCommands(*this, m_prompts);  // "얼굴 묶음 적용..." and "얼굴 묶음 만들기..."
    ConnectSession();
    new DialogKeyGuard(*this, [this] { ShowWindowMenu(mapToGlobal(QPoint(0, 0))); });
    // Screen readers meet the face tiles, the preview and named page buttons.
    editor_accessible::Install();
    editor_accessible::NameControls(*this);
    // A picture file dropped on the window is imported (face_editor_commands.cpp).
    setAcceptDrops(true);
    // Where the user left it last time (its size is fixed).
    if (const auto place = marvkao::StoredPlace(marvkao::kEditorPlaceKey)) {
        setGeometry(QRect(place->topLeft(), size()));
    }

    StartSession();
    StartDraftJournal();
}

CFaceEditorDlg::~CFaceEditorDlg() {
    m_session.disconnect(this);
    // A run that ends with drafts (the program is stopped) keeps its journal for the next start.
    m_draftJournal.reset();
}

QString CFaceEditorDlg::DisplayName(int slot) const {
    const std::optional<int> id = m_session.FaceIdInSlot(slot);
    return id ? m_session.FaceName(*id) : QString();
}

void CFaceEditorDlg::reject() {
    // Esc is discarded; the dialog ends only through the close command.
}

void CFaceEditorDlg::closeEvent(QCloseEvent* event) {
    if (!MayClose()) {
        event->ignore();
        return;
    }
    m_painterLink->Close();
    // The drafts were written or thrown away by the user: a clean end leaves no journal. A
    // stroke the painter ended into a draft only now stays in it for the next start.
    if (m_session.Drafts().IsEmpty() || m_draftsThrownAway) {
        m_draftJournal->EndRun();
    } else {
        m_draftJournal->Flush();
    }
    marvkao::StorePlace(marvkao::kEditorPlaceKey, *this);
    done(QDialog::Rejected);
    event->accept();
}

bool CFaceEditorDlg::MayClose() {
    // Drafts not written yet: the close window says what becomes of them.
    return m_session.Drafts().IsEmpty() || MayCloseWithDrafts();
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
    // From the keyboard (a desktop's own context menu key): at the window's corner, as Alt+Space.
    ShowWindowMenu(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                               : mapToGlobal(QPoint(0, 0)));
}
