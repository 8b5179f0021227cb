// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/painter/painter_actions.h"

#include <QAction>
#include <QActionGroup>
#include <QWidget>

namespace marvkao::painter {

namespace {

constexpr const char* kToolProperty = "marvkaoPaintTool";

}  // namespace

PainterActions::PainterActions(QWidget& window) : QObject(&window), m_window(window) {
    tools = new QActionGroup(this);  // owned by this object (Qt parent)
    tools->setExclusive(true);
    pencil = MakeTool(tr("연필"), Qt::Key_B, paint::PaintTool::Pencil);
    line = MakeTool(tr("직선"), Qt::Key_L, paint::PaintTool::Line);
    rectangle = MakeTool(tr("사각형"), Qt::Key_R, paint::PaintTool::Rectangle);
    filledRectangle =
        MakeTool(tr("채운 사각형"), Qt::SHIFT | Qt::Key_R, paint::PaintTool::FilledRectangle);
    fill = MakeTool(tr("채우기"), Qt::Key_G, paint::PaintTool::Fill);
    eyedropper = MakeTool(tr("스포이트"), Qt::Key_I, paint::PaintTool::Eyedropper);
    replaceColour = MakeTool(tr("색 바꾸기"), Qt::Key_C, paint::PaintTool::ReplaceColour);
    select = MakeTool(tr("선택"), Qt::Key_M, paint::PaintTool::Select);
    pencil->setChecked(true);

    for (std::size_t index = 0; index < colours.size(); ++index) {
        const int number = static_cast<int>(index) + 1;
        colours[index] = Make(tr("색 %1").arg(number), {QKeySequence(Qt::Key_0 + number)});
    }

    mirror = Make(tr("좌우 대칭 그리기"), {QKeySequence(Qt::Key_X)}, true);
    flipHorizontal = Make(tr("좌우 뒤집기"), {QKeySequence(Qt::SHIFT | Qt::Key_H)});
    flipVertical = Make(tr("상하 뒤집기"), {QKeySequence(Qt::SHIFT | Qt::Key_V)});
    shiftLeft = Make(tr("왼쪽으로 밀기"), {QKeySequence(Qt::SHIFT | Qt::Key_Left)});
    shiftRight = Make(tr("오른쪽으로 밀기"), {QKeySequence(Qt::SHIFT | Qt::Key_Right)});
    shiftUp = Make(tr("위로 밀기"), {QKeySequence(Qt::SHIFT | Qt::Key_Up)});
    shiftDown = Make(tr("아래로 밀기"), {QKeySequence(Qt::SHIFT | Qt::Key_Down)});

    copy = Make(tr("복사"), {QKeySequence::Copy});
    cut = Make(tr("잘라내기"), {QKeySequence::Cut});
    paste = Make(tr("붙여넣기"), {QKeySequence::Paste});
    selectAll = Make(tr("모두 선택"), {QKeySequence::SelectAll});
    deselect = Make(tr("선택 해제"), {QKeySequence(Qt::CTRL | Qt::Key_D)});

    undo = Make(tr("실행 취소"), {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    redo = Make(tr("다시 실행"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                  QKeySequence(Qt::CTRL | Qt::Key_Y)});

    zoomIn = Make(tr("확대"),
                  {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOut = Make(tr("축소"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    zoomToFit = Make(tr("창에 맞추기"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
    grid = Make(tr("격자"), {QKeySequence(Qt::CTRL | Qt::Key_G)}, true);
    compare = Make(tr("원본 보기"), {QKeySequence(Qt::Key_O)}, true);
    differences = Make(tr("차이 표시"), {QKeySequence(Qt::Key_D)}, true);

    close = Make(tr("닫기"), {QKeySequence(Qt::CTRL | Qt::Key_W)});
}

paint::PaintTool PainterActions::ToolOf(const QAction* action) const {
    return static_cast<paint::PaintTool>(action->property(kToolProperty).toInt());
}

QAction* PainterActions::ActionOf(paint::PaintTool tool) const {
    for (QAction* action : tools->actions()) {
        if (ToolOf(action) == tool) return action;
    }
    return nullptr;
}

QAction* PainterActions::Make(const QString& text, const QList<QKeySequence>& keys,
                              bool checkable) {
    auto* action = new QAction(text, this);  // owned by this object (Qt parent)
    action->setShortcuts(keys);
    action->setCheckable(checkable);
    m_window.addAction(action);
    return action;
}

QAction* PainterActions::MakeTool(const QString& text, const QKeySequence& key,
                                  paint::PaintTool tool) {
    QAction* action = Make(text, {key}, true);
    action->setProperty(kToolProperty, static_cast<int>(tool));
    tools->addAction(action);
    return action;
}

}  // namespace marvkao::painter
