// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <array>
#include <cstddef>

#include "editor/painter/paint_tool.h"

class QAction;
class QActionGroup;
class QWidget;

namespace marvkao::painter {

// The commands of the painter window other than the tools and colours, one row each in the
// table of painter_actions.cpp.
enum class PainterCommand {
    FlipHorizontal,
    FlipVertical,
    ShiftLeft,
    ShiftRight,
    ShiftUp,
    ShiftDown,
    SwapColours,
    DiscardDraft,  // "초안 버리기": the face's draft ends, as a step of its history
    Close,
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    SelectAll,
    Deselect,
    TransparentPaste,
    PlaceFloating,
    DropFloating,
    MoveFloatingLeft,
    MoveFloatingRight,
    MoveFloatingUp,
    MoveFloatingDown,
    ZoomIn,
    ZoomOut,
    ZoomToFit,
    Grid,
    Compare,
    Differences,
    ReferenceFace,
    ReferenceBeside,
    ReferenceUnder,
    Mirror,
    MirrorVertically,
    PixelPerfect,
    BrushSmaller,
    BrushLarger,
    Count
};

// The menus of the painter window's menu bar.
enum class PainterMenu { Picture, Edit, View, Tools, Count };

// Every command of the painter window, made once: the tools from the table of tools, the eight
// colours, the rest from the table of commands. Each action's tooltip names its key; the
// actions are added to the window, so their keys work wherever it has focus.
class PainterActions : public QObject {
    Q_OBJECT
public:
    explicit PainterActions(QWidget& window);

    QAction* Action(PainterCommand command) const;
    // Tools: one checked at a time.
    QActionGroup* Tools() const { return m_tools; }
    QAction* ActionOf(paint::PaintTool tool) const;
    paint::PaintTool ToolOf(const QAction* action) const;
    // Keys 1 ... 8: the primary colour `index` (0 ... 7).
    QAction* ColourAction(std::size_t index) const { return m_colours.at(index); }
    // What menu `menu` shows, in order; a null entry is a separator.
    QList<QAction*> MenuActions(PainterMenu menu) const;
    // The title of `menu`, translated.
    static QString MenuTitle(PainterMenu menu);

private:
    QAction* Make(const QString& text, const QList<QKeySequence>& keys, bool checkable);

    QWidget& m_window;
    QActionGroup* m_tools = nullptr;
    std::array<QAction*, static_cast<std::size_t>(PainterCommand::Count)> m_commands{};
    std::array<QAction*, 8> m_colours{};
};

// "Name (Key)" for a tooltip: the action's text and its first key.
QString ToolTipWithKey(const QAction& action);

}  // namespace marvkao::painter
