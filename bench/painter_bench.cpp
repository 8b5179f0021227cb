// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the face painter window under the offscreen platform, each against a reference
// measured in the same run; the ratios are printed after the run:
//   PencilStroke100At8x / Rectangles100OnWidget
//       a pencil stroke through 100 neighbouring face pixels on the canvas at 8x, from the
//       press to the end of the repaint it causes, against a plain widget of the canvas's size
//       that repaints the same 100 areas of 8 x 8 pixels with QPainter::fillRect
//   PencilStroke100At8x / Rectangles100OnImage
//       the same stroke against only filling 100 rectangles of 8 x 8 into an image
//   PencilStroke100FourWayBrush4 / Rectangles400Brush4OnWidget
//       the same stroke drawn four times (mirror about both centre lines) with a brush of
//       4 x 4 pixels, against the plain widget repainting the 400 areas of 32 x 32 pixels that
//       stroke covers
//   PencilStroke100At8xJournaled / Rectangles100OnWidget                  goal <= 2
//       the plain stroke while the drafts are journaled as the editor does (a second after a
//       change), counting the CPU time of the whole process, the journal's thread included
//   PencilStroke100At8xJournaledEachStroke / Rectangles100OnWidget
//       the same with the journal written after every stroke, the worst case
//   OnePixelRedraw / WholeCanvasRedraw
//       one face pixel changed and repainted, against repainting the whole canvas; the counter
//       "painted_px" says how many pixels the one-pixel repaint asked for (64 = one 8 x 8 block)
//
// Run: build/bin/marvkao-bench-painter [Google Benchmark flags]

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "editor/draft_journal_writer.h"
#include "editor/painter/face_paint_document.h"
#include "editor/painter/face_paint_ops.h"
#include "editor/painter/face_painter.h"
#include "ratio_reporter.h"
#include "ui/painter/painter_canvas.h"

namespace {

using marvkao::paint::ColourSlot;
using marvkao::paint::FacePaintDocument;
using marvkao::paint::FacePainter;
using marvkao::painter::PainterCanvas;

constexpr int kZoom = 8;
constexpr int kPoints = 100;
constexpr int kMaxEventRounds = 10000;

// 100 neighbouring face pixels: along a row, then down a column.
std::vector<QPoint> StrokePoints() {
    std::vector<QPoint> points;
    for (int index = 0; index < kPoints; ++index) {
        points.push_back(index < 60 ? QPoint(2 + index, 5) : QPoint(61, 5 + index - 59));
    }
    return points;
}

constexpr int kBrush = 4;

// The canvas areas (device pixels at 8x) of the four-way stroke with the 4 x 4 brush: each
// point's square and its three mirror images.
std::vector<QRect> FourWayBrushAreas() {
    using marvkao::paint::MirroredPoint;
    using marvkao::paint::MirroredPointVertically;
    using marvkao::paint::RectBetween;
    const auto both = [](QPoint point) { return MirroredPointVertically(MirroredPoint(point)); };
    std::vector<QRect> areas;
    for (const QPoint& point : StrokePoints()) {
        const QRect square =
            marvkao::paint::BrushShape(kBrush).translated(point).intersected(QRect(0, 0, 64, 80));
        for (const QRect& image :
             {square,
              RectBetween(MirroredPoint(square.topLeft()), MirroredPoint(square.bottomRight())),
              RectBetween(MirroredPointVertically(square.topLeft()),
                          MirroredPointVertically(square.bottomRight())),
              RectBetween(both(square.topLeft()), both(square.bottomRight()))}) {
            areas.push_back(QRect(image.topLeft() * kZoom, image.size() * kZoom));
        }
    }
    return areas;
}

// Adds up the areas a widget paints.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget& widget) { widget.installEventFilter(this); }
    int Paints() const { return m_paints; }
    long long PaintedPixels() const { return m_pixels; }
    void Clear() {
        m_paints = 0;
        m_pixels = 0;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++m_paints;
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region()) {
                m_pixels += static_cast<long long>(rect.width()) * rect.height();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    int m_paints = 0;
    long long m_pixels = 0;
};

// Processes events until `recorder` has seen a paint. False if none came.
bool WaitForPaint(const PaintRecorder& recorder) {
    for (int round = 0; round < kMaxEventRounds && recorder.Paints() == 0; ++round) {
        QCoreApplication::processEvents();
    }
    return recorder.Paints() > 0;
}

// The canvas alone, shown at 8x.
struct ShownCanvas {
    // A face of a file, so every stroke is a step of its history among the drafts.
    marvkao::DraftStore drafts;
    FacePaintDocument document{drafts};
    FacePainter painter{document};
    PainterCanvas canvas{document, painter};

    bool Show() {
        document.ShowFace(marvkao::DraftKey{"faces.mv", 1}, marvkao::IndexedFaceImage{});
        canvas.SetZoom(kZoom);
        canvas.setFixedSize(canvas.sizeHint());
        PaintRecorder recorder(canvas);
        canvas.show();
        return WaitForPaint(recorder);
    }
};

// `journalDelayMs` 0 or more: the drafts are journaled that long after a change.
void PencilStroke(benchmark::State& state, bool fourWayBrush, int journalDelayMs = -1) {
    ShownCanvas shown;
    const QTemporaryDir journalFolder;
    std::optional<marvkao::DraftJournalWriter> journal;
    if (journalDelayMs >= 0) {
        journal.emplace(shown.drafts, journalFolder.path().toStdString(), nullptr, journalDelayMs);
    }
    if (!shown.Show()) {
        state.SkipWithError("the canvas did not paint");
        return;
    }
    if (fourWayBrush) {
        shown.painter.SetMirror(true);
        shown.painter.SetMirrorVertically(true);
        shown.painter.SetBrushSize(kBrush);
    }
    const std::vector<QPoint> points = StrokePoints();
    PaintRecorder recorder(shown.canvas);
    std::uint8_t colour = 1;
    for (auto _ : state) {
        colour = colour == 1 ? 2 : 1;  // every stroke changes its pixels
        shown.painter.SetColour(ColourSlot::Primary, colour);
        recorder.Clear();
        shown.painter.Press(points.front(), ColourSlot::Primary);
        for (std::size_t index = 1; index < points.size(); ++index) {
            shown.painter.Move(points[index]);
        }
        shown.painter.Release(points.back());
        if (!WaitForPaint(recorder)) {
            state.SkipWithError("the stroke was not repainted");
            return;
        }
    }
}

void PencilStroke100At8x(benchmark::State& state) { PencilStroke(state, false); }
void PencilStroke100FourWayBrush4(benchmark::State& state) { PencilStroke(state, true); }
void PencilStroke100At8xJournaled(benchmark::State& state) {
    PencilStroke(state, false, marvkao::DraftJournalWriter::kDelayMs);
}
void PencilStroke100At8xJournaledEachStroke(benchmark::State& state) {
    PencilStroke(state, false, 0);
}

// The 100 blocks of the plain stroke.
std::vector<QRect> StrokeBlocks() {
    std::vector<QRect> blocks;
    for (const QPoint& point : StrokePoints())
        blocks.push_back(QRect(point * kZoom, QSize(kZoom, kZoom)));
    return blocks;
}

// A widget that paints the areas of a stroke with fillRect, as the reference.
class RectanglesWidget : public QWidget {
public:
    explicit RectanglesWidget(std::vector<QRect> rects) : m_rects(std::move(rects)) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void Touch() {
        m_colour = m_colour == Qt::red ? Qt::blue : Qt::red;
        for (const QRect& rect : m_rects) update(rect);
    }
    const std::vector<QRect>& Rects() const { return m_rects; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (const QRect& rect : m_rects) painter.fillRect(rect, m_colour);
    }

private:
    std::vector<QRect> m_rects;
    QColor m_colour = Qt::red;
};

void RectanglesOnWidget(benchmark::State& state, std::vector<QRect> rects) {
    RectanglesWidget widget(std::move(rects));
    widget.setFixedSize(64 * kZoom, 80 * kZoom);
    {
        PaintRecorder first(widget);
        widget.show();
        if (!WaitForPaint(first)) {
            state.SkipWithError("the widget did not paint");
            return;
        }
    }
    PaintRecorder recorder(widget);
    for (auto _ : state) {
        recorder.Clear();
        widget.Touch();
        if (!WaitForPaint(recorder)) {
            state.SkipWithError("the widget was not repainted");
            return;
        }
    }
}

void Rectangles100OnWidget(benchmark::State& state) { RectanglesOnWidget(state, StrokeBlocks()); }
void Rectangles400Brush4OnWidget(benchmark::State& state) {
    RectanglesOnWidget(state, FourWayBrushAreas());
}

void Rectangles100OnImage(benchmark::State& state) {
    QImage image(64 * kZoom, 80 * kZoom, QImage::Format_RGB32);
    std::vector<QRect> rects;
    for (const QPoint& point : StrokePoints()) rects.push_back(QRect(point * kZoom, QSize(8, 8)));
    QColor colour = Qt::red;
    for (auto _ : state) {
        colour = colour == Qt::red ? Qt::blue : Qt::red;
        QPainter painter(&image);
        for (const QRect& rect : rects) painter.fillRect(rect, colour);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void OnePixelRedraw(benchmark::State& state) {
    ShownCanvas shown;
    if (!shown.Show()) {
        state.SkipWithError("the canvas did not paint");
        return;
    }
    PaintRecorder recorder(shown.canvas);
    std::uint8_t colour = 1;
    long long paintedPixels = 0;
    for (auto _ : state) {
        colour = colour == 1 ? 2 : 1;
        shown.painter.SetColour(ColourSlot::Primary, colour);
        recorder.Clear();
        shown.painter.Press(QPoint(30, 40), ColourSlot::Primary);
        shown.painter.Release(QPoint(30, 40));
        if (!WaitForPaint(recorder)) {
            state.SkipWithError("the pixel was not repainted");
            return;
        }
        paintedPixels = recorder.PaintedPixels();
    }
    state.counters["painted_px"] = static_cast<double>(paintedPixels);
}

void WholeCanvasRedraw(benchmark::State& state) {
    ShownCanvas shown;
    if (!shown.Show()) {
        state.SkipWithError("the canvas did not paint");
        return;
    }
    PaintRecorder recorder(shown.canvas);
    for (auto _ : state) {
        recorder.Clear();
        shown.canvas.update();
        if (!WaitForPaint(recorder)) {
            state.SkipWithError("the canvas was not repainted");
            return;
        }
    }
    state.counters["painted_px"] = static_cast<double>(recorder.PaintedPixels());
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);

    for (const auto& [name, function] :
         std::vector<std::pair<const char*, void (*)(benchmark::State&)>>{
             {"PencilStroke100At8x", PencilStroke100At8x},
             {"Rectangles100OnWidget", Rectangles100OnWidget},
             {"Rectangles100OnImage", Rectangles100OnImage},
             {"PencilStroke100FourWayBrush4", PencilStroke100FourWayBrush4},
             {"Rectangles400Brush4OnWidget", Rectangles400Brush4OnWidget},
             {"OnePixelRedraw", OnePixelRedraw},
             {"WholeCanvasRedraw", WholeCanvasRedraw},
         }) {
        benchmark::RegisterBenchmark(name, function)->Unit(benchmark::kMicrosecond);
    }
    for (const auto& [name, function] :
         std::vector<std::pair<const char*, void (*)(benchmark::State&)>>{
             {"PencilStroke100At8xJournaled", PencilStroke100At8xJournaled},
             {"PencilStroke100At8xJournaledEachStroke", PencilStroke100At8xJournaledEachStroke},
         }) {
        benchmark::RegisterBenchmark(name, function)
            ->Unit(benchmark::kMicrosecond)
            ->MeasureProcessCPUTime();
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    marvkao::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.HasAny()) {
        std::fprintf(reporter.RatioStream(), "\nRatios of the CPU times:\n");
        reporter.PrintRatio("PencilStroke100At8x", "Rectangles100OnWidget", 2.0);
        reporter.PrintRatio("PencilStroke100At8x", "Rectangles100OnImage");
        reporter.PrintRatio("PencilStroke100At8xJournaled", "Rectangles100OnWidget", 2.0);
        reporter.PrintRatio("PencilStroke100At8xJournaledEachStroke", "Rectangles100OnWidget");
        reporter.PrintRatio("PencilStroke100FourWayBrush4", "Rectangles400Brush4OnWidget", 2.0);
        reporter.PrintRatio("OnePixelRedraw", "WholeCanvasRedraw");
    }
    return 0;
}
