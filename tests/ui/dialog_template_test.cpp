// SPDX-License-Identifier: GPL-3.0-or-later
// The editor window's controls, their order, texts, styles and fonts, and the layout around the
// painted grid and preview.

#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "editor_fixture.h"
#include "image_compare.h"
#include "ui/face_grid_geometry.h"

namespace {

// What one control must look like. `className` is compared with the meta-object's own class name,
// so a subclass with its own Q_OBJECT would not match.
struct ControlRow {
    ControlId id;
    const char* className;
    const char* text;
    // For example, 50 x 14 units make 87.5 x 22.75, rounded to 88 x 23 pixels.
    QRect pixels;  // dialog units x 7/4 and y 13/8, rounded
};

// In template order.
const ControlRow kTemplate[] = {
    {IDC_GRID_FRAME, "QFrame", "", QRect(23, 33, 429, 393)},
    {IDC_OPEN_PICTURE, "QPushButton", "그림 열기", QRect(478, 190, 88, 23)},
    {IDC_NEXT_PAGE, "QPushButton", ">", QRect(301, 445, 28, 23)},
    {IDC_LAST_PAGE, "QPushButton", ">>", QRect(338, 445, 28, 23)},
    {IDC_FIRST_PAGE, "QPushButton", "<<", QRect(224, 445, 28, 23)},
    {IDC_PREV_PAGE, "QPushButton", "<", QRect(261, 445, 28, 23)},
    {IDC_SOURCE_COMBO, "QComboBox", "", QRect(26, 444, 140, 23)},
    {IDC_PAGE_TEXT, "QLabel", "0 / 0", QRect(382, 445, 61, 21)},
    {IDC_FACE_NUMBER, "QLabel", "", QRect(205, 16, 58, 13)},
    {IDC_FACE_NAME, "QLabel", "", QRect(485, 143, 70, 21)},
    {IDC_REPLACE_PICTURE, "QPushButton", "그림 교체", QRect(478, 226, 88, 23)},
};

// Asks for glyphs of the last precomposed Hangul syllable and of the two syllables of the word in
// the window's caption, so a font that lacks one of them is turned down.
bool ShowsKorean(const QFont& font) {
    const QFontMetrics metrics(font);
    return metrics.inFontUcs4(U'힣') && metrics.inFontUcs4(U'얼') && metrics.inFontUcs4(U'굴');
}

}  // namespace

TEST_F(EditorTest, WindowHasItsCaptionAFixedClientSizeAndOnlyACloseBox) {
    CFaceEditorDlg& editor = OpenEditor();
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Marvolen 얼굴 에디터 v1.0"));
    EXPECT_EQ(editor.size(), QSize(600, 496));
    EXPECT_EQ(editor.minimumSize(), QSize(600, 496));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(editor.maximumSize(), QSize(600, 496));
    const Qt::WindowFlags flags = editor.windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(editor.windowIcon().isNull());
}

TEST_F(EditorTest, ControlsFollowTheTemplateInOrderWithTheirIdsTextsAndPlaces) {
    CFaceEditorDlg& editor = OpenEditor();
    QStringList childOrder;
    // `children()` also holds objects that are no widgets, and child windows such as dialogs; both
    // are skipped, as neither is a control of the template. The widget check comes first because
    // the cast to QWidget depends on it.
    for (QObject* child : editor.children()) {
        if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow()) {
            childOrder << child->objectName();
        }
    }
    QStringList templateOrder;
    for (const ControlRow& row : kTemplate) {
        templateOrder << ControlName(row.id);
        QWidget* control = ControlWidget(row.id);
        // Stops the test at a missing control, since the lines below dereference the pointer.
        ASSERT_NE(control, nullptr) << ControlName(row.id).toStdString();
        SCOPED_TRACE(ControlName(row.id).toStdString());
        EXPECT_STREQ(control->metaObject()->className(), row.className);
        EXPECT_EQ(control->geometry(), row.pixels);
        EXPECT_TRUE(control->isVisible());
        const QString text = QString::fromUtf8(row.text);
        // The casts give null for other classes, so only buttons and labels have their text
        // compared; the empty texts in the frame and combo box rows are not checked.
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            EXPECT_EQ(button->text(), text);
        }
        if (auto* label = qobject_cast<QLabel*>(control)) {
            EXPECT_EQ(label->text(), text);
        }
    }
    // Comparing the whole lists catches an extra control as well as a missing or misplaced one.
    EXPECT_EQ(childOrder, templateOrder);
    // No OK or Cancel: the only push buttons are the six of the template.
    EXPECT_EQ(editor.findChildren<QPushButton*>().size(), 6);
}

TEST_F(EditorTest, TabOrderIsTheTemplateOrder) {
    CFaceEditorDlg& editor = OpenEditor();
    // The picture buttons are disabled until a face file is loaded; enable them for the walk.
    ControlWidget(IDC_OPEN_PICTURE)->setEnabled(true);
    ControlWidget(IDC_REPLACE_PICTURE)->setEnabled(true);
    QStringList tabOrder;
    QWidget* widget = ControlWidget(IDC_OPEN_PICTURE);
    // The focus chain is a ring, so the walk ends when it is back at its start; testing at the
    // bottom lets the first widget be recorded before that comparison. The limit of 20 names ends
    // the walk if the start is not met again.
    do {
        // The chain also passes through widgets that Tab skips, such as labels, so the focus
        // policy decides what is recorded.
        if (widget->focusPolicy() & Qt::TabFocus) tabOrder << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != ControlWidget(IDC_OPEN_PICTURE) && tabOrder.size() < 20);
    EXPECT_EQ(tabOrder,
              QStringList({"IDC_OPEN_PICTURE", "IDC_NEXT_PAGE", "IDC_LAST_PAGE", "IDC_FIRST_PAGE",
                           "IDC_PREV_PAGE", "IDC_SOURCE_COMBO", "IDC_REPLACE_PICTURE"}));
    EXPECT_EQ(editor.focusPolicy() & Qt::TabFocus, 0);
}

TEST_F(EditorTest, StaticsAreAlignedAsTheTemplateSays) {
    OpenEditor();
    // The cast result is used unchecked, so `id` must belong to a QLabel.
    const auto alignment = [this](ControlId id) {
        return qobject_cast<QLabel*>(ControlWidget(id))->alignment();
    };
    EXPECT_EQ(alignment(IDC_PAGE_TEXT), Qt::AlignRight | Qt::AlignVCenter);
    // Only the horizontal part is compared; the vertical alignment of this label is left open.
    EXPECT_EQ(alignment(IDC_FACE_NUMBER) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(alignment(IDC_FACE_NAME), Qt::AlignCenter);
}

// No game folder is stored before the editor opens, which is what gives it no source. The page is
// 1 even then, although the page text reads "0 / 0", and a slot of -1 means that nothing is
// selected.
TEST_F(EditorTest, StartsWithoutSourceWithPictureButtonsDisabledAndEmptyLabels) {
    CFaceEditorDlg& editor = OpenEditor();
    EXPECT_FALSE(IsEnabled(IDC_OPEN_PICTURE));
    EXPECT_FALSE(IsEnabled(IDC_REPLACE_PICTURE));
    EXPECT_EQ(Text(IDC_PAGE_TEXT), QStringLiteral("0 / 0"));
    EXPECT_EQ(Text(IDC_FACE_NUMBER), QString());
    EXPECT_EQ(Text(IDC_FACE_NAME), QString());
    EXPECT_EQ(editor.Page(), 1);
    EXPECT_EQ(editor.SelectedSlot(), -1);
    EXPECT_EQ(editor.FacesOnPage(), 0);
    EXPECT_EQ(editor.WorkingPicture(), marvkao::IndexedFaceImage{});
    // Nothing painted: no tile, no frame, no preview.
    const QImage shot = Shot();
    // Taken from the window's palette, so the check does not depend on the colours of the desktop
    // theme.
    const QColor background = editor.palette().color(QPalette::Window);
    EXPECT_TRUE(AreaHasColour(shot, face_grid::TileRect(0), background));
    EXPECT_TRUE(AreaHasColour(shot, face_grid::PreviewRect(), background));
}

TEST_F(EditorTest, LabelsUseBoldTwelvePixelKoreanFontAndTheFaceNameIsBlue) {
    // The face file, names and stored folder come before OpenEditor, so that the editor starts
    // with face 1 shown and its name in the label.
    WriteFaceFile("KAODATA.MV", 3);
    WriteNames("\xC6\xC4\xB6\xFB=1\r\n");  // 파랑
    StoreGameFolder(GameFolder());
    CFaceEditorDlg& editor = OpenEditor();
    for (ControlId id : {IDC_FACE_NUMBER, IDC_FACE_NAME}) {
        const QFont font = ControlWidget(id)->font();
        // QFontInfo describes the font that was actually matched, while the QFont only holds what
        // was asked for.
        EXPECT_EQ(QFontInfo(font).pixelSize(), 12) << ControlName(id).toStdString();
        EXPECT_TRUE(QFontInfo(font).bold()) << ControlName(id).toStdString();
        EXPECT_TRUE(ShowsKorean(font)) << QFontInfo(font).family().toStdString();
    }
    EXPECT_EQ(QFontInfo(editor.font()).pointSize(), 9);
    EXPECT_FALSE(QFontInfo(editor.font()).bold());
    EXPECT_TRUE(ShowsKorean(editor.font())) << QFontInfo(editor.font()).family().toStdString();
    EXPECT_EQ(ControlWidget(IDC_PAGE_TEXT)->font(), editor.font());

    // With an empty label the pixel counts below would say nothing about the text's colour, so the
    // test stops here.
    ASSERT_EQ(Text(IDC_FACE_NAME), QStringLiteral("파랑"));
    const QImage shot = Shot();
    const QRect nameLabel = ControlWidget(IDC_FACE_NAME)->geometry();
    const QColor background = editor.palette().color(QPalette::Window);
    EXPECT_GT(CountPixelsNotOfColour(shot, nameLabel, background), 0);
    // Counting the pixels that differ from the blue finds at least one exact match when the count
    // is below the label's area: of 70 x 21 = 1470 pixels, 1469 may differ. Smoothed glyph edges
    // have blended colours, so more is not asked.
    const int notBlue = CountPixelsNotOfColour(shot, nameLabel, QColor(55, 25, 210));
    EXPECT_LT(notBlue, nameLabel.width() * nameLabel.height()) << "no pixel in (55, 25, 210)";
}

TEST_F(EditorTest, NoControlCoversThePaintedGridOrPreview) {
    OpenEditor();
    const QRect frame = ControlWidget(IDC_GRID_FRAME)->geometry();
    // Shrinking by one pixel on each side leaves 427 x 391 at (24, 34), so the painted grid must
    // stay off the outermost pixels of the frame.
    EXPECT_TRUE(frame.adjusted(1, 1, -1, -1).contains(face_grid::GridArea()));
    for (const ControlRow& row : kTemplate) {
        const QRect place = ControlWidget(row.id)->geometry();
        EXPECT_TRUE(QRect(0, 0, 600, 496).contains(place)) << ControlName(row.id).toStdString();
        // The frame surrounds the grid and would always intersect it.
        if (row.id == IDC_GRID_FRAME) continue;
        EXPECT_FALSE(place.intersects(face_grid::GridArea())) << ControlName(row.id).toStdString();
        EXPECT_FALSE(place.intersects(face_grid::PreviewRect()))
            << ControlName(row.id).toStdString();
    }
    // `QRect::bottom()` is the last row inside the rectangle, so a strict "less than" means that
    // the two share no row. The name label, for example, ends at 143 + 21 - 1 = 163, above the
    // button's top at 190.
    const int previewBottom = face_grid::PreviewRect().bottom();
    EXPECT_LT(previewBottom, ControlWidget(IDC_FACE_NAME)->geometry().top());
    EXPECT_LT(ControlWidget(IDC_FACE_NAME)->geometry().bottom(),
              ControlWidget(IDC_OPEN_PICTURE)->geometry().top());
}
