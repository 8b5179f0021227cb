// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/painter/painter_tool_palette.h"

#include <QAction>
#include <QActionGroup>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/painter/paint_tool.h"
#include "ui/painter/painter_actions.h"
#include "ui/painter/tool_icon.h"

namespace marvkao::painter {

// Builds one button for each tool of paint::Tools(), from top to bottom in that order. Each button
// has the tool's QAction as its default action, so its icon, checked state and clicks all go
// through that action and the palette keeps no choice of its own. ButtonOf finds a button again by
// the same link.
PainterToolPalette::PainterToolPalette(const PainterActions& actions, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("PainterToolPalette"));
    auto* column = new QVBoxLayout(this);  // owned by this widget, as are the buttons
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    const int iconSize = style()->pixelMetric(QStyle::PM_ToolBarIconSize, nullptr, this);
    for (const paint::Tool* tool : paint::Tools()) {
        QAction* action = actions.ActionOf(tool->Id());
        action->setIcon(ToolIcon(*tool));
        // Made without a parent; addWidget gives it to the widget that holds the layout.
        auto* button = new QToolButton;
        button->setDefaultAction(action);
        button->setIconSize(QSize(iconSize, iconSize));
        button->setAutoRaise(true);
        button->setAccessibleName(action->text());
        column->addWidget(button);
    }
    column->addStretch(1);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

QToolButton* PainterToolPalette::ButtonOf(const QAction* action) const {
    for (QToolButton* button : findChildren<QToolButton*>()) {
        if (button->defaultAction() == action) return button;
    }
    return nullptr;
}

}  // namespace marvkao::painter
