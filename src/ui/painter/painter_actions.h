// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <array>

#include "editor/painter/face_painter.h"

class QAction;
class QActionGroup;
class QWidget;

namespace marvkao::painter {

// Every command of the painter window, made once here with its text and keys. The window
// connects them and puts them on its tool bar; they work as keys wherever the window has focus.
class PainterActions : public QObject {
    Q_OBJECT
public:
    // The actions become children of `window` and are added to it, so their keys work there.
    explicit PainterActions(QWidget& window);

    // Tools: one checked at a time.
    QActionGroup* tools = nullptr;
    QAction* pencil = nullptr;
    QAction* line = nullptr;
    QAction* rectangle = nullptr;
    QAction* filledRectangle = nullptr;
    QAction* fill = nullptr;
    QAction* eyedropper = nullptr;
    QAction* replaceColour = nullptr;
    QAction* select = nullptr;
    // Keys 1 ... 8: the primary colour.
    std::array<QAction*, 8> colours{};

    QAction* mirror = nullptr;  // checkable
    QAction* flipHorizontal = nullptr;
    QAction* flipVertical = nullptr;
    QAction* shiftLeft = nullptr;
    QAction* shiftRight = nullptr;
    QAction* shiftUp = nullptr;
    QAction* shiftDown = nullptr;

    QAction* copy = nullptr;
    QAction* cut = nullptr;
    QAction* paste = nullptr;
    QAction* selectAll = nullptr;
    QAction* deselect = nullptr;

    QAction* undo = nullptr;
    QAction* redo = nullptr;

    QAction* zoomIn = nullptr;
    QAction* zoomOut = nullptr;
    QAction* zoomToFit = nullptr;
    QAction* grid = nullptr;         // checkable
    QAction* compare = nullptr;      // checkable: the face before this run
    QAction* differences = nullptr;  // checkable: mark the pixels that differ from it

    QAction* close = nullptr;

    // The tool a tool action stands for.
    paint::PaintTool ToolOf(const QAction* action) const;
    QAction* ActionOf(paint::PaintTool tool) const;

private:
    QAction* Make(const QString& text, const QList<QKeySequence>& keys, bool checkable = false);
    QAction* MakeTool(const QString& text, const QKeySequence& key, paint::PaintTool tool);

    QWidget& m_window;
};

}  // namespace marvkao::painter
