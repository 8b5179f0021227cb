// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <vector>

#include "ui/user_prompts.h"

class QScrollArea;
class QWidget;

// What one column of a list of drafts shows.
enum class DraftColumn { FaceFile, Id, Name, Draft, Base, OnDisk, State };

// A scrollable grid of drafts for the windows about drafts: a header line and one line per draft,
// the face file's name (its whole path as the tip), the id, the name and the pictures at one
// screen pixel per face pixel. Each row's widgets are named "draftRow<n>" plus the column
// ("draftRow0Draft").
QScrollArea* MakeDraftListGrid(const std::vector<DraftListRow>& rows,
                               const std::vector<DraftColumn>& columns, QWidget* parent);
