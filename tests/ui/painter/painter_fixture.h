// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QPoint>
#include <QRegion>
#include <QString>
#include <memory>
#include <vector>

#include "editor/painter/face_paint_document.h"
#include "facedata/face_image.h"
#include "ui/painter/painter_canvas.h"
#include "ui/painter/painter_window.h"

// The painter window on a document of its own, shown and active, with helpers that drive it as
// a user does: strokes at face pixels (the canvas coordinates of each pixel's block), keys.
class PainterTest : public ::testing::Test {
public:
    PainterTest();
    ~PainterTest() override;

    // Shows `picture` as face `id` of "faces.mv" (stored as `picture` too).
    void ShowFace(const marvkao::IndexedFaceImage& picture, int id = 1);
    void OpenWindow();

    marvkao::painter::PainterWindow& Window() { return *m_window; }
    const marvkao::IndexedFaceImage& Picture() const { return m_document.Picture(); }

    // The canvas position in the middle of face pixel `facePoint`'s block.
    QPoint CanvasPoint(QPoint facePoint) const;
    // One stroke: press at the first point, moves through the others without letting events
    // run in between, release at the last.
    void Stroke(const std::vector<QPoint>& facePoints, Qt::MouseButton button = Qt::LeftButton,
                Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Click(QPoint facePoint, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void MoveTo(QPoint facePoint, Qt::MouseButtons buttons = Qt::NoButton);
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Ctrl+V, and waits until the picture on the clipboard has been read.
    void Paste();
    // Runs pending events (painting).
    static void Settle();

    marvkao::DraftStore m_drafts;
    marvkao::paint::FacePaintDocument m_document{m_drafts};
    std::unique_ptr<marvkao::painter::PainterWindow> m_window;
};

// The canvas position in the middle of face pixel `facePoint`'s block.
QPoint CanvasPointOf(const marvkao::painter::PainterCanvas& canvas, QPoint facePoint);
// One stroke on `canvas` (see PainterTest::Stroke); runs no events afterwards.
void StrokeOn(marvkao::painter::PainterCanvas& canvas, const std::vector<QPoint>& facePoints,
              Qt::MouseButton button = Qt::LeftButton,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Collects the areas a widget is asked to paint.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget& widget) { widget.installEventFilter(this); }
    QRegion Painted() const { return m_painted; }
    void Clear() { m_painted = QRegion(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRegion m_painted;
};

// A face of one colour.
marvkao::IndexedFaceImage FilledFace(std::uint8_t colour);

// Pixel (x, y) of a face.
std::uint8_t& PixelOf(marvkao::IndexedFaceImage& face, int x, int y);
std::uint8_t PixelOf(const marvkao::IndexedFaceImage& face, int x, int y);
