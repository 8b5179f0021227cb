// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/drafts_close_window.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <memory>

#include "ui/draft_list_grid.h"
#include "ui/ui_texts.h"

// Asks what to do with unwritten drafts and keeps the answer in m_choice. The caller hands in two
// functions: m_rows gives the drafts to list, and m_writeAll tries to write them and returns a
// failure text, or nothing on success. OnWriteAll closes the window on success; on failure it
// shows the text and has ShowRows ask for the rows again. Writing and discarding both end in
// accept(), so the dialog's result code does not tell them apart and Choice() has to be read.
// Cancelling leaves m_choice at its initial Cancel.
DraftsCloseWindow::DraftsCloseWindow(std::function<std::vector<DraftListRow>()> rows,
                                     std::function<std::optional<QString>()> writeAll,
                                     QWidget* owner)
    : QDialog(owner), m_rows(std::move(rows)), m_writeAll(std::move(writeAll)) {
    setObjectName(QStringLiteral("draftsCloseWindow"));
    setWindowTitle(ui_text::MessageCaption());
    m_layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("얼굴 파일에 쓰지 않은 초안이 있습니다."), this);
    intro->setObjectName(QStringLiteral("draftsIntro"));
    m_layout->addWidget(intro);
    m_failure = new QLabel(this);
    m_failure->setObjectName(QStringLiteral("writeFailure"));
    m_failure->setWordWrap(true);
    // A hidden widget takes no room in the layout, so this line shows up only after a failed
    // write.
    m_failure->hide();
    m_layout->addWidget(m_failure);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* writeButton = buttons->addButton(tr("모두 쓰기"), QDialogButtonBox::AcceptRole);
    writeButton->setObjectName(QStringLiteral("writeAllButton"));
    QPushButton* discardButton =
        buttons->addButton(tr("버리기"), QDialogButtonBox::DestructiveRole);
    discardButton->setObjectName(QStringLiteral("discardButton"));
    QPushButton* cancelButton = buttons->addButton(tr("취소"), QDialogButtonBox::RejectRole);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // Enter does what Esc does: nothing is written or lost by a stray key.
    cancelButton->setDefault(true);
    connect(writeButton, &QPushButton::clicked, this, &DraftsCloseWindow::OnWriteAll);
    connect(discardButton, &QPushButton::clicked, this, [this] {
        m_choice = DraftsCloseChoice::Discard;
        accept();
    });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    m_layout->addWidget(buttons);
    // Needs m_layout and the intro in place, because the list is inserted by position.
    ShowRows();
}

DraftsCloseWindow::~DraftsCloseWindow() = default;

void DraftsCloseWindow::ShowRows() {
    QScrollArea* list = MakeDraftListGrid(
        m_rows(), {DraftColumn::Draft, DraftColumn::FaceFile, DraftColumn::Id, DraftColumn::Name},
        this);
    if (m_list != nullptr) {
        // The layout gives back the old list's item; both go once the new list is in place.
        const std::unique_ptr<QLayoutItem> replacedItem(m_layout->replaceWidget(m_list, list));
        // The old list is deleted at the end of this block while m_list still holds its address,
        // so m_list must be set right after.
        const std::unique_ptr<QScrollArea> replacedList(m_list);
    } else {
        // On the first call index 0 is the intro and index 1 the failure line, which the list
        // pushes down to 2.
        m_layout->insertWidget(1, list);
    }
    m_list = list;
}

void DraftsCloseWindow::OnWriteAll() {
    const std::optional<QString> failure = m_writeAll();
    if (!failure) {
        m_choice = DraftsCloseChoice::Written;
        accept();
        return;
    }
    m_failure->setText(*failure);
    m_failure->show();
    ShowRows();
}
