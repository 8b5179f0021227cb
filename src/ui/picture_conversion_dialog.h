// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <optional>

#include "editor/conversion_preview.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QListWidget;
class QSlider;
class ConversionFrameView;
class ConversionResultView;

// "다른 그림 가져오기..." for a picture that is not 64 x 80: the picture with the face frame, the
// result live at 1x, in its tile and at 4x, the methods, the sliders, and the result under every
// method. The picture is read and converted off the GUI thread; the result shows when it is
// made. OK (the default button) is there once a result is; the window takes Face() then.
class PictureConversionDialog : public QDialog {
    Q_OBJECT
public:
    PictureConversionDialog(const QString& path, const marvkao::ConversionSettings& settings,
                            QWidget* parent);

    marvkao::ConversionSettings Settings() const;
    marvkao::FrameRect Frame() const;
    // The face of the frame and settings shown, once it is made.
    const std::optional<marvkao::IndexedFaceImage>& Face() const { return m_preview.Face(); }
    // The picture is being read or a result being made.
    bool IsBusy() const { return m_preview.IsBusy() || !m_preview.Face(); }

signals:
    // The picture could not be read: the dialog closes as cancelled after this.
    void loadFailed(const marvkao::PictureLoadError& error);
    // A result for the frame and settings shown is there.
    void resultShown();

private:
    void BuildControls();
    void ShowSettings(const marvkao::ConversionSettings& settings);
    void OnSourceLoaded();
    void OnPreviewReady();
    void RequestPreview();

    marvkao::ConversionPreview m_preview;
    ConversionFrameView* m_frameView = nullptr;
    ConversionResultView* m_resultView = nullptr;
    ConversionResultView* m_comparisonRow = nullptr;
    QListWidget* m_methodList = nullptr;
    QComboBox* m_matchBox = nullptr;
    QSlider* m_strength = nullptr;
    QSlider* m_brightness = nullptr;
    QSlider* m_contrast = nullptr;
    QSlider* m_saturation = nullptr;
    QLabel* m_status = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};
