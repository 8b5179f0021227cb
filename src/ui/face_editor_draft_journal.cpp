// SPDX-License-Identifier: GPL-3.0-or-later
// The drafts beyond this run: their journal in the user's state folder, the drafts an ended run
// left (offered once the window has opened) and the window of closing with drafts.

#include <QFileInfo>
#include <QMetaObject>
#include <QStringList>
#include <cstring>

#include "editor/draft_journal_writer.h"
#include "editor/draft_recovery.h"
#include "editor/draft_store.h"
#include "facedata/face_codec.h"
#include "facedata/face_source.h"
#include "imageio/face_qimage.h"
#include "settings/program_files.h"
#include "ui/face_editor_dlg.h"
#include "ui/file_failure_text.h"
#include "ui/file_system_text.h"
#include "ui/ui_texts.h"
#include "ui/user_prompts.h"

namespace {

QImage PictureOfRecord(const marvkao::PlanarFaceImage& record) {
    marvkao::IndexedFaceImage picture{};
    marvkao::DecodePlanarFace(record, picture);
    return marvkao::FaceToQImage(picture);
}

// Whether the names list names the faces of the face file called `fileName`.
bool HasNames(const QString& fileName) {
    for (const marvkao::FaceSource& source : marvkao::FaceSources) {
        const QString tableName = QString::fromUtf8(source.fileName.data(),
                                                    static_cast<qsizetype>(source.fileName.size()));
        if (fileName.compare(tableName, Qt::CaseInsensitive) == 0) return source.namesApplied;
    }
    return false;
}

QString RefusalReason(const marvkao::JournalFileError& error) {
    if (!error.refused) return QString::fromLocal8Bit(std::strerror(error.errorNumber));
    switch (*error.refused) {
        case marvkao::JournalReadError::NotAJournal:
            return ui_text::JournalNotAJournal();
        case marvkao::JournalReadError::UnsupportedVersion:
            return ui_text::JournalOtherVersion();
        case marvkao::JournalReadError::Damaged:
            return ui_text::JournalDamaged();
    }
    return {};
}

}  // namespace

void CFaceEditorDlg::StartDraftJournal() {
    const std::string folder = marvkao::DraftJournalFolder();
    // The drafts of ended runs are claimed before this run journals anything.
    m_draftRecovery = std::make_unique<marvkao::DraftRecovery>(
        marvkao::DraftRecovery::Find(folder, m_session.OpenFiles()));
    m_draftJournal = std::make_unique<marvkao::DraftJournalWriter>(m_session.Drafts(), folder);
    if (m_draftRecovery->IsEmpty()) {
        m_draftRecovery.reset();
        return;
    }
    // Asked once the window has opened.
    QMetaObject::invokeMethod(this, &CFaceEditorDlg::OfferDraftRecovery, Qt::QueuedConnection);
}

void CFaceEditorDlg::OfferDraftRecovery() {
    if (!m_draftRecovery) return;
    ReportRefusedJournals();
    const std::unique_ptr<marvkao::DraftRecovery> recovery = std::move(m_draftRecovery);
    if (recovery->Drafts().empty()) return;
    // The rows' pictures are made only for a window that shows them.
    const auto rows = [this, &recovery] { return RecoveryRows(*recovery); };
    switch (m_prompts.AskRecoverDrafts(this, rows)) {
        case DraftsRecoveryChoice::Restore:
            // The ended run's journal goes only once this run's holds its drafts; when this
            // run's cannot be written it stays for the next start.
            recovery->RestoreAndTakeOver(m_session.Drafts(), *m_draftJournal);
            break;
        case DraftsRecoveryChoice::Discard:
            recovery->RemoveJournals();
            break;
        case DraftsRecoveryChoice::Later:
            break;  // given back unchanged: offered again at the next start
    }
}

std::vector<DraftListRow> CFaceEditorDlg::RecoveryRows(
    const marvkao::DraftRecovery& recovery) const {
    const std::vector<marvkao::FoundDraft> drafts = recovery.Drafts();
    std::vector<DraftListRow> rows;
    rows.reserve(drafts.size());
    for (const marvkao::FoundDraft& found : drafts) {
        DraftListRow row = RowOf(found.entry.facePath, found.entry.id);
        row.draft = marvkao::FaceToQImage(found.entry.picture);
        row.base = PictureOfRecord(found.entry.base);
        if (found.onDisk) row.onDisk = PictureOfRecord(*found.onDisk);
        row.changedOnDisk = found.ChangedOnDisk();
        rows.push_back(std::move(row));
    }
    return rows;
}

void CFaceEditorDlg::ReportRefusedJournals() {
    for (const marvkao::RefusedJournal& refused : m_draftRecovery->Refused()) {
        QStringList details;
        details << FromFileSystemPath(refused.path) << RefusalReason(refused.error);
        details << (refused.keptAs.empty()
                        ? ui_text::JournalLeftInPlace()
                        : ui_text::JournalKeptAs(FromFileSystemPath(refused.keptAs)));
        m_prompts.ShowMessage(this, ui_text::JournalRefused(), details.join(QLatin1Char('\n')));
    }
}

bool CFaceEditorDlg::MayCloseWithDrafts() {
    switch (m_prompts.AskCloseWithDrafts(
        this, [this] { return DraftRows(); }, [this] { return WriteAllDraftsBeforeClosing(); })) {
        case DraftsCloseChoice::Written:
            return true;
        case DraftsCloseChoice::Discard:
            m_draftsThrownAway = true;
            return true;
        case DraftsCloseChoice::Cancel:
            return false;
    }
    return false;
}

std::optional<QString> CFaceEditorDlg::WriteAllDraftsBeforeClosing() {
    // Faces another program changed are asked about first, as for "모든 초안 쓰기".
    const auto written = m_session.WriteAllDrafts(ConflictResolver());
    if (!written) {
        // Nothing was written: the failure names the file and the system's reason.
        return ui_text::DraftsNotWritten() + QLatin1Char('\n') +
               FileFailureDetails(written.error());
    }
    if (m_session.Drafts().IsEmpty()) return std::nullopt;
    QStringList faces;
    for (const marvkao::Draft* draft : m_session.Drafts().All()) {
        const DraftListRow row = RowOf(draft->key.facePath, draft->key.id);
        faces << ui_text::FaceInList(row.faceFile, row.id, row.name);
    }
    return ui_text::DraftsLeftUnwritten() + QLatin1Char('\n') + faces.join(QLatin1Char('\n'));
}

std::vector<DraftListRow> CFaceEditorDlg::DraftRows() const {
    std::vector<DraftListRow> rows;
    for (const marvkao::Draft* draft : m_session.Drafts().All()) {
        DraftListRow row = RowOf(draft->key.facePath, draft->key.id);
        row.draft = marvkao::FaceToQImage(draft->picture);
        row.changedOnDisk = draft->conflicting;
        rows.push_back(std::move(row));
    }
    return rows;
}

DraftListRow CFaceEditorDlg::RowOf(const std::string& facePath, int id) const {
    DraftListRow row;
    row.filePath = FromFileSystemPath(facePath);
    row.faceFile = QFileInfo(row.filePath).fileName();
    row.id = id;
    if (HasNames(row.faceFile)) row.name = m_session.FaceName(id);
    return row;
}
