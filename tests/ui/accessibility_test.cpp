// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the editor window, read from Qt's accessibility tree in process:
// each face tile of the page by its number and name (and whether it is selected), the preview,
// and the page buttons by names of their own while their texts stay as they are.

#include <QAccessible>
#include <QPushButton>

#include "editor_fixture.h"
#include "ui/face_grid_geometry.h"

namespace {

// The accessible children of `parent` with their names, in the tree's order.
std::vector<QAccessibleInterface*> Children(QAccessibleInterface& parent) {
    std::vector<QAccessibleInterface*> children;
    for (int i = 0; i < parent.childCount(); ++i) {
        QAccessibleInterface* child = parent.child(i);
        if (child == nullptr) {
            ADD_FAILURE() << "child " << i << " of " << parent.childCount() << " is missing";
            continue;
        }
        EXPECT_EQ(parent.indexOfChild(child), i);
        EXPECT_EQ(child->parent(), &parent);
        children.push_back(child);
    }
    return children;
}

QStringList NamesWithRole(QAccessibleInterface& window, QAccessible::Role role) {
    QStringList names;
    for (QAccessibleInterface* child : Children(window)) {
        if (child->role() == role) names.push_back(child->text(QAccessible::Name));
    }
    return names;
}

}  // namespace

class AccessibilityTest : public EditorTest {
protected:
    void SetUp() override {
        WriteFaceFile("KAODATA.MV", 20);
        WriteNames("\xC6\xC4\xB6\xFB=17\r\n");  // 파랑 in code page 949
        StoreGameFolder(GameFolder());
        OpenEditor();
    }
    QAccessibleInterface& Window() {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&Editor());
        EXPECT_NE(window, nullptr);
        return *window;
    }
};

TEST_F(AccessibilityTest, FaceTilesAreItemsNamedByNumberAndName) {
    ClickButton(IDC_NEXT_PAGE);  // faces 16 ... 20, the first one selected
    QStringList tiles = NamesWithRole(Window(), QAccessible::ListItem);
    EXPECT_EQ(tiles, (QStringList{QStringLiteral("얼굴 16, 선택됨"),
                                  QStringLiteral("얼굴 17: 파랑"), QStringLiteral("얼굴 18"),
                                  QStringLiteral("얼굴 19"), QStringLiteral("얼굴 20")}));

    ClickAt(face_grid::CellRect(1).center());
    tiles = NamesWithRole(Window(), QAccessible::ListItem);
    EXPECT_EQ(tiles.at(1), QStringLiteral("얼굴 17: 파랑, 선택됨"));
    EXPECT_EQ(tiles.at(0), QStringLiteral("얼굴 16"));

    // The state says it too, and the item lies where the tile is drawn.
    for (QAccessibleInterface* child : Children(Window())) {
        if (child->role() != QAccessible::ListItem) continue;
        const bool selected = child->text(QAccessible::Name).endsWith(QStringLiteral("선택됨"));
        EXPECT_EQ(child->state().selected, selected);
        EXPECT_TRUE(child->state().selectable);
    }
    const QPoint tileCentre = Editor().mapToGlobal(face_grid::TileRect(1).center());
    QAccessibleInterface* hit = Window().childAt(tileCentre.x(), tileCentre.y());
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->text(QAccessible::Name), QStringLiteral("얼굴 17: 파랑, 선택됨"));
    EXPECT_EQ(hit->rect(), QRect(Editor().mapToGlobal(face_grid::TileRect(1).topLeft()),
                                 face_grid::TileRect(1).size()));
}

TEST_F(AccessibilityTest, ThePreviewIsAnItemOfItsOwn) {
    EXPECT_EQ(NamesWithRole(Window(), QAccessible::Graphic),
              QStringList{QStringLiteral("미리 보기")});
}

TEST_F(AccessibilityTest, PageButtonsHaveNamesAndKeepTheirTexts) {
    struct Case {
        ControlId id;
        const char* text;
        const char* name;
    };
    const Case cases[] = {
        {IDC_FIRST_PAGE, "<<", "첫 페이지"},
        {IDC_PREV_PAGE, "<", "이전 페이지"},
        {IDC_NEXT_PAGE, ">", "다음 페이지"},
        {IDC_LAST_PAGE, ">>", "마지막 페이지"},
    };
    const QStringList buttons = NamesWithRole(Window(), QAccessible::Button);
    for (const Case& c : cases) {
        EXPECT_EQ(ControlWidget(c.id)->property("text").toString(), QString::fromUtf8(c.text));
        EXPECT_TRUE(buttons.contains(QString::fromUtf8(c.name))) << c.name;
    }
}
