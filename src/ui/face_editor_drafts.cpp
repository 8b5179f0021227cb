// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the drafts: the mark beside each face that holds one, the "*" in the
// title while any exists, "초안 버리기" in the menu of a face, "모든 초안 쓰기", the question for
// faces another program changed, and reading face files again when the window is activated.

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QPainter>

#include "ui/editor_actions.h"
#include "ui/face_editor_dlg.h"
#include "ui/face_grid_geometry.h"
#include "ui/file_failure_text.h"
#include "ui/file_system_text.h"
#include "ui/ui_texts.h"
#include "ui/user_prompts.h"

namespace {

using marvkao::DraftWriter;

const QColor kDraftMarkColour(255, 128, 0);

}  // namespace

void CFaceEditorDlg::ConnectDrafts() {
    m_actions->OnTriggered(EditorCommand::WriteAllDrafts, [this] { OnWriteAllDrafts(); });
    m_actions->OnTriggered(EditorCommand::DiscardMenuFaceDraft,
                           [this] { OnDiscardMenuFaceDraft(); });
    const marvkao::DraftStore& drafts = m_session.Drafts();
    connect(&drafts, &marvkao::DraftStore::anyDraftChanged, this,
            &CFaceEditorDlg::ShowDraftsInTitle);
    // Only the grid area that holds the marks is repainted, and the signal's arguments are not
    // needed: update() just schedules a paint, and PaintDraftMarks asks the session again for each
    // slot.
    connect(&drafts, &marvkao::DraftStore::draftChanged, this,
            [this] { update(face_grid::MarkedGridArea(m_gridRatio)); });
}

void CFaceEditorDlg::ShowDraftsInTitle(bool any) {
    setWindowTitle(any ? QLatin1Char('*') + ui_text::DialogCaption() : ui_text::DialogCaption());
}

void CFaceEditorDlg::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Qt sends ActivationChange when the window gains activation and again when it loses it;
    // isActiveWindow() lets only the gain through, so the disk is not checked as the user leaves.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        m_session.CheckFilesOnDisk();
    }
}

// The question is asked only when the returned function is called. That function captures the
// dialog, so it must not be called once the dialog is gone.
DraftWriter::Resolver CFaceEditorDlg::ConflictResolver() {
    return [this](const std::vector<marvkao::DraftKey>& changed)
               -> std::optional<std::vector<DraftWriter::Choice>> {
        QStringList faces;
        for (const marvkao::DraftKey& key : changed) {
            const QString file = QFileInfo(FromFileSystemPath(key.facePath)).fileName();
            // FaceName takes an id without a file, so a name is looked up just for keys of the
            // face file now shown; a key of another file is listed with an empty name.
            const bool shown = key.facePath == m_session.CurrentSourcePath();
            faces.append(
                ui_text::FaceInList(file, key.id, shown ? m_session.FaceName(key.id) : QString()));
        }
        const auto answer =
            m_prompts.AskChoicePerItem(this, ui_text::DraftConflictQuestion(), faces,
                                       {ui_text::WriteMineChoice(), ui_text::KeepTheirsChoice()});
        // A question left unanswered is passed on as nullopt, which the caller can tell from an
        // empty list of choices.
        if (!answer) return std::nullopt;
        std::vector<DraftWriter::Choice> choices;
        for (const int chosen : *answer) {
            // The index follows the order of the two labels given above, so both places must
            // change together: answers 0 and 1 become WriteMine and KeepTheirs.
            choices.push_back(chosen == 0 ? DraftWriter::Choice::WriteMine
                                          : DraftWriter::Choice::KeepTheirs);
        }
        return choices;
    };
}

void CFaceEditorDlg::ReportDraftWrite(
    const marvkao::Result<DraftWriter::Outcome, marvkao::EditorError>& outcome) {
    // Success and NotAvailable end without a message; the error is read only once the outcome is
    // known to have failed.
    if (outcome || outcome.error().code == marvkao::EditorError::NotAvailable) return;
    m_prompts.ShowMessage(this, ui_text::SaveFailed(), FileFailureDetails(outcome.error()));
}

void CFaceEditorDlg::OnWriteAllDrafts() {
    ReportDraftWrite(m_session.WriteAllDrafts(ConflictResolver()));
}

void CFaceEditorDlg::OnDiscardMenuFaceDraft() {
    // The slot is turned into an id only when the command runs; without an id nothing is
    // discarded.
    if (const std::optional<int> id = m_session.FaceIdInSlot(m_nMenuSlot)) {
        (void)m_session.DiscardDraft(*id);
    }
}

void CFaceEditorDlg::EnableDiscardForMenuFace(int slot) {
    m_actions->Action(EditorCommand::DiscardMenuFaceDraft)
        ->setEnabled(m_session.HasDraftInSlot(slot));
}

void CFaceEditorDlg::PaintDraftMarks(QPainter& painter) {
    // Nothing at all is painted while no face holds a draft.
    if (m_session.Drafts().IsEmpty()) return;
    const int faces = m_session.FacesOnPage();
    for (int slot = 0; slot < faces; ++slot) {
        if (m_session.HasDraftInSlot(slot)) {
            painter.fillRect(face_grid::DraftMarkRect(slot, m_gridRatio), kDraftMarkColour);
        }
    }
}
