// SPDX-License-Identifier: GPL-3.0-or-later
// The painter window as it opens, at the screen scale this run was started with (one CTest
// entry per scale): every command can be reached from the menu bar, every tool from its own
// button, and "그림 교체" is a button in view; names for tooltips and screen readers.

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <set>

#include "painter_fixture.h"
#include "ui/painter/painter_actions.h"
#include "ui/painter/painter_palette.h"
#include "ui/painter/painter_tool_palette.h"

using marvkao::painter::PainterActions;
using marvkao::painter::PainterCommand;

namespace {

// Every action the painter's menus show, from the menu bar down.
std::set<const QAction*> ActionsInMenus(QMenuBar& bar) {
    std::set<const QAction*> found;
    for (QAction* menuAction : bar.actions()) {
        for (QAction* action : menuAction->menu()->actions()) {
            if (!action->isSeparator()) found.insert(action);
        }
    }
    return found;
}

// `child` lies wholly inside `window` and is shown.
testing::AssertionResult InView(const QWidget& window, const QWidget& child) {
    if (!child.isVisible()) return testing::AssertionFailure() << "hidden";
    const QRect place(child.mapTo(&window, QPoint(0, 0)), child.size());
    if (!window.rect().contains(place)) {
        return testing::AssertionFailure()
               << "at " << place.x() << ", " << place.y() << " size " << place.width() << " x "
               << place.height() << " outside the window of " << window.width() << " x "
               << window.height();
    }
    return testing::AssertionSuccess();
}

class PainterLayoutTest : public PainterTest {
protected:
    void SetUp() override {
        ShowFace(FilledFace(2), 12);
        OpenWindow();
        m_write.setText(QStringLiteral("그림 교체"));
        Window().AddWriteAction(&m_write);
        Settle();
    }
    QAction m_write;
};

TEST_F(PainterLayoutTest, EveryCommandIsInAMenuAndEveryMenuInView) {
    QMenuBar& bar = *Window().menuBar();
    ASSERT_EQ(bar.actions().size(), 4);
    for (QAction* menuAction : bar.actions()) {
        EXPECT_TRUE(bar.rect().contains(bar.actionGeometry(menuAction)))
            << menuAction->text().toStdString() << " is not in view";
    }
    const std::set<const QAction*> inMenus = ActionsInMenus(bar);
    const PainterActions& actions = Window().Actions();
    for (int index = 0; index < static_cast<int>(PainterCommand::Count); ++index) {
        const QAction* action = actions.Action(static_cast<PainterCommand>(index));
        EXPECT_TRUE(inMenus.count(action)) << action->text().toStdString();
    }
    for (const QAction* tool : actions.Tools()->actions()) {
        EXPECT_TRUE(inMenus.count(tool)) << tool->text().toStdString();
    }
    for (std::size_t index = 0; index < 8; ++index) {
        EXPECT_TRUE(inMenus.count(actions.ColourAction(index)));
    }
}

TEST_F(PainterLayoutTest, EveryToolHasAButtonInViewWithItsKeyInTheTooltip) {
    const PainterActions& actions = Window().Actions();
    for (QAction* tool : actions.Tools()->actions()) {
        QToolButton* button = Window().ToolPalette().ButtonOf(tool);
        ASSERT_NE(button, nullptr) << tool->text().toStdString();
        EXPECT_TRUE(InView(Window(), *button)) << tool->text().toStdString();
        EXPECT_FALSE(button->icon().isNull());
        const QString key = tool->shortcut().toString(QKeySequence::NativeText);
        EXPECT_EQ(button->toolTip(), QStringLiteral("%1 (%2)").arg(tool->text(), key));
    }
    EXPECT_EQ(actions.ActionOf(marvkao::paint::PaintTool::Line)->toolTip(),
              QStringLiteral("직선 (L)"));
    auto* write = Window().findChild<QToolButton*>(QStringLiteral("PainterWriteButton"));
    ASSERT_NE(write, nullptr);
    EXPECT_TRUE(InView(Window(), *write));
    EXPECT_TRUE(InView(Window(), Window().Canvas()));
    EXPECT_TRUE(InView(Window(), Window().Palette()));
}

// A tool icon is drawn at the device size it is shown at: a picture, not a blank.
TEST_F(PainterLayoutTest, ToolIconsAreDrawnAtTheScreenScale) {
    QToolButton* button = Window().ToolPalette().ButtonOf(
        Window().Actions().ActionOf(marvkao::paint::PaintTool::Line));
    const qreal ratio = button->devicePixelRatioF();
    const QPixmap icon = button->icon().pixmap(button->iconSize(), ratio);
    EXPECT_EQ(icon.width(), qRound(button->iconSize().width() * ratio));
    const QImage image = icon.toImage();
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) drawn += qAlpha(image.pixel(x, y)) > 128;
    }
    EXPECT_GT(drawn, image.width());  // at least a diagonal line
}

TEST_F(PainterLayoutTest, SwatchesAndCanvasAreNamedForScreenReaders) {
    auto& palette = Window().Palette();
    EXPECT_EQ(palette.PixelCount(2), 64 * 80);
    EXPECT_EQ(palette.Swatch(2).accessibleName(), QStringLiteral("색 3: 빨강, 5120 픽셀"));
    Stroke({{0, 0}, {3, 0}});  // colour 8 (index 7) over four pixels
    EXPECT_EQ(palette.PixelCount(2), 64 * 80 - 4);
    EXPECT_EQ(palette.PixelCount(7), 4);
    EXPECT_EQ(palette.Swatch(7).accessibleName(), QStringLiteral("색 8: 흰색, 4 픽셀, 주 색"));
    EXPECT_EQ(palette.Swatch(0).accessibleName(), QStringLiteral("색 1: 검정, 0 픽셀, 보조 색"));
    MoveTo({5, 9});
    EXPECT_EQ(Window().Canvas().accessibleName(), QStringLiteral("얼굴 12 그림판, 위치 (5, 9)"));
}

}  // namespace
