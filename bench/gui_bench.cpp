// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the editor window under the offscreen platform, each against a reference
// measured in the same run; the ratios are printed after the run:
//   PaintPage / DrawPreparedImages                                    goal <= 2
//       one full paint of the grid area and the preview (15 tiles with names, frame, preview,
//       the group box) against drawing the same 15 faces and the preview, prepared as QImages
//       beforehand, with a QPainter into an image of the same size
//   StartUpToFirstPaintedPage/100000 / StartUpToFirstPaintedPage/47   goal <= 1.2
//       constructing the editor (reading the face file and the names list), showing it and
//       processing events until it has painted, with a face file of 100 000 faces against one
//       of 47 (the demo game); also against an empty QDialog of the same size
//   PageThereAndBack/100000 / PageThereAndBack/47                     goal <= 1.2
//       ">>" to the last page of 100 000 faces and "<<" back, against ">" to page 2 of 47
//       faces and "<" back, each page painted
//   ProcessStartUp/100 / ProcessStartUp/0                             goal <= 1.2
//       start-up as the user sees it: the editor launched as a process on the large face file,
//       its first page painted, with an ended run's journal of 100 drafts found, read, checked
//       against the file and restored ("복구" answered by script: the rows' pictures are made
//       only for a window that shows them; this run's journal then holds the drafts), against
//       the same launch with no journal; wall time from launch to the process's end
//   StartUpWithDraftsToRecover/100 / StartUpWithDraftsToRecover/0     (no goal)
//       the same inside one process that has started Qt already: the editor's own work only, the
//       CPU time of the whole process (the journal's thread included)
//   peak memory with 100 000 faces / with 47                          goal <= 1.3
//       the largest resident size of a child process that starts the editor, paints the first
//       page, goes to the last page and paints it
//
// Run: build/bin/marvkao-bench-gui [Google Benchmark flags]

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform.h"
#include "demo/demo_faces.h"
#include "editor/draft_store.h"
#include "facedata/draft_journal.h"
#include "facedata/draft_journal_folder.h"
#include "facedata/face_codec.h"
#include "imageio/face_qimage.h"
#include "ratio_reporter.h"
#include "screenshot/demo_session.h"
#include "screenshot/silent_prompts.h"
#include "settings/program_files.h"
#include "settings/program_folder.h"
#include "ui/editor_actions.h"
#include "ui/face_editor_dlg.h"
#include "ui/face_grid_geometry.h"
#include "ui/korean_font_fallback.h"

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

// The program folder (settings naming a game folder) for each face count of KAODATA.MV.
std::map<int, std::string>& ProgramFolders() {
    static std::map<int, std::string> folders;
    return folders;
}

constexpr int kDemoFaces = 47;
constexpr int kLargeFaces = 100000;

void UseDemoGame() { marvkao::SetProgramFolderForTesting(ProgramFolders()[kDemoFaces]); }

// --- One page ----------------------------------------------------------------------------

void PaintPage(benchmark::State& state) {
    UseDemoGame();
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
        if (const marvkao::IndexedFaceImage* face = dialog.FaceInSlot(slot)) {
            images.push_back(marvkao::FaceToQImage(*face));
        }
    }
    images.push_back(marvkao::FaceToQImage(dialog.WorkingPicture()));
    return images;
}

void DrawPreparedImages(benchmark::State& state) {
    UseDemoGame();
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

// --- Start-up and paging, small and large face file -------------------------------------

bool UseProgramFolderFor(benchmark::State& state) {
    const auto found = ProgramFolders().find(static_cast<int>(state.range(0)));
    if (found == ProgramFolders().end()) {
        state.SkipWithError("no game prepared for this face count");
        return false;
    }
    marvkao::SetProgramFolderForTesting(found->second);
    return true;
}

void StartUpToFirstPaintedPage(benchmark::State& state) {
    if (!UseProgramFolderFor(state)) return;
    SilentPrompts prompts;
    for (auto _ : state) {
        CFaceEditorDlg dialog(prompts);
        if (!ShowAndWaitForPaint(dialog) || dialog.FacesOnPage() != face_grid::kSlotCount) {
            state.SkipWithError("the editor did not paint a full page");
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

// --- Start-up with drafts to recover ------------------------------------------------------

// Says "복구" to drafts left by an ended run; asks nothing else.
class RestoringPrompts : public SilentPrompts {
public:
    DraftsRecoveryChoice AskRecoverDrafts(
        QWidget*, const std::function<std::vector<DraftListRow>()>&) override {
        return DraftsRecoveryChoice::Restore;
    }
};

// The game folder of each face count.
std::map<int, std::string>& GameFolders() {
    static std::map<int, std::string> folders;
    return folders;
}

// Empties the journal folder and leaves in it, for `count` above 0, the journal of an ended run
// holding drafts of faces 1 ... `count` of the large face file.
bool LeaveEndedRun(int count) {
    const std::string folder = marvkao::DraftJournalFolder();
    for (const std::string& name :
         marvkao::platform::FolderEntryNames(folder).value_or(std::vector<std::string>{})) {
        marvkao::platform::RemoveFile(marvkao::platform::JoinPath(folder, name));
    }
    if (count == 0) return true;
    const std::string facePath = GameFolders()[kLargeFaces] + "/KAODATA.MV";
    std::vector<marvkao::JournalEntry> entries;
    for (int id = 1; id <= count; ++id) {
        marvkao::JournalEntry entry{facePath, id};
        std::string record(marvkao::kPlanarFaceBytes, '\0');
        if (!marvkao::platform::ReadFileAt(facePath, (id - 1) * marvkao::kPlanarFaceBytes,
                                           record.data(), record.size())) {
            return false;
        }
        std::copy(record.begin(), record.end(), entry.base.begin());
        marvkao::DecodePlanarFace(entry.base, entry.picture);
        entry.picture[0] = static_cast<std::uint8_t>((entry.picture[0] + 1) % 8);
        entries.push_back(entry);
    }
    auto run = marvkao::JournalRun::Begin(folder);
    return run && run.value().Write(marvkao::EncodeDraftJournal(entries));
}

void StartUpWithDraftsToRecover(benchmark::State& state) {
    const auto drafts = static_cast<std::size_t>(state.range(0));
    marvkao::SetProgramFolderForTesting(ProgramFolders()[kLargeFaces]);
    RestoringPrompts prompts;
    for (auto _ : state) {
        state.PauseTiming();
        if (!LeaveEndedRun(static_cast<int>(drafts))) {
            state.SkipWithError("the ended run's journal could not be written");
            break;
        }
        state.ResumeTiming();
        {
            CFaceEditorDlg dialog(prompts);
            const bool painted = ShowAndWaitForPaint(dialog);
            QCoreApplication::processEvents();  // the question queued at start
            state.PauseTiming();
            if (!painted || dialog.Session().Drafts().Count() != drafts) {
                state.SkipWithError("the editor did not start with its drafts restored");
                break;
            }
        }
        state.ResumeTiming();
    }
    LeaveEndedRun(0);
}

// Triggers `command` as its button does and paints the page it leads to.
void RunAndPaint(CFaceEditorDlg& dialog, EditorCommand command, QImage& target) {
    dialog.Actions().Action(command)->trigger();
    QCoreApplication::processEvents();
    const QRect area = PaintedArea();
    dialog.render(&target, QPoint(), QRegion(area));
    benchmark::DoNotOptimize(target.constBits());
}

// The large file goes to its last page and back, the demo game to page 2 and back.
void PageThereAndBack(benchmark::State& state) {
    if (!UseProgramFolderFor(state)) return;
    const bool large = state.range(0) == kLargeFaces;
    const EditorCommand there = large ? EditorCommand::LastPage : EditorCommand::NextPage;
    const EditorCommand back = large ? EditorCommand::FirstPage : EditorCommand::PreviousPage;
    SilentPrompts prompts;
    CFaceEditorDlg dialog(prompts);
    if (!ShowAndWaitForPaint(dialog)) {
        state.SkipWithError("the editor did not paint");
        return;
    }
    QImage target(PaintedArea().size(), QImage::Format_RGB32);
    const int expectedPage = large ? dialog.Session().LastPage() : 2;
    for (auto _ : state) {
        RunAndPaint(dialog, there, target);
        if (dialog.Page() != expectedPage) {
            state.SkipWithError("the page did not change");
            break;
        }
        RunAndPaint(dialog, back, target);
    }
}

// --- Start-up as a process ------------------------------------------------------------------

constexpr const char* kStartUpChildFlag = "--start-up-child=";

// In the child: the editor on the game of `programFolder` with whatever the state folder holds,
// shown until its first page is painted and an ended run's drafts are restored; prints how many
// drafts it holds then.
int RunStartUpChild(const std::string& programFolder) {
    marvkao::SetProgramFolderForTesting(programFolder);
    RestoringPrompts prompts;
    CFaceEditorDlg dialog(prompts);
    if (!ShowAndWaitForPaint(dialog)) return 1;
    QCoreApplication::processEvents();  // the question queued at start
    std::printf("%zu\n", dialog.Session().Drafts().Count());
    return 0;
}

// The shortest launch-to-end time in seconds by number of drafts to recover.
std::map<int, double>& ProcessStartUpSeconds() {
    static std::map<int, double> seconds;
    return seconds;
}

void ProcessStartUp(benchmark::State& state) {
    const int drafts = static_cast<int>(state.range(0));
    const QString childFlag = QString::fromLatin1(kStartUpChildFlag) +
                              QString::fromStdString(ProgramFolders()[kLargeFaces]);
    double best = 0;
    for (auto _ : state) {
        if (!LeaveEndedRun(drafts)) {
            state.SkipWithError("the ended run's journal could not be written");
            break;
        }
        QElapsedTimer timer;
        timer.start();
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {childFlag});
        const bool finished = child.waitForFinished(60000);
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        if (!finished || child.exitCode() != 0 ||
            QString::fromLatin1(child.readAllStandardOutput()).trimmed().toInt() != drafts) {
            state.SkipWithError("the editor did not start with its drafts restored");
            break;
        }
        state.SetIterationTime(seconds);
        best = best == 0 ? seconds : std::min(best, seconds);
    }
    LeaveEndedRun(0);
    ProcessStartUpSeconds()[drafts] = best;
}

void PrintProcessStartUpRatio(std::FILE* out) {
    const auto with = ProcessStartUpSeconds().find(100);
    const auto without = ProcessStartUpSeconds().find(0);
    if (with == ProcessStartUpSeconds().end() || without == ProcessStartUpSeconds().end() ||
        without->second <= 0) {
        return;
    }
    const double ratio = with->second / without->second;
    std::fprintf(out, "  %-36s / %-26s = %7.2f  (goal <= 1.2: %s)\n", "ProcessStartUp/100 (wall)",
                 "ProcessStartUp/0 (wall)", ratio, ratio <= 1.2 ? "met" : "NOT met");
}

// --- Peak memory -----------------------------------------------------------------------------

constexpr const char* kPeakMemoryChildFlag = "--peak-memory-child=";

// In the child: the editor on the game of `programFolder`, first page and last page painted;
// prints the peak resident size in KiB.
int RunPeakMemoryChild(const std::string& programFolder) {
    marvkao::SetProgramFolderForTesting(programFolder);
    SilentPrompts prompts;
    CFaceEditorDlg dialog(prompts);
    if (!ShowAndWaitForPaint(dialog)) return 1;
    QImage target(PaintedArea().size(), QImage::Format_RGB32);
    RunAndPaint(dialog, EditorCommand::LastPage, target);
    struct rusage usage {};
    if (::getrusage(RUSAGE_SELF, &usage) != 0) return 1;
    std::printf("%ld\n", usage.ru_maxrss);
    return 0;
}

// Peak resident sizes in KiB by face count, measured in child processes.
std::map<int, double>& PeakMemory() {
    static std::map<int, double> peaks;
    return peaks;
}

void PeakMemoryOfTheEditor(benchmark::State& state) {
    const int faces = static_cast<int>(state.range(0));
    const auto found = ProgramFolders().find(faces);
    if (found == ProgramFolders().end()) {
        state.SkipWithError("no game prepared for this face count");
        return;
    }
    double peakKib = 0;
    for (auto _ : state) {
        QProcess child;
        child.start(
            QCoreApplication::applicationFilePath(),
            {QString::fromLatin1(kPeakMemoryChildFlag) + QString::fromStdString(found->second)});
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            state.SkipWithError("the measuring child failed");
            return;
        }
        peakKib = std::max(peakKib,
                           QString::fromLatin1(child.readAllStandardOutput()).trimmed().toDouble());
    }
    state.counters["peak_KiB"] = peakKib;
    PeakMemory()[faces] = peakKib;
}

void PrintMemoryRatio(std::FILE* out) {
    const auto large = PeakMemory().find(kLargeFaces);
    const auto small = PeakMemory().find(kDemoFaces);
    if (large == PeakMemory().end() || small == PeakMemory().end() || small->second <= 0) return;
    const double ratio = large->second / small->second;
    std::fprintf(out, "  %-36s / %-26s = %7.2f  (goal <= 1.3: %s)\n", "peak memory, 100000 faces",
                 "47 faces", ratio, ratio <= 1.3 ? "met" : "NOT met");
}

// --- Games -------------------------------------------------------------------------------------

// The demo game with its KAODATA.MV grown to `faceCount` faces: the demo's faces first, demo
// faces again on the last page, and zeros (faces of colour 0) between them, left as a hole in
// the file where the file system allows.
bool GrowMainFaceFile(const std::string& gameFolder, int faceCount) {
    const std::string path = gameFolder + "/KAODATA.MV";
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadWrite)) return false;
    const std::vector<std::uint8_t> lastPage =
        marvkao::demo::BuildDemoFaceFile(face_grid::kSlotCount, 7);
    const qint64 lastPageStart = static_cast<qint64>(faceCount - face_grid::kSlotCount) * 1920;
    return file.seek(lastPageStart) &&
           file.write(reinterpret_cast<const char*>(lastPage.data()),
                      static_cast<qint64>(lastPage.size())) == static_cast<qint64>(lastPage.size());
}

bool PrepareGames(const QString& scratch) {
    for (const int faces : {kDemoFaces, kLargeFaces}) {
        const auto session = marvkao::demo::PrepareDemoSession(
            (scratch + QStringLiteral("/%1").arg(faces)).toStdString());
        if (!session) return false;
        if (faces != kDemoFaces && !GrowMainFaceFile(session.value().gameFolder, faces))
            return false;
        ProgramFolders()[faces] = session.value().programFolder;
        GameFolders()[faces] = session.value().gameFolder;
    }
    UseDemoGame();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    InstallKoreanFontFallback();
    if (argc == 2 && std::string_view(argv[1]).starts_with(kPeakMemoryChildFlag)) {
        return RunPeakMemoryChild(std::string(argv[1] + std::strlen(kPeakMemoryChildFlag)));
    }
    if (argc == 2 && std::string_view(argv[1]).starts_with(kStartUpChildFlag)) {
        return RunStartUpChild(std::string(argv[1] + std::strlen(kStartUpChildFlag)));
    }

    const QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fprintf(stderr, "marvkao-bench-gui: cannot create a temporary folder\n");
        return 1;
    }
    // The editor's state (draft journals) stays in the scratch folder.
    qputenv("XDG_STATE_HOME", QFile::encodeName(scratch.filePath(QStringLiteral("state"))));
    if (!PrepareGames(scratch.path())) {
        std::fprintf(stderr, "marvkao-bench-gui: cannot write the games\n");
        return 1;
    }

    benchmark::RegisterBenchmark("PaintPage", PaintPage)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("DrawPreparedImages", DrawPreparedImages)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("StartUpToFirstPaintedPage", StartUpToFirstPaintedPage)
        ->Arg(kDemoFaces)
        ->Arg(kLargeFaces)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("EmptyDialogToFirstPaint", EmptyDialogToFirstPaint)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PageThereAndBack", PageThereAndBack)
        ->Arg(kDemoFaces)
        ->Arg(kLargeFaces)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("StartUpWithDraftsToRecover", StartUpWithDraftsToRecover)
        ->Arg(0)
        ->Arg(100)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime();
    benchmark::RegisterBenchmark("ProcessStartUp", ProcessStartUp)
        ->Arg(0)
        ->Arg(100)
        ->Iterations(5)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PeakMemoryOfTheEditor", PeakMemoryOfTheEditor)
        ->Arg(kDemoFaces)
        ->Arg(kLargeFaces)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    marvkao::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.HasAny()) {
        std::FILE* out = reporter.RatioStream();
        std::fprintf(out, "\nRatios of the CPU times:\n");
        reporter.PrintRatio("PaintPage", "DrawPreparedImages", 2.0);
        reporter.PrintRatio("StartUpToFirstPaintedPage/100000", "StartUpToFirstPaintedPage/47",
                            1.2);
        reporter.PrintRatio("StartUpToFirstPaintedPage/47", "EmptyDialogToFirstPaint");
        reporter.PrintRatio("PageThereAndBack/100000", "PageThereAndBack/47", 1.2);
        reporter.PrintRatio("StartUpWithDraftsToRecover/100", "StartUpWithDraftsToRecover/0");
        std::fprintf(out, "\nRatios of the wall times and peak memory:\n");
        PrintProcessStartUpRatio(out);
        PrintMemoryRatio(out);
    }
    return 0;
}
