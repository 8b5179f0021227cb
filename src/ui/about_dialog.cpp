// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "common/version.h"
#include "ui/dialog_units.h"
#include "ui/korean_font_fallback.h"
#include "ui/program_icon.h"

namespace {

// The About template, in dialog units, and the band below it with the licence and the address.
constexpr int kWidthUnits = 235;
constexpr int kTemplateHeightUnits = 55;
constexpr int kLicenceBandUnits = 24;
constexpr int kHeightUnits = kTemplateHeightUnits + kLicenceBandUnits;
// A static icon takes the size of its icon, whatever size the template gives it.
constexpr int kIconPixels = 32;

// "MS Shell Dlg" at 9 points, standing in Korean families where it is not installed.
QFont AboutFont() {
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("MS Shell Dlg")} + KoreanFallbackFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(9);
    return font;
}

void AddIcon(QDialog& dialog) {
    auto* icon = new QLabel(&dialog);
    icon->setObjectName(QStringLiteral("programIcon"));
    icon->setPixmap(ProgramIcon().pixmap(kIconPixels, kIconPixels));
    const QRect cell = dialog_units::ToPixels(11, 17, 20, 20);
    icon->setGeometry(cell.x(), cell.y(), kIconPixels, kIconPixels);
}

void AddText(QDialog& dialog, const QString& objectName, const QString& text, int x, int y) {
    auto* label = new QLabel(text, &dialog);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QRect cell = dialog_units::ToPixels(x, y, 119, 8);
    // Eight units down are less than one line of the Korean fallback font: grow the label to a
    // full line so descenders are not cut off.
    cell.setHeight(std::max(cell.height(), label->fontMetrics().height()));
    label->setGeometry(cell);
}

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Below the template: the product, its version and licence, and the project's address as a link.
void AddLicenceLines(QDialog& dialog) {
    auto* licence = new QLabel(CAboutDialog::tr("%1 %2, 사용 허가 %3")
                                   .arg(FromView(marvkao::kProductName),
                                        FromView(marvkao::kVersion), FromView(marvkao::kLicense)),
                               &dialog);
    licence->setObjectName(QStringLiteral("licenceLine"));
    licence->setTextFormat(Qt::PlainText);
    const QString address = FromView(marvkao::kHomepage);
    auto* link =
        new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(address.toHtmlEscaped()), &dialog);
    link->setObjectName(QStringLiteral("homepageLink"));
    link->setTextFormat(Qt::RichText);
    link->setOpenExternalLinks(true);
    link->setTextInteractionFlags(Qt::TextBrowserInteraction);
    link->setFocusPolicy(Qt::NoFocus);  // "확인" keeps the focus
    int y = kTemplateHeightUnits;
    for (QLabel* label : {licence, link}) {
        QRect cell = dialog_units::ToPixels(11, y, kWidthUnits - 18, 8);
        cell.setHeight(std::max(cell.height(), label->fontMetrics().height()));
        label->setGeometry(cell);
        y += 10;
    }
}

void AddOkButton(QDialog& dialog) {
    auto* ok = new QPushButton(CAboutDialog::tr("확인"), &dialog);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    ok->setGeometry(dialog_units::ToPixels(178, 7, 50, 16));
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
}

}  // namespace

CAboutDialog::CAboutDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(tr("MarvKaoEdit 정보"));
    setWindowModality(owner != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    setFont(AboutFont());
    setFixedSize(dialog_units::ToPixelsX(kWidthUnits), dialog_units::ToPixelsY(kHeightUnits));

    AddIcon(*this);
    AddText(*this, QStringLiteral("programTitle"),
            tr("Marvolen 얼굴 에디터 v%1")
                .arg(QString::fromLatin1(marvkao::kShortVersion.data(),
                                         static_cast<qsizetype>(marvkao::kShortVersion.size()))),
            40, 10);
    AddText(*this, QStringLiteral("secondLine"), QStringLiteral("Copyright (C) 2026 MarvKaoEdit"),
            67, 33);
    AddLicenceLines(*this);
    AddOkButton(*this);
}
