// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <vector>

#include "ui/user_prompts.h"

// The window at start that lists the drafts a run left when it ended without writing them: for
// each its face file, id and name, the face it began from, the draft and the face on disk now,
// each at 1x, and whether another program changed the face since. "복구" (the default: Enter)
// brings them back as drafts, "버리기" throws them away; closing the window decides nothing.
class DraftsRecoveryWindow : public QDialog {
    Q_OBJECT
public:
    DraftsRecoveryWindow(const std::vector<DraftListRow>& rows, QWidget* owner);
    ~DraftsRecoveryWindow() override;

    DraftsRecoveryChoice Choice() const { return m_choice; }

private:
    DraftsRecoveryChoice m_choice = DraftsRecoveryChoice::Later;
};
