// SPDX-License-Identifier: GPL-3.0-or-later
// The editor in English and in Korean: the language follows the user's, Qt's own dialogs speak
// the window's language, and every text of the window, its menus and the About box fits its
// control in either language. The translations are installed for the whole application, so
// these cases run in a program of their own.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <memory>

#include "editor_fixture.h"
#include "ui/about_dialog.h"
#include "ui/editor_language.h"
#include "ui/face_grid_geometry.h"
#include "ui/korean_font_fallback.h"

namespace {

TEST(EditorLanguage, FollowsTheFirstLanguageTheUserAsksFor) {
    struct Case {
        const char* locale;
        const char* expected;
    };
    const Case cases[] = {
        {"en_US", "en"}, {"en_GB", "en"}, {"ko_KR", "ko"}, {"de_DE", "en"},
        {"fr_FR", "en"}, {"ja_JP", "en"}, {"C", "ko"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageFor(QLocale(QString::fromLatin1(c.locale))),
                  QString::fromLatin1(c.expected))
            << c.locale;
    }
}

// The first language asked for decides; a translation is found by its language name alone, so
// one more .ts file is one more language.
TEST(EditorLanguage, PicksATranslationByItsName) {
    struct Case {
        QStringList wanted;
        QStringList available;
        const char* expected;
    };
    const Case cases[] = {
        {{}, {"en"}, "ko"},
        {{"C"}, {"en"}, "ko"},
        {{"POSIX"}, {"en"}, "ko"},
        {{"ko-KR", "en-US"}, {"en"}, "ko"},
        {{"en-US", "ko-KR"}, {"en"}, "en"},
        {{"de-DE", "ko-KR"}, {"en"}, "en"},
        {{"de-DE"}, {"de", "en"}, "de"},
        {{"de-AT"}, {"de", "en"}, "de"},
        {{"pt-BR"}, {"en", "pt_BR", "pt"}, "pt_BR"},
        {{"pt-PT"}, {"en", "pt"}, "pt"},
        {{"ja-JP"}, {"de", "en"}, "en"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageFor(c.wanted, c.available), QString::fromLatin1(c.expected))
            << c.wanted.join(QLatin1Char(',')).toStdString();
    }
}

TEST(EditorLanguage, FindsTheEmbeddedTranslations) {
    EXPECT_EQ(AvailableTranslations(), QStringList{QStringLiteral("en")});
}

// Removes every translator the language installed, so each case starts from the source texts.
void UninstallLanguage() {
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        const std::unique_ptr<QTranslator> owned(translator);  // the application let it go
    }
}

// The width a text needs in a push button: the text and the style's margin on each side.
int ButtonTextWidth(const QAbstractButton& button) {
    const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
    return button.fontMetrics().horizontalAdvance(button.text()) + margin;
}

int ComboTextSpace(const QComboBox& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = false;
    return combo.style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo)
        .width();
}

// Every button and label text of `window` fits its control; `what` names the window.
void ExpectTextsFit(const QWidget& window, const char* what) {
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty()) continue;
        EXPECT_LE(ButtonTextWidth(*button), button->contentsRect().width())
            << what << ": button \"" << button->text().toStdString() << "\"";
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // What the label shows: the text of a link, not its markup.
        const QString shown = label->textFormat() == Qt::RichText
                                  ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                                  : label->text();
        if (shown.isEmpty()) continue;
        EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width())
            << what << ": label \"" << shown.toStdString() << "\"";
    }
    for (const QComboBox* combo : window.findChildren<QComboBox*>()) {
        for (int i = 0; i < combo->count(); ++i) {
            EXPECT_LE(combo->fontMetrics().horizontalAdvance(combo->itemText(i)),
                      ComboTextSpace(*combo))
                << what << ": list entry \"" << combo->itemText(i).toStdString() << "\"";
        }
    }
}

}  // namespace

class LanguageWindowTest : public EditorTest, public ::testing::WithParamInterface<QString> {
protected:
    void SetUp() override {
        InstallKoreanFontFallback();
        ASSERT_TRUE(InstallLanguage(*qApp, GetParam()));
        // Every face file, so the list holds its longest label.
        for (const char* file : {"KAODATA.MV", "KAODATAP.MV", "KAOEX.MV"}) WriteFaceFile(file, 20);
        WriteNames("");
        StoreGameFolder(GameFolder());
    }
    void TearDown() override {
        CloseEditor();
        UninstallLanguage();
    }
    bool English() const { return GetParam() == QStringLiteral("en"); }
};

TEST_P(LanguageWindowTest, WindowSpeaksTheLanguage) {
    OpenEditor();
    const QString open = ControlWidget(IDC_OPEN_PICTURE)->property("text").toString();
    EXPECT_EQ(open, English() ? QStringLiteral("Open Picture") : QStringLiteral("그림 열기"));
    EXPECT_EQ(Editor().windowTitle().startsWith(QStringLiteral("Marvolen Face Editor v")),
              English());
    EXPECT_EQ(SourceLabels(),
              English()
                  ? (QStringList{QStringLiteral("Extra faces"), QStringLiteral("Marvolen faces"),
                                 QStringLiteral("MarvolenDX faces")})
                  : (QStringList{QStringLiteral("Marvolen 얼굴"), QStringLiteral("MarvolenDX 얼굴"),
                                 QStringLiteral("추가 얼굴")}));
    // Qt's own dialogs and buttons: English as they come, Korean from Qt's translation.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"),
              English() ? QStringLiteral("Look in:") : QStringLiteral("다음에서 찾기:"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
              English() ? QStringLiteral("Cancel") : QStringLiteral("취소"));
}

TEST_P(LanguageWindowTest, NamesFromTheNamesListAreNotTranslated) {
    // A name that is also a text of the editor stays as the list has it.
    WriteNames("\xC8\xAE\xC0\xCE=1\r\n");  // "확인" in code page 949
    OpenEditor();
    EXPECT_EQ(Text(IDC_FACE_NAME), QStringLiteral("확인"));
}

TEST_P(LanguageWindowTest, EveryTextFitsItsControl) {
    OpenEditor();
    ClickButton(IDC_LAST_PAGE);  // the widest page text and face number of these files
    ExpectTextsFit(Editor(), "main window");
    CAboutDialog about(&Editor());
    ExpectTextsFit(about, "About box");
    // The menus grow with their texts; none grows wider than the window.
    for (const auto& menu :
         {Editor().BuildWindowMenu(), Editor().BuildPictureMenu(face_grid::CellRect(0).center()),
          Editor().BuildPictureMenu(face_grid::PreviewRect().center())}) {
        ASSERT_NE(menu, nullptr);
        EXPECT_LE(menu->sizeHint().width(), Editor().width()) << menu->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageWindowTest,
                         ::testing::Values(QStringLiteral("ko"), QStringLiteral("en")),
                         [](const auto& info) {
                             return info.param == QStringLiteral("en") ? "English" : "Korean";
                         });
