// SPDX-License-Identifier: GPL-3.0-or-later
// The window shows the session: the source list, the labels and the painted area follow the
// session's signals; the buttons and menus trigger the EditorActions.

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <string>
#include <utility>

#include "ui/editor_actions.h"
#include "ui/face_editor_dlg.h"
#include "ui/face_grid_geometry.h"
#include "ui/face_painter_link.h"
#include "ui/selection_step.h"

namespace {

// The combo box keeps its items sorted by text, as a sorted list box does.
int SortedPosition(const QComboBox& combo, const QString& label) {
    int position = 0;
    // Equal labels compare as 0 and are stepped over, so a new item lands after those that match
    // it. With "a" and "c" listed, "B" passes "a", stops at "c" and gets position 1. An empty list
    // gives 0, and a label sorting after the whole list gives count(), which appends it.
    while (position < combo.count() &&
           QString::compare(combo.itemText(position), label, Qt::CaseInsensitive) <= 0) {
        ++position;
    }
    return position;
}

// The labels of the face files (marvkao::FaceSources), for lupdate; the combo box shows them
// translated.
[[maybe_unused]] constexpr const char* kSourceLabels[] = {
    QT_TRANSLATE_NOOP("FaceSources", "Marvolen 얼굴"),
    QT_TRANSLATE_NOOP("FaceSources", "MarvolenDX 얼굴"),
    QT_TRANSLATE_NOOP("FaceSources", "추가 얼굴"),
};

QString SourceLabel(marvkao::FaceSourceId id) {
    // The copy gives translate() a null-terminated string. Where no translation is loaded,
    // translate() hands the label itself back.
    const std::string label(marvkao::SourceOf(id).label);
    return QCoreApplication::translate("FaceSources", label.c_str());
}

}  // namespace

// Needs the combo box to exist, and must run once: a second call would connect each slot again and
// run it twice per signal.
void CFaceEditorDlg::ConnectSession() {
    using Session = marvkao::FaceEditorSession;
    connect(&m_session, &Session::sourcesChanged, this, &CFaceEditorDlg::ShowSources);
    connect(&m_session, &Session::sourceOpened, this, &CFaceEditorDlg::ShowCurrentSource);
    connect(&m_session, &Session::pageChanged, this, &CFaceEditorDlg::ShowPageText);
    // The braced list has a single element type, so a signal added here must have the same
    // signature as the others.
    for (auto signal : {&Session::pageChanged, &Session::selectionChanged, &Session::facesChanged,
                        &Session::sourceOpened}) {
        connect(&m_session, signal, this, [this] {
            ShowSelectedFace();
            // update() only schedules painting, so several signals in a row can end in a single
            // paintEvent that reads the session's final state.
            update(face_grid::GridArea(m_gridRatio));
            update(face_grid::PreviewRect(m_gridRatio));
        });
    }
    // A new working picture leaves the grid and the labels as they are, so only the preview is
    // repainted.
    connect(&m_session, &Session::workingPictureChanged, this,
            [this] { update(face_grid::PreviewRect(m_gridRatio)); });
    // The source changes when the user confirms a choice, not while browsing the list.
    connect(m_sourceCombo, &QComboBox::activated, this, &CFaceEditorDlg::OnSourceActivated);
}

// The control must already exist and be a push button, as the cast is unchecked. A click only
// triggers the action, so button, menu and key all end in the same handler. The action's text and
// shortcut are read once, here.
void CFaceEditorDlg::BindButton(ControlId id, EditorCommand command, bool followsEnabledState) {
    auto* button = static_cast<QPushButton*>(Control(id));
    QAction* action = m_actions->Action(command);
    button->setText(action->text());
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    // The button tells its key, as a menu item does.
    if (!action->shortcut().isEmpty()) {
        button->setToolTip(action->shortcut().toString(QKeySequence::NativeText));
    }
    if (!followsEnabledState) return;
    // enabledChanged reports later changes only, so the present state is copied first.
    button->setEnabled(action->isEnabled());
    connect(action, &QAction::enabledChanged, button, &QWidget::setEnabled);
}

void CFaceEditorDlg::ConnectActions() {
    // The page buttons always look pressable; their actions act only while a page shows faces.
    BindButton(IDC_FIRST_PAGE, EditorCommand::FirstPage, false);
    BindButton(IDC_PREV_PAGE, EditorCommand::PreviousPage, false);
    BindButton(IDC_NEXT_PAGE, EditorCommand::NextPage, false);
    BindButton(IDC_LAST_PAGE, EditorCommand::LastPage, false);
    BindButton(IDC_OPEN_PICTURE, EditorCommand::OpenPicture, true);
    BindButton(IDC_REPLACE_PICTURE, EditorCommand::ReplacePicture, true);

    EditorActions& actions = *m_actions;
    actions.OnTriggered(EditorCommand::FirstPage, [this] { m_session.GoToFirstPage(); });
    actions.OnTriggered(EditorCommand::PreviousPage, [this] { m_session.GoToPreviousPage(); });
    actions.OnTriggered(EditorCommand::NextPage, [this] { m_session.GoToNextPage(); });
    actions.OnTriggered(EditorCommand::LastPage, [this] { m_session.GoToLastPage(); });
    actions.OnTriggered(EditorCommand::OpenPicture, [this] { OnOpenPicture(); });
    actions.OnTriggered(EditorCommand::ReplacePicture, [this] { OnReplacePicture(); });
    actions.OnTriggered(EditorCommand::SaveWorkingPicture, [this] { OnSaveWorkingPicture(); });
    actions.OnTriggered(EditorCommand::ImportPicture, [this] { OnImportPicture(); });
    actions.OnTriggered(EditorCommand::SaveFacePicture, [this] { OnSaveMenuFace(); });
    actions.OnTriggered(EditorCommand::ImportPictureForFace, [this] { OnImportForMenuFace(); });
    actions.OnTriggered(EditorCommand::About, [this] { ShowAboutBox(); });
    actions.OnTriggered(EditorCommand::OpenPainter, [this] { m_painterLink->Open(); });
    actions.OnTriggered(EditorCommand::OpenPainterForFace, [this] { OnPainterForMenuFace(); });
    actions.OnTriggered(EditorCommand::Close, [this] { close(); });
    actions.OnTriggered(EditorCommand::ChangeGameFolder, [this] { OnChangeGameFolder(); });
    using face_grid::SelectionStep;
    // The handlers outlive this loop and its list, so each captures its step by value.
    for (const auto& [command, step] :
         {std::pair{EditorCommand::SelectLeft, SelectionStep::Left},
          std::pair{EditorCommand::SelectRight, SelectionStep::Right},
          std::pair{EditorCommand::SelectUp, SelectionStep::Up},
          std::pair{EditorCommand::SelectDown, SelectionStep::Down}}) {
        actions.OnTriggered(command, [this, step] { face_grid::StepSelection(m_session, step); });
    }
    ConnectHistoryActions();
    ConnectFindAndNames();
    ConnectDrafts();
}

void CFaceEditorDlg::ShowSources() {
    m_sourceCombo->clear();
    for (const marvkao::FaceSourceId id : m_session.Sources()) {
        const QString label = SourceLabel(id);
        // The id travels as item data, so a choice can be traced to its source whatever the
        // translated text or sorted position.
        m_sourceCombo->insertItem(SortedPosition(*m_sourceCombo, label), label,
                                  static_cast<int>(id));
    }
    // Filling an emptied combo box makes the first inserted item current, so the session's source
    // has to be selected again at the end.
    ShowCurrentSource();
}

void CFaceEditorDlg::ShowCurrentSource() {
    const auto current = m_session.CurrentSource();
    if (!current) return;
    // The lookup goes by id, and gives -1 for a source that is not listed, which leaves the choice
    // alone. setCurrentIndex() does not emit activated, so showing the source never counts as the
    // user choosing one.
    const int index = m_sourceCombo->findData(static_cast<int>(*current));
    if (index >= 0) m_sourceCombo->setCurrentIndex(index);
}

void CFaceEditorDlg::ShowPageText() {
    // Page 2 of 7 reads "2 / 7"; SetLabelText widens this label when the text outgrows it.
    SetLabelText(IDC_PAGE_TEXT,
                 QStringLiteral("%1 / %2").arg(m_session.Page()).arg(m_session.PageCount()));
}

void CFaceEditorDlg::ShowSelectedFace() {
    // The number and name of the framed face; they stay as they are while no face is framed.
    if (!m_session.HasSelectedFace()) return;
    const int id = m_session.SelectedFaceId();
    // The number label may widen for a long id, while the name label below keeps its template
    // width.
    SetLabelText(IDC_FACE_NUMBER, tr("No. %1").arg(id));
    SetLabelText(IDC_FACE_NAME, m_session.FaceName(id));
}
