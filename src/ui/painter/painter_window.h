// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QScrollArea;
class QToolBar;

namespace marvkao::paint {
class FacePaintDocument;
class FacePainter;
}  // namespace marvkao::paint

namespace marvkao::painter {

class PainterActions;
class PainterCanvas;
class PainterPalette;
class PainterPreview;

// The window "얼굴 그리기": the document's picture on a zoomed canvas, the same picture at 1x and
// 2x beside it, the eight colours below, the tools and commands on a tool bar and as keys, and
// the colour and position under the mouse in the status bar. Everything drawn goes into the
// document; the window writes no file. Closing the window keeps the drawing in the document.
class PainterWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit PainterWindow(paint::FacePaintDocument& document, QWidget* parent = nullptr);
    ~PainterWindow() override;

    // Puts the command that writes the picture over the face ("그림 교체") on the tool bar. The
    // action stays its owner's.
    void AddWriteAction(QAction* writeAction);

    PainterActions& Actions() const { return *m_actions; }
    paint::FacePainter& Painter() const { return *m_painter; }
    PainterCanvas& Canvas() const { return *m_canvas; }
    PainterPalette& Palette() const { return *m_palette; }
    PainterPreview& Preview(int scale) const { return scale == 1 ? *m_preview1x : *m_preview2x; }
    QString StatusText() const;

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildLayout();
    void BuildToolBar();
    void ConnectActions();
    void ConnectEditActions();
    void ConnectViewActions();
    void UpdateTitle();
    void ShowHover(std::optional<QPoint> facePoint);
    void CopyToClipboard(bool cut);
    void PasteFromClipboard();

    paint::FacePaintDocument& m_document;
    std::unique_ptr<paint::FacePainter> m_painter;
    PainterActions* m_actions = nullptr;
    PainterCanvas* m_canvas = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    PainterPreview* m_preview1x = nullptr;
    PainterPreview* m_preview2x = nullptr;
    PainterPalette* m_palette = nullptr;
    QLabel* m_statusLabel = nullptr;
    QLabel* m_zoomLabel = nullptr;
    QToolBar* m_toolBar = nullptr;
};

}  // namespace marvkao::painter
