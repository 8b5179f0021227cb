// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/drafts_recovery_window.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/draft_list_grid.h"
#include "ui/ui_texts.h"

// Lists drafts left by an earlier run and records what the user wants done with them. The rows are
// turned into labels here and not kept, so the list does not follow later changes. Each button
// sets m_choice before accept(), so the caller tells the answers apart by Choice(), not by the
// result code. Esc and the close box go through QDialog and leave m_choice at Later.
DraftsRecoveryWindow::DraftsRecoveryWindow(const std::vector<DraftListRow>& rows, QWidget* owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("draftsRecoveryWindow"));
    setWindowTitle(ui_text::MessageCaption());
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("지난 실행이 얼굴 파일에 쓰지 않은 초안을 남겼습니다. 복구하면 "
                                "초안으로 돌아오고, 파일에는 쓰이지 않습니다."),
                             this);
    intro->setObjectName(QStringLiteral("draftsIntro"));
    intro->setWordWrap(true);
    layout->addWidget(intro);
    // The draft stands between the face it began from and the one on disk, so the three can be
    // compared side by side.
    layout->addWidget(MakeDraftListGrid(
        rows,
        {DraftColumn::FaceFile, DraftColumn::Id, DraftColumn::Name, DraftColumn::Base,
         DraftColumn::Draft, DraftColumn::OnDisk, DraftColumn::State},
        this));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* restoreButton = buttons->addButton(tr("복구"), QDialogButtonBox::AcceptRole);
    restoreButton->setObjectName(QStringLiteral("restoreButton"));
    restoreButton->setDefault(true);
    QPushButton* discardButton =
        buttons->addButton(tr("버리기"), QDialogButtonBox::DestructiveRole);
    discardButton->setObjectName(QStringLiteral("discardButton"));
    connect(restoreButton, &QPushButton::clicked, this, [this] {
        m_choice = DraftsRecoveryChoice::Restore;
        accept();
    });
    connect(discardButton, &QPushButton::clicked, this, [this] {
        m_choice = DraftsRecoveryChoice::Discard;
        accept();
    });
    layout->addWidget(buttons);
    // In a dialog a focused push button acts as the default, so the focus starts on the same
    // button that setDefault names.
    restoreButton->setFocus(Qt::OtherFocusReason);
}

DraftsRecoveryWindow::~DraftsRecoveryWindow() = default;
