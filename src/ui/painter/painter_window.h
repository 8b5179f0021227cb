// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QPointF>
#include <memory>
#include <optional>

#include "facedata/face_image.h"

class QAction;
class QLabel;
class QScrollArea;
class QSlider;
class QVBoxLayout;

namespace marvkao::paint {
class FacePaintDocument;
class FacePainter;
struct PictureRefusal;
}  // namespace marvkao::paint

namespace marvkao::painter {

class ClipboardPaste;
class PainterActions;
class PainterCanvas;
class PainterPalette;
class PainterPreview;
class PainterReferenceView;
class PainterToolPalette;

// The window "얼굴 그리기": the document's picture on a zoomed canvas, the same picture at 1x and
// 2x beside it, the tools as a column of icon buttons, the eight colours below, every command in
// the menu bar and as a key, and
// the colour and position under the mouse in the status bar. Everything drawn goes into the
// document; the window writes no file. Closing the window keeps the drawing in the document.
class PainterWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit PainterWindow(paint::FacePaintDocument& document, QWidget* parent = nullptr);
    ~PainterWindow() override;

    // Puts the command that writes the picture over the face ("그림 교체") as a button beside
    // the canvas, always in view. The action stays its owner's.
    void AddWriteAction(QAction* writeAction);

    PainterActions& Actions() const { return *m_actions; }
    paint::FacePainter& Painter() const { return *m_painter; }
    PainterCanvas& Canvas() const { return *m_canvas; }
    PainterPalette& Palette() const { return *m_palette; }
    PainterPreview& Preview(int scale) const { return scale == 1 ? *m_preview1x : *m_preview2x; }
    PainterToolPalette& ToolPalette() const { return *m_toolPalette; }
    QString StatusText() const;
    // The passing message of the status bar (a paste refused ...), empty when none.
    QString StatusMessage() const;
    // A picture from the clipboard is still being read.
    bool PasteBusy() const;

    // Shows `face` (named `name`) as the reference face: beside the canvas, or through it with
    // "참고 얼굴 겹쳐 보기". Following the canvas's zoom and pan.
    void ShowReferenceFace(const IndexedFaceImage& face, const QString& name);
    PainterReferenceView& ReferenceView() const { return *m_referenceView; }
    // The name of the face shown, for the title (empty when it has none).
    void SetFaceName(const QString& name);
    QSlider& ReferenceOpacity() const { return *m_referenceOpacity; }

signals:
    void closed();
    // "참고 얼굴..." was chosen: whoever owns the window asks which face.
    void referenceFaceRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Space held down: the left button pans.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void BuildLayout();
    void BuildMenus();
    void ResizeToDefault();
    // The canvas's name for screen readers: the face, and the position under the mouse.
    void UpdateCanvasName(std::optional<QPoint> facePoint);
    void ConnectActions();
    void ConnectEditActions();
    void ConnectViewActions();
    void ConnectFloatingActions();
    // Zooms so that the face pixel under `canvasPosition` stays where it is in the view.
    void ZoomAbout(int zoom, QPointF canvasPosition);
    // The mouse position on the canvas when it is there, else the middle of the view.
    QPointF ZoomCentre() const;
    void Pan(QPoint delta);
    void FitToWindow();
    void ShowBrushSize(int size);
    void ConnectReferenceActions();
    void UpdateReference();
    void UpdateTitle();
    void ShowHover(std::optional<QPoint> facePoint);
    void CopyToClipboard(bool cut);
    void PasteFromClipboard();
    void ShowRefusal(const paint::PictureRefusal& refusal);
    // The face pixel in the middle of the view (on the face).
    QPoint ViewCentre() const;

    paint::FacePaintDocument& m_document;
    std::unique_ptr<paint::FacePainter> m_painter;
    PainterActions* m_actions = nullptr;
    ClipboardPaste* m_clipboardPaste = nullptr;
    PainterCanvas* m_canvas = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    PainterPreview* m_preview1x = nullptr;
    PainterPreview* m_preview2x = nullptr;
    PainterPalette* m_palette = nullptr;
    QLabel* m_statusLabel = nullptr;
    QLabel* m_zoomLabel = nullptr;
    QLabel* m_brushLabel = nullptr;
    PainterToolPalette* m_toolPalette = nullptr;
    QVBoxLayout* m_side = nullptr;  // the previews and the write button
    QWidget* m_view = nullptr;      // what the scroll area shows: the canvas and the reference
    PainterReferenceView* m_referenceView = nullptr;
    QSlider* m_referenceOpacity = nullptr;
    bool m_hasReference = false;
    QString m_faceName;
};

}  // namespace marvkao::painter
