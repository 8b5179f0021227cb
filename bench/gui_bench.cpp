// Benchmarks of the editor window under the offscreen platform, each against a reference
// measured in the same run; the ratios are printed after the run:
//   PaintPage / DrawPreparedImages
//       one full paint of the grid area and the preview (15 tiles with names, frame, preview,
//       the group box) against drawing the same 15 faces and the preview, prepared as QImages
//       beforehand, with a QPainter into an image of the same size
//   StartUpToFirstPaintedPage / EmptyDialogToFirstPaint
//       constructing the editor on the demo game (reading the face file and the names list),
//       showing it and processing events until it has painted, against the same for an empty
//       QDialog of the same size
//
// Run: build/bin/marvkao-bench-gui [Google Benchmark flags]

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/korean_font_fallback.h"
#include "imageio/face_qimage.h"
#include "ratio_reporter.h"
#include "screenshot/demo_session.h"
#include "screenshot/silent_prompts.h"
#include "settings/program_folder.h"
#include "ui/face_editor_dlg.h"
#include "ui/face_grid_geometry.h"

namespace {

constexpr int kMaxEventRounds = 10000;

// The grid and the preview: the part of the window that the face painting covers.
QRect PaintedArea() { return face_grid::GridArea().united(face_grid::PreviewRect()); }

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int Count() const { return m_nPaints; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++m_nPaints;
        return QObject::eventFilter(watched, event);
    }

private:
    int m_nPaints = 0;
};

// Shows `widget` and processes events until it has painted once. False if it never did.
bool ShowAndWaitForPaint(QWidget& widget) {
    const PaintCounter paints(widget);
    widget.show();
    for (int round = 0; round < kMaxEventRounds && paints.Count() == 0; ++round) {
        QCoreApplication::processEvents();
    }
    return paints.Count() > 0;
}

// --- One page ----------------------------------------------------------------------------

void PaintPage(benchmark::State& state) {
    SilentPrompts prompts;
    CFaceEditorDlg dialog(prompts);
    if (!ShowAndWaitForPaint(dialog) || dialog.FacesOnPage() != face_grid::kSlotCount) {
        state.SkipWithError("the editor did not paint a full page of the demo game");
        return;
    }
    const QRect area = PaintedArea();
    QImage target(area.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        dialog.render(&target, QPoint(), QRegion(area));
        benchmark::DoNotOptimize(target.constBits());
    }
    if (dialog.FacesOnPage() != face_grid::kSlotCount) state.SkipWithError("a page went missing");
}

// The faces of page 1 and the working picture as the dialog draws them.
std::vector<QImage> PreparedPageImages(const CFaceEditorDlg& dialog) {
    std::vector<QImage> images;
    for (int slot = 0; slot < face_grid::kSlotCount; ++slot) {
        if (const marvkao::FaceRecord* record = dialog.FaceInSlot(slot)) {
            images.push_back(marvkao::FaceToQImage(record->m_indexedImage));
        }
    }
    images.push_back(marvkao::FaceToQImage(dialog.WorkingPicture()));
    return images;
}

void DrawPreparedImages(benchmark::State& state) {
    SilentPrompts prompts;
    const CFaceEditorDlg dialog(prompts);
    const std::vector<QImage> images = PreparedPageImages(dialog);
    if (images.size() != face_grid::kSlotCount + 1) {
        state.SkipWithError("the demo game has no full first page");
        return;
    }
    const QRect area = PaintedArea();
    QImage target(area.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.translate(-area.topLeft());
        for (int slot = 0; slot < face_grid::kSlotCount; ++slot) {
            painter.fillRect(face_grid::TileRect(slot), Qt::white);
            painter.drawImage(face_grid::CellRect(slot).topLeft(), images[slot]);
        }
        painter.drawImage(face_grid::PreviewRect().topLeft(), images.back());
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}

// --- Start-up ------------------------------------------------------------------------------

void StartUpToFirstPaintedPage(benchmark::State& state) {
    SilentPrompts prompts;
    for (auto _ : state) {
        CFaceEditorDlg dialog(prompts);
        if (!ShowAndWaitForPaint(dialog) || dialog.FacesOnPage() != face_grid::kSlotCount) {
            state.SkipWithError("the editor did not paint a full page of the demo game");
            break;
        }
    }
}

void EmptyDialogToFirstPaint(benchmark::State& state) {
    SilentPrompts prompts;
    const QSize editorSize = CFaceEditorDlg(prompts).size();
    for (auto _ : state) {
        QDialog dialog;
        dialog.resize(editorSize);
        if (!ShowAndWaitForPaint(dialog)) {
            state.SkipWithError("the empty dialog never painted");
            break;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    InstallKoreanFontFallback();

    const QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fprintf(stderr, "marvkao-bench-gui: cannot create a temporary folder\n");
        return 1;
    }
    const auto session = marvkao::demo::PrepareDemoSession(scratch.path().toStdString());
    if (!session) {
        std::fprintf(stderr, "marvkao-bench-gui: cannot write the demo game\n");
        return 1;
    }
    marvkao::SetProgramFolderForTesting(session.value().programFolder);

    benchmark::RegisterBenchmark("PaintPage", PaintPage)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("DrawPreparedImages", DrawPreparedImages)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("StartUpToFirstPaintedPage", StartUpToFirstPaintedPage)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("EmptyDialogToFirstPaint", EmptyDialogToFirstPaint)
        ->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    marvkao::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.HasAny()) {
        std::fprintf(reporter.RatioStream(), "\nRatios of the CPU times:\n");
        reporter.PrintRatio("PaintPage", "DrawPreparedImages");
        reporter.PrintRatio("StartUpToFirstPaintedPage", "EmptyDialogToFirstPaint");
    }
    return 0;
}
