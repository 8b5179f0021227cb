// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/picture_conversion_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "imageio/face_qimage.h"
#include "ui/conversion_frame_view.h"
#include "ui/conversion_result_view.h"

namespace {

using marvkao::ColourMatch;
using marvkao::ConversionSettings;
using marvkao::Dithering;

// Ties the conversion controls to a ConversionPreview that loads the picture and makes the faces.
// The constructor builds the controls, fills them from the given settings, connects the preview
// and only then starts loading. Once the picture is there, a change of frame, method, match or
// slider runs through RequestPreview, which turns OK off and asks for a new result. OnPreviewReady
// shows that result and turns OK on again. The controls themselves hold the current settings, and
// rows and indices link them to the tables below.
QString Tr(const char* text) {
    return QCoreApplication::translate("PictureConversionDialog", text);
}

// The methods in the order of kAllDitherings: the list's name and the comparison's short one.
struct MethodTexts {
    const char* name;
    const char* shortName;
};
// The texts are stored untranslated, because the table is set up before a translator can be
// installed. QT_TRANSLATE_NOOP only marks them for the translation tools, and Tr looks them up
// when they are shown.
const MethodTexts kMethodTexts[] = {
    {QT_TRANSLATE_NOOP("PictureConversionDialog", "디더링 없음"),
     QT_TRANSLATE_NOOP("PictureConversionDialog", "없음")},
    {QT_TRANSLATE_NOOP("PictureConversionDialog", "앳킨슨"),
     QT_TRANSLATE_NOOP("PictureConversionDialog", "앳킨슨")},
    {QT_TRANSLATE_NOOP("PictureConversionDialog", "플로이드-스타인버그"),
     QT_TRANSLATE_NOOP("PictureConversionDialog", "FS")},
    {QT_TRANSLATE_NOOP("PictureConversionDialog", "자비스-주디스-닌케"),
     QT_TRANSLATE_NOOP("PictureConversionDialog", "JJN")},
    {QT_TRANSLATE_NOOP("PictureConversionDialog", "베이어 4×4"),
     QT_TRANSLATE_NOOP("PictureConversionDialog", "베이어 4")},
    {QT_TRANSLATE_NOOP("PictureConversionDialog", "베이어 8×8"),
     QT_TRANSLATE_NOOP("PictureConversionDialog", "베이어 8")},
};
// A method added without its texts stops the build. Only the number is compared, so the order has
// to be kept by hand.
static_assert(std::size(kMethodTexts) == std::size(marvkao::kAllDitherings));

// A row of the match box is an index into this array, so the order must be that of the items added
// in BuildControls.
const ColourMatch kMatches[] = {ColourMatch::De2000, ColourMatch::Lab, ColourMatch::Rgb};

QSlider* NewSlider(const char* objectName, int low, int high, QWidget* parent) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QString::fromLatin1(objectName));
    slider->setRange(low, high);
    slider->setPageStep(10);
    return slider;
}

int IndexOf(Dithering dithering) {
    for (std::size_t i = 0; i < std::size(marvkao::kAllDitherings); ++i) {
        if (marvkao::kAllDitherings[i] == dithering) return int(i);
    }
    // A method that is not in the list falls back to the first row.
    return 0;
}

}  // namespace

PictureConversionDialog::PictureConversionDialog(const QString& path,
                                                 const ConversionSettings& settings,
                                                 QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("pictureConversion"));
    setWindowTitle(Tr(QT_TRANSLATE_NOOP("PictureConversionDialog", "다른 그림 가져오기")));
    BuildControls();
    // Needs the controls from BuildControls. The change signals it sets off reach RequestPreview,
    // which does nothing while no picture is loaded.
    ShowSettings(settings);
    connect(&m_preview, &marvkao::ConversionPreview::sourceLoaded, this,
            &PictureConversionDialog::OnSourceLoaded);
    connect(&m_preview, &marvkao::ConversionPreview::previewReady, this,
            &PictureConversionDialog::OnPreviewReady);
    connect(&m_preview, &marvkao::ConversionPreview::loadFailed, this,
            [this](const marvkao::PictureLoadError& error) {
                emit loadFailed(error);
                reject();
            });
    // Comes last, so that neither a loaded picture nor a failure can be signalled before its slot
    // is connected.
    m_preview.Load(path);
}

void PictureConversionDialog::BuildControls() {
    m_frameView = new ConversionFrameView(this);
    m_frameView->setObjectName(QStringLiteral("frameView"));
    m_resultView = new ConversionResultView(ConversionResultView::Layout::Result, this);
    m_resultView->setObjectName(QStringLiteral("resultView"));
    m_comparisonRow = new ConversionResultView(ConversionResultView::Layout::Comparison, this);
    m_comparisonRow->setObjectName(QStringLiteral("comparisonRow"));
    m_methodList = new QListWidget(this);
    m_methodList->setObjectName(QStringLiteral("methodList"));
    // Added in table order, so a list row is also an index into kAllDitherings.
    for (const MethodTexts& texts : kMethodTexts) m_methodList->addItem(Tr(texts.name));
    m_matchBox = new QComboBox(this);
    m_matchBox->setObjectName(QStringLiteral("matchBox"));
    m_matchBox->addItems(
        {QStringLiteral("CIEDE2000"), QStringLiteral("CIELAB"), QStringLiteral("RGB")});
    m_strength = NewSlider("strengthSlider", 0, 100, this);
    m_brightness = NewSlider("brightnessSlider", -100, 100, this);
    m_contrast = NewSlider("contrastSlider", -100, 100, this);
    m_saturation = NewSlider("saturationSlider", -100, 100, this);
    m_status =
        new QLabel(Tr(QT_TRANSLATE_NOOP("PictureConversionDialog", "그림을 읽는 중...")), this);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    // Stays off until OnPreviewReady has a face to offer.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(false);

    auto* settingsForm = new QFormLayout;
    settingsForm->addRow(Tr(QT_TRANSLATE_NOOP("PictureConversionDialog", "색 맞춤")), m_matchBox);
    settingsForm->addRow(Tr(QT_TRANSLATE_NOOP("PictureConversionDialog", "강도")), m_strength);
    settingsForm->addRow(Tr(QT_TRANSLATE_NOOP("PictureConversionDialog", "밝기")), m_brightness);
    settingsForm->addRow(Tr(QT_TRANSLATE_NOOP("PictureConversionDialog", "대비")), m_contrast);
    settingsForm->addRow(Tr(QT_TRANSLATE_NOOP("PictureConversionDialog", "채도")), m_saturation);
    auto* side = new QVBoxLayout;
    side->addWidget(m_resultView);
    side->addWidget(m_methodList);
    side->addLayout(settingsForm);
    auto* top = new QHBoxLayout;
    // The stretch of 1 gives extra width to the picture; the side column has no stretch of its
    // own.
    top->addWidget(m_frameView, 1);
    top->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(m_comparisonRow, 0, Qt::AlignHCenter);
    layout->addWidget(m_status);
    layout->addWidget(m_buttons);

    // Accepting requires a face, so whoever opened the dialog can read Face() after it was
    // accepted.
    connect(m_buttons, &QDialogButtonBox::accepted, this, [this] {
        if (m_preview.Face()) accept();
    });
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_frameView, &ConversionFrameView::frameChanged, this,
            &PictureConversionDialog::RequestPreview);
    connect(m_methodList, &QListWidget::currentRowChanged, this,
            &PictureConversionDialog::RequestPreview);
    connect(m_matchBox, &QComboBox::currentIndexChanged, this,
            &PictureConversionDialog::RequestPreview);
    // Sliders track by default, so a drag asks for a new result at each value it passes, not just
    // on release.
    for (QSlider* slider : {m_strength, m_brightness, m_contrast, m_saturation}) {
        connect(slider, &QSlider::valueChanged, this, &PictureConversionDialog::RequestPreview);
    }
    // Selecting the row is enough: currentRowChanged then asks for the result. A click on the
    // method already selected changes no row and so starts nothing. The face number works as a row
    // because both follow the order of kMethodTexts.
    connect(m_comparisonRow, &ConversionResultView::faceClicked, m_methodList,
            [this](int row) { m_methodList->setCurrentRow(row); });
}

void PictureConversionDialog::ShowSettings(const ConversionSettings& settings) {
    m_methodList->setCurrentRow(IndexOf(settings.dithering));
    // The distance from the start of kMatches is the row: Lab gives 1, Rgb gives 2.
    m_matchBox->setCurrentIndex(
        int(std::find(std::begin(kMatches), std::end(kMatches), settings.match) -
            std::begin(kMatches)));
    // A slider limits what it is given to its range, so a strength of 130 would show, and be read
    // back by Settings(), as 100.
    m_strength->setValue(settings.strength);
    m_brightness->setValue(settings.adjustments.brightness);
    m_contrast->setValue(settings.adjustments.contrast);
    m_saturation->setValue(settings.adjustments.saturation);
}

// The reverse of ShowSettings: the values are read from the controls on each call, so there is no
// second copy to keep in step.
ConversionSettings PictureConversionDialog::Settings() const {
    ConversionSettings settings;
    // With no row selected currentRow() is -1; the limit at 0 turns that into the first method
    // instead of an index outside the array. The match box below is treated the same way.
    settings.dithering =
        marvkao::kAllDitherings[std::size_t(std::max(0, m_methodList->currentRow()))];
    settings.match = kMatches[std::max(0, m_matchBox->currentIndex())];
    settings.strength = m_strength->value();
    // The values go in by position, so they must stay in the order brightness, contrast,
    // saturation.
    settings.adjustments = {m_brightness->value(), m_contrast->value(), m_saturation->value()};
    return settings;
}

marvkao::FrameRect PictureConversionDialog::Frame() const { return m_frameView->Frame(); }

void PictureConversionDialog::OnSourceLoaded() {
    const auto source = m_preview.Source();
    m_frameView->SetPicture(source->image, source->fullSize);
    m_frameView->SetFrame(marvkao::DefaultFrame(*source));
    m_status->setText(Tr(QT_TRANSLATE_NOOP("PictureConversionDialog", "%1 × %2 화소"))
                          .arg(source->fullSize.width())
                          .arg(source->fullSize.height()));
    // Asked for explicitly, so the first result does not depend on SetFrame having signalled a
    // change.
    RequestPreview();
}

// The one way to a new result. Before the picture is loaded it returns at once, which lets
// ShowSettings fill the controls early.
void PictureConversionDialog::RequestPreview() {
    if (!m_preview.Source()) return;
    // The face held so far may belong to older settings, so OK stays off until the next result
    // arrives.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    m_preview.Request(Frame(), Settings());
}

// Relies on the preview holding a face when it signals previewReady, since Face() is dereferenced
// without a check.
void PictureConversionDialog::OnPreviewReady() {
    m_resultView->SetFaces({marvkao::FaceToQImage(*m_preview.Face())});
    std::vector<QImage> comparisons;
    QStringList names;
    // Comparison i is labelled with the short name of method i, so the comparisons must come in
    // table order and not outnumber the table.
    for (std::size_t i = 0; i < m_preview.Comparisons().size(); ++i) {
        comparisons.push_back(marvkao::FaceToQImage(m_preview.Comparisons()[i]));
        names << Tr(kMethodTexts[i].shortName);
    }
    m_comparisonRow->SetFaces(std::move(comparisons), names);
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(true);
    // Emitted last, so that a listener finds both views filled and OK enabled.
    emit resultShown();
}
