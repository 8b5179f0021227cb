// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QToolButton;

namespace marvkao::painter {

class PainterActions;

// The tools as a column of icon buttons beside the canvas, each showing its tool's action
// (checked while chosen, the tooltip naming the key).
class PainterToolPalette : public QWidget {
    Q_OBJECT
public:
    explicit PainterToolPalette(const PainterActions& actions, QWidget* parent = nullptr);

    // The button of the tool action `action`, or nothing.
    QToolButton* ButtonOf(const QAction* action) const;
};

}  // namespace marvkao::painter
