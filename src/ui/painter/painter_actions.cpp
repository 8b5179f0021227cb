// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/painter/painter_actions.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QWidget>
#include <iterator>

namespace marvkao::painter {

namespace {

// Builds the painter window's actions once and answers lookups on them by command, by tool and by
// menu. The constructor makes the tools, then the colours, then one action per row of the command
// table, all through Make, which sets keys and tooltip and adds the action to the window. A tool's
// id travels on its action as a dynamic property under this name, which ToolOf reads back. Menus
// are not stored: MenuActions puts each list together from the same table and the actions already
// made.
constexpr const char* kToolProperty = "marvkaoPaintTool";

// A row is plain constant data: its text is translated and its keys are parsed only when the
// PainterActions constructor reads it.
struct CommandDefinition {
    PainterCommand command;
    const char* text;  // source text, translated in the context "PainterActions"
    // The first key becomes the action's primary shortcut, the one its tooltip shows; an empty
    // string gives the command no key.
    const char* keys;  // QKeySequence text; several separated by "; "
    PainterMenu menu;
    // Has no effect on a row that would open its menu, since MenuActions drops a leading
    // separator.
    bool separatorBefore;  // in its menu
    bool checkable;
};

// One row per command, in PainterCommand order; each menu shows its rows in this order.
const CommandDefinition kCommands[] = {
    {PainterCommand::FlipHorizontal, QT_TRANSLATE_NOOP("PainterActions", "좌우 뒤집기"), "Shift+H",
     PainterMenu::Picture, false, false},
    {PainterCommand::FlipVertical, QT_TRANSLATE_NOOP("PainterActions", "상하 뒤집기"), "Shift+V",
     PainterMenu::Picture, false, false},
    {PainterCommand::ShiftLeft, QT_TRANSLATE_NOOP("PainterActions", "왼쪽으로 밀기"), "Shift+Left",
     PainterMenu::Picture, true, false},
    {PainterCommand::ShiftRight, QT_TRANSLATE_NOOP("PainterActions", "오른쪽으로 밀기"),
     "Shift+Right", PainterMenu::Picture, false, false},
    {PainterCommand::ShiftUp, QT_TRANSLATE_NOOP("PainterActions", "위로 밀기"), "Shift+Up",
     PainterMenu::Picture, false, false},
    {PainterCommand::ShiftDown, QT_TRANSLATE_NOOP("PainterActions", "아래로 밀기"), "Shift+Down",
     PainterMenu::Picture, false, false},
    {PainterCommand::SwapColours, QT_TRANSLATE_NOOP("PainterActions", "두 색 맞바꾸기"), "Shift+C",
     PainterMenu::Picture, true, false},
    {PainterCommand::DiscardDraft, QT_TRANSLATE_NOOP("PainterActions", "초안 버리기"), "",
     PainterMenu::Picture, true, false},
    {PainterCommand::Close, QT_TRANSLATE_NOOP("PainterActions", "닫기"), "Ctrl+W",
     PainterMenu::Picture, true, false},
    {PainterCommand::Undo, QT_TRANSLATE_NOOP("PainterActions", "실행 취소"), "Ctrl+Z",
     PainterMenu::Edit, false, false},
    {PainterCommand::Redo, QT_TRANSLATE_NOOP("PainterActions", "다시 실행"), "Ctrl+Shift+Z; Ctrl+Y",
     PainterMenu::Edit, false, false},
    {PainterCommand::Cut, QT_TRANSLATE_NOOP("PainterActions", "잘라내기"), "Ctrl+X",
     PainterMenu::Edit, true, false},
    {PainterCommand::Copy, QT_TRANSLATE_NOOP("PainterActions", "복사"), "Ctrl+C", PainterMenu::Edit,
     false, false},
    {PainterCommand::Paste, QT_TRANSLATE_NOOP("PainterActions", "붙여넣기"), "Ctrl+V",
     PainterMenu::Edit, false, false},
    {PainterCommand::SelectAll, QT_TRANSLATE_NOOP("PainterActions", "모두 선택"), "Ctrl+A",
     PainterMenu::Edit, true, false},
    {PainterCommand::Deselect, QT_TRANSLATE_NOOP("PainterActions", "선택 해제"), "Ctrl+D",
     PainterMenu::Edit, false, false},
    {PainterCommand::TransparentPaste, QT_TRANSLATE_NOOP("PainterActions", "투명 붙여넣기"), "T",
     PainterMenu::Edit, false, true},
    {PainterCommand::PlaceFloating, QT_TRANSLATE_NOOP("PainterActions", "선택 영역 놓기"),
     "Return; Enter", PainterMenu::Edit, true, false},
    {PainterCommand::DropFloating, QT_TRANSLATE_NOOP("PainterActions", "선택 영역 되돌리기"), "Esc",
     PainterMenu::Edit, false, false},
    {PainterCommand::MoveFloatingLeft, QT_TRANSLATE_NOOP("PainterActions", "선택 영역 왼쪽으로"),
     "Left", PainterMenu::Edit, false, false},
    {PainterCommand::MoveFloatingRight, QT_TRANSLATE_NOOP("PainterActions", "선택 영역 오른쪽으로"),
     "Right", PainterMenu::Edit, false, false},
    {PainterCommand::MoveFloatingUp, QT_TRANSLATE_NOOP("PainterActions", "선택 영역 위로"), "Up",
     PainterMenu::Edit, false, false},
    {PainterCommand::MoveFloatingDown, QT_TRANSLATE_NOOP("PainterActions", "선택 영역 아래로"),
     "Down", PainterMenu::Edit, false, false},
    {PainterCommand::ZoomIn, QT_TRANSLATE_NOOP("PainterActions", "확대"),
     "Ctrl++; Ctrl+=", PainterMenu::View, false, false},
    {PainterCommand::ZoomOut, QT_TRANSLATE_NOOP("PainterActions", "축소"), "Ctrl+-",
     PainterMenu::View, false, false},
    {PainterCommand::ZoomToFit, QT_TRANSLATE_NOOP("PainterActions", "창에 맞추기"), "Ctrl+0",
     PainterMenu::View, false, true},
    {PainterCommand::Grid, QT_TRANSLATE_NOOP("PainterActions", "격자"), "Ctrl+G", PainterMenu::View,
     true, true},
    {PainterCommand::Compare, QT_TRANSLATE_NOOP("PainterActions", "원본 보기"), "O",
     PainterMenu::View, false, true},
    {PainterCommand::Differences, QT_TRANSLATE_NOOP("PainterActions", "차이 표시"), "D",
     PainterMenu::View, false, true},
    {PainterCommand::ReferenceFace, QT_TRANSLATE_NOOP("PainterActions", "참고 얼굴..."), "",
     PainterMenu::View, true, false},
    {PainterCommand::ReferenceBeside, QT_TRANSLATE_NOOP("PainterActions", "참고 얼굴 옆에 보기"),
     "", PainterMenu::View, false, true},
    {PainterCommand::ReferenceUnder, QT_TRANSLATE_NOOP("PainterActions", "참고 얼굴 겹쳐 보기"), "",
     PainterMenu::View, false, true},
    {PainterCommand::Mirror, QT_TRANSLATE_NOOP("PainterActions", "좌우 대칭 그리기"), "X",
     PainterMenu::Tools, true, true},
    {PainterCommand::MirrorVertically, QT_TRANSLATE_NOOP("PainterActions", "상하 대칭 그리기"),
     "Shift+X", PainterMenu::Tools, false, true},
    {PainterCommand::PixelPerfect, QT_TRANSLATE_NOOP("PainterActions", "픽셀 퍼펙트 연필"), "P",
     PainterMenu::Tools, false, true},
    {PainterCommand::BrushSmaller, QT_TRANSLATE_NOOP("PainterActions", "붓 작게"), "[",
     PainterMenu::Tools, true, false},
    {PainterCommand::BrushLarger, QT_TRANSLATE_NOOP("PainterActions", "붓 크게"), "]",
     PainterMenu::Tools, false, false},
};
// Checks the number of rows only. A command listed twice in place of another would pass and leave
// the other's entry in m_commands null.
static_assert(std::size(kCommands) == static_cast<std::size_t>(PainterCommand::Count));

// Splits at a semicolon followed by a space, so "Ctrl+Shift+Z; Ctrl+Y" gives two sequences.
// Splitting an empty string yields one empty part, which is skipped, so a command without keys
// gets an empty list rather than an empty sequence.
QList<QKeySequence> KeysOf(const char* keys) {
    QList<QKeySequence> sequences;
    for (const QString& key : QString::fromLatin1(keys).split(QStringLiteral("; "))) {
        // PortableText reads the table's key names the same way on every platform and in every
        // language; the tooltip uses NativeText for what the user sees.
        if (!key.isEmpty()) sequences.append(QKeySequence(key, QKeySequence::PortableText));
    }
    return sequences;
}

}  // namespace

QString ToolTipWithKey(const QAction& action) {
    // shortcut() is the first of the action's keys, so further ones, such as Ctrl+Y for redo, are
    // not named.
    const QKeySequence key = action.shortcut();
    if (key.isEmpty()) return action.text();
    // Both values go in with one arg() call, so a percent sign and digit inside the action's text
    // is not taken for a placeholder.
    return QStringLiteral("%1 (%2)").arg(action.text(), key.toString(QKeySequence::NativeText));
}

PainterActions::PainterActions(QWidget& window) : QObject(&window), m_window(window) {
    m_tools = new QActionGroup(this);  // owned by this object (Qt parent)
    m_tools->setExclusive(true);
    for (const paint::Tool* tool : paint::Tools()) {
        QAction* action = Make(tool->Name(), {tool->Key()}, true);
        action->setProperty(kToolProperty, static_cast<int>(tool->Id()));
        m_tools->addAction(action);
    }
    // The group is exclusive but starts with nothing checked, so the first tool is checked here.
    // This relies on the table of tools having at least one entry.
    m_tools->actions().front()->setChecked(true);
    for (std::size_t index = 0; index < m_colours.size(); ++index) {
        // Colour index 0 is shown as number 1 and gets the key 1: Qt's digit key codes are
        // consecutive, so Key_0 + 1 is Key_1. With eight colours the sum ends at Key_8.
        const int number = static_cast<int>(index) + 1;
        m_colours[index] = Make(tr("색 %1").arg(number), {QKeySequence(Qt::Key_0 + number)}, false);
    }
    for (const CommandDefinition& row : kCommands) {
        // Stored by the command's value, not by the row's position, so Action() finds it whatever
        // the order of the rows. The translation context has to match the one in the table's
        // QT_TRANSLATE_NOOP entries, or the source text is shown untranslated.
        m_commands[static_cast<std::size_t>(row.command)] =
            Make(QCoreApplication::translate("PainterActions", row.text), KeysOf(row.keys),
                 row.checkable);
    }
}

// The lookup is bounds-checked: passing Count, which is no command, throws std::out_of_range.
QAction* PainterActions::Action(PainterCommand command) const {
    return m_commands.at(static_cast<std::size_t>(command));
}

// Meant for actions of the tool group. Any other action lacks the property, which reads as 0 and
// so comes back as the tool with value 0, not as an error.
paint::PaintTool PainterActions::ToolOf(const QAction* action) const {
    return static_cast<paint::PaintTool>(action->property(kToolProperty).toInt());
}

QAction* PainterActions::ActionOf(paint::PaintTool tool) const {
    for (QAction* action : m_tools->actions()) {
        if (ToolOf(action) == tool) return action;
    }
    // No action in the group carries this tool's id; callers have to allow for null.
    return nullptr;
}

QList<QAction*> PainterActions::MenuActions(PainterMenu menu) const {
    QList<QAction*> shown;
    // Tools and colours have no rows in the command table, so this menu starts with them, a
    // separator in between. The list is then not empty, and the separator before the first command
    // row of this menu is kept.
    if (menu == PainterMenu::Tools) {
        shown = m_tools->actions();
        shown.append(nullptr);
        for (QAction* colour : m_colours) shown.append(colour);
    }
    for (const CommandDefinition& row : kCommands) {
        if (row.menu != menu) continue;
        if (row.separatorBefore && !shown.isEmpty()) shown.append(nullptr);
        shown.append(Action(row.command));
    }
    return shown;
}

QString PainterActions::MenuTitle(PainterMenu menu) {
    switch (menu) {
        case PainterMenu::Picture:
            return tr("그림");
        case PainterMenu::Edit:
            return tr("편집");
        case PainterMenu::View:
            return tr("보기");
        // Stands for Tools, and also gives Count a title, so the switch returns a string on every
        // path.
        default:
            return tr("도구");
    }
}

// The one place where actions are made. The keys have to be set before the tooltip, because
// ToolTipWithKey reads them back from the action. Adding the action to the window makes its keys
// work without a menu showing it, and does not change who owns it.
QAction* PainterActions::Make(const QString& text, const QList<QKeySequence>& keys,
                              bool checkable) {
    auto* action = new QAction(text, this);  // owned by this object (Qt parent)
    action->setShortcuts(keys);
    action->setCheckable(checkable);
    action->setToolTip(ToolTipWithKey(*action));
    m_window.addAction(action);
    return action;
}

}  // namespace marvkao::painter
