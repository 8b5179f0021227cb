// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pack_apply_window.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "editor/face_editor_session.h"
#include "ui/file_failure_text.h"
#include "ui/pack_faces_model.h"
#include "ui/ui_texts.h"
#include "ui/user_prompts.h"

namespace {

using marvkao::EditorError;
using marvkao::FaceAction;

// Makes a line that takes no room in the layout when its text is empty. It needs a parent:
// setVisible(true) on a label without one would open it as a window of its own.
QLabel* TextLine(const QString& text, const QString& name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // The text comes from the pack, so it is shown literally: a title such as "<b>A</b>" keeps its
    // tags instead of turning bold.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setVisible(!text.isEmpty());
    return label;
}

}  // namespace

PackApplyWindow::PackApplyWindow(marvkao::PackApplication application,
                                 marvkao::FaceEditorSession& session, UserPrompts& prompts,
                                 QWidget* owner)
    : QDialog(owner),
      m_application(std::move(application)),
      m_session(session),
      m_prompts(prompts) {
    setObjectName(QStringLiteral("packApplyWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("얼굴 묶음 적용"));
    // The model keeps a reference, so it gets the member and not the parameter, which has been
    // moved from by now. BuildLayout needs the model to exist.
    m_model = new PackFacesModel(m_application, this);
    BuildLayout();
    connect(m_model, &PackFacesModel::checksChanged, this, &PackApplyWindow::ShowSummary);
    // A write of the editor meanwhile (a replaced face, an undo) changes what applying does.
    connect(&m_session, &marvkao::FaceEditorSession::facesChanged, this,
            &PackApplyWindow::ReadStatesAgain);
    // The model already sent checksChanged in its constructor, before anything was connected, so
    // the first summary is asked for here. It needs the label and the button BuildLayout made.
    ShowSummary();
}

PackApplyWindow::~PackApplyWindow() = default;

void PackApplyWindow::BuildLayout() {
    const marvkao::PackInfo& info = m_application.Pack().info;
    auto* layout = new QVBoxLayout(this);
    QLabel* title = TextLine(QString::fromStdString(info.title), QStringLiteral("packTitle"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    const QString author = QString::fromStdString(info.author);
    // Without an author the whole line is left empty, so that TextLine hides it instead of showing
    // the prefix alone.
    layout->addWidget(TextLine(author.isEmpty() ? QString() : tr("만든 사람: %1").arg(author),
                               QStringLiteral("packAuthor"), this));
    layout->addWidget(
        TextLine(QString::fromStdString(info.notes), QStringLiteral("packNotes"), this));

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("packFaces"));
    m_table->setModel(m_model);
    // Each face at its own size: one face pixel to one pixel.
    m_table->setIconSize(QSize(marvkao::kFaceWidth, marvkao::kFaceHeight));
    // With a fixed height, every row has room for the picture plus 8 pixels: 80 + 8 = 88.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(marvkao::kFaceHeight + 8);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Fits all columns to their contents first; the two picture columns then get their own width,
    // 64 + 16 = 80. In the opposite order the fitting would overwrite those widths.
    m_table->resizeColumnsToContents();
    m_table->setColumnWidth(PackFacesModel::Before, marvkao::kFaceWidth + 16);
    m_table->setColumnWidth(PackFacesModel::After, marvkao::kFaceWidth + 16);
    // Height for three rows and 24 pixels more: 3 * 88 + 24 = 288.
    m_table->setMinimumSize(640, 3 * (marvkao::kFaceHeight + 8) + 24);
    layout->addWidget(m_table, 1);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("packSummary"));
    layout->addWidget(m_summary);
    auto* buttons = new QDialogButtonBox(this);
    m_apply = buttons->addButton(tr("적용"), QDialogButtonBox::AcceptRole);
    m_apply->setObjectName(QStringLiteral("applyButton"));
    QPushButton* close = buttons->addButton(tr("닫기"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("closeButton"));
    // The button's own click is used, not the box's accepted signal or QDialog::accept, so the
    // window stays open when applying fails. OnApply closes it after a success.
    connect(m_apply, &QPushButton::clicked, this, &PackApplyWindow::OnApply);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QString PackApplyWindow::SummaryText() const {
    // One counter per FaceAction, indexed by its numeric value, so those values must stay within 0
    // to 3. The text below picks the counters by name and does not depend on the enumerators'
    // order.
    int counts[4] = {0, 0, 0, 0};
    for (const marvkao::PackFaceState& state : m_application.States()) {
        ++counts[static_cast<int>(state.action)];
    }
    return tr("새 얼굴 %1, 이미 적용됨 %2, 충돌 %3, 없는 얼굴 %4")
        .arg(counts[static_cast<int>(FaceAction::Write)])
        .arg(counts[static_cast<int>(FaceAction::Nothing)])
        .arg(counts[static_cast<int>(FaceAction::Conflict)])
        .arg(counts[static_cast<int>(FaceAction::Missing)]);
}

// The counts come from the states, not from the check boxes: unchecking a face leaves the text as
// it is, but unchecking the last one disables the button.
void PackApplyWindow::ShowSummary() {
    m_summary->setText(SummaryText());
    m_apply->setEnabled(!m_model->CheckedFaces().empty());
}

// After a failed read the message comes first, and the model is still brought in line with the
// states the application holds. Its checksChanged then leads to ShowSummary.
void PackApplyWindow::ReadStatesAgain() {
    if (auto read = m_application.Refresh(); !read) {
        m_prompts.ShowMessage(this, ui_text::NamesReadFailed(), FileFailureDetails(read.error()));
    }
    m_model->StatesChanged();
}

void PackApplyWindow::OnApply() {
    // CheckedFaces gives indexes into the pack's faces, which is what Apply takes. The session's
    // own history is passed along, so the editor's undo covers this write too.
    const auto written =
        m_application.Apply(m_model->CheckedFaces(), m_session.History(), tr("얼굴 묶음 적용"));
    if (written) {
        m_session.ShowWrittenFaces(written.value());
        // With WA_DeleteOnClose this only schedules the deletion for the event loop, so
        // parentWidget() can still be asked below.
        close();
        // Back to the editor, where "실행 취소" takes the pack back.
        if (QWidget* owner = parentWidget()) owner->activateWindow();
        return;
    }
    // The states were read again: show them before telling why nothing was written.
    m_model->StatesChanged();
    const EditorError& error = written.error();
    // NotAvailable gets no message; the refreshed table is all that shows then.
    if (error.code == EditorError::FileChangedOnDisk) {
        m_prompts.ShowMessage(
            this,
            tr("묶음을 연 뒤 얼굴 파일이 바뀌어 아무것도 쓰지 않았습니다. 상태를 다시 "
               "확인하고 적용하세요."),
            FileFailureDetails(error));
    } else if (error.code != EditorError::NotAvailable) {
        m_prompts.ShowMessage(this, ui_text::SaveFailed(), FileFailureDetails(error));
    }
}
