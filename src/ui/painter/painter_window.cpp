// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/painter/painter_window.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QToolButton>
#include <QUndoGroup>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "editor/painter/face_clip.h"
#include "editor/painter/face_paint_document.h"
#include "editor/painter/face_paint_ops.h"
#include "editor/painter/face_painter.h"
#include "ui/painter/clipboard_paste.h"
#include "ui/painter/painter_actions.h"
#include "ui/painter/painter_canvas.h"
#include "ui/painter/painter_palette.h"
#include "ui/painter/painter_preview.h"
#include "ui/painter/painter_reference_view.h"
#include "ui/painter/painter_tool_palette.h"

namespace marvkao::painter {

namespace {

// Shift+arrows move a floating selection by this many pixels.
constexpr int kFloatingBigStep = 8;
// How long a passing message stays in the status bar (ms).
constexpr int kMessageTimeout = 5000;
// Between the canvas and the reference face beside it (logical pixels).
constexpr int kReferenceGap = 8;
// How much of the reference face shows through the picture at first (percent).
constexpr int kDefaultReferenceOpacity = 40;

}  // namespace

// The order of the steps matters. The tool palette in BuildLayout needs m_actions, ResizeToDefault
// reads the size hints of the canvas and the filled menu bar, and ConnectActions needs the canvas,
// slider and scroll area. UpdateTitle comes last, as it also renames the canvas. The document is
// held by reference and must outlive the window.
PainterWindow::PainterWindow(paint::FacePaintDocument& document, QWidget* parent)
    : QMainWindow(parent, Qt::Window),
      m_document(document),
      m_painter(std::make_unique<paint::FacePainter>(document)) {
    setObjectName(QStringLiteral("FacePainterWindow"));
    m_actions = new PainterActions(*this);        // owned by the window (Qt parent)
    m_clipboardPaste = new ClipboardPaste(this);  // owned by the window (Qt parent)
    BuildLayout();
    BuildMenus();
    ResizeToDefault();
    ConnectActions();
    connect(&m_document, &paint::FacePaintDocument::modifiedChanged, this,
            &PainterWindow::UpdateTitle);
    connect(&m_document, &paint::FacePaintDocument::faceChanged, this, &PainterWindow::UpdateTitle);
    UpdateTitle();
}

PainterWindow::~PainterWindow() {
    // The canvas goes with the window's children, after this part of the window: nothing it
    // reports on its way out may reach the status bar.
    disconnect(m_canvas, nullptr, this, nullptr);
}

// Nests the window from the outside in: the rows hold the central part above the colour palette,
// and the central part holds the tools, the scroll area and the side column. The canvas and the
// reference face share m_view, so that they scroll together.
void PainterWindow::BuildLayout() {
    auto* central = new QWidget(this);  // children below are owned through their parents
    auto* columns = new QHBoxLayout(central);
    m_toolPalette = new PainterToolPalette(*m_actions);
    columns->addWidget(m_toolPalette);
    m_canvas = new PainterCanvas(m_document, *m_painter);
    // The layout around the canvas follows this fixed size, so the zoomChanged handler has to set
    // it again after each change of zoom.
    m_canvas->setFixedSize(m_canvas->sizeHint());
    m_referenceView = new PainterReferenceView;
    m_referenceView->hide();
    m_view = new QWidget;
    auto* viewRow = new QHBoxLayout(m_view);
    viewRow->setContentsMargins(0, 0, 0, 0);
    viewRow->setSpacing(kReferenceGap);
    viewRow->addWidget(m_canvas);
    viewRow->addWidget(m_referenceView);
    // Keeps m_view exactly as large as its contents, so that a large canvas is scrolled instead of
    // squeezed into the viewport.
    viewRow->setSizeConstraint(QLayout::SetFixedSize);
    m_scrollArea = new QScrollArea;
    m_scrollArea->setWidget(m_view);
    m_scrollArea->setAlignment(Qt::AlignCenter);
    m_scrollArea->setMinimumSize(160, 160);
    m_scrollArea->setFocusPolicy(Qt::NoFocus);  // keys go to the window's commands
    columns->addWidget(m_scrollArea, 1);

    m_side = new QVBoxLayout;
    m_preview1x = new PainterPreview(m_document, 1);
    m_preview2x = new PainterPreview(m_document, 2);
    m_side->addWidget(m_preview1x);
    m_side->addWidget(m_preview2x);
    m_referenceOpacity = new QSlider(Qt::Horizontal);
    m_referenceOpacity->setRange(0, 100);
    m_referenceOpacity->setValue(kDefaultReferenceOpacity);
    m_referenceOpacity->setAccessibleName(tr("참고 얼굴 불투명도"));
    m_referenceOpacity->setToolTip(tr("참고 얼굴 불투명도"));
    // UpdateReference enables the slider only while a reference face lies under the picture.
    m_referenceOpacity->setEnabled(false);
    m_side->addWidget(m_referenceOpacity);
    m_side->addStretch(1);
    columns->addLayout(m_side);

    auto* rows = new QWidget(this);
    auto* rowLayout = new QVBoxLayout(rows);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addWidget(central, 1);
    m_palette = new PainterPalette(*m_painter);
    rowLayout->addWidget(m_palette);
    setCentralWidget(rows);

    m_statusLabel = new QLabel;
    m_zoomLabel = new QLabel;
    // An ordinary widget of the status bar is covered while a passing message shows; the permanent
    // ones for brush and zoom stay visible beside it.
    statusBar()->addWidget(m_statusLabel, 1);
    m_brushLabel = new QLabel;
    statusBar()->addPermanentWidget(m_brushLabel);
    statusBar()->addPermanentWidget(m_zoomLabel);
    // Set by hand once, since zoomChanged is not connected yet and reports only later changes.
    m_zoomLabel->setText(tr("%1배").arg(m_canvas->Zoom()));
    UpdateCanvasName(std::nullopt);
}

void PainterWindow::BuildMenus() {
    // Walks the enum from 0 up to Count, so the menus appear in the order of their values, and a
    // new menu has to stand before Count.
    for (int index = 0; index < static_cast<int>(PainterMenu::Count); ++index) {
        const auto menu = static_cast<PainterMenu>(index);
        QMenu* shown = menuBar()->addMenu(PainterActions::MenuTitle(menu));
        for (QAction* action : m_actions->MenuActions(menu)) {
            // A null entry in the list marks the place of a separator.
            if (action) {
                shown->addAction(action);
            } else {
                shown->addSeparator();
            }
        }
    }
}

// Adds fixed allowances to the size hints of the parts. The reference face is not reckoned in, as
// it is hidden at first.
void PainterWindow::ResizeToDefault() {
    const QSize canvasSize = m_canvas->sizeHint();
    const int width = m_toolPalette->sizeHint().width() + canvasSize.width() +
                      m_preview2x->sizeHint().width() + 64;
    resize(width, canvasSize.height() + menuBar()->sizeHint().height() + 160);
}

// The side column already ends in a stretch, so the button lands at its bottom. The button follows
// the action's text and enabled state but does not own it, and each call adds another button.
void PainterWindow::AddWriteAction(QAction* writeAction) {
    auto* button = new QToolButton;  // owned by the window through the layout
    button->setObjectName(QStringLiteral("PainterWriteButton"));
    button->setDefaultAction(writeAction);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_side->addWidget(button);
}

// The lasting text about the pixel under the mouse; passing messages are read with StatusMessage.
QString PainterWindow::StatusText() const { return m_statusLabel->text(); }

bool PainterWindow::PasteBusy() const { return m_clipboardPaste->Busy(); }

QString PainterWindow::StatusMessage() const { return statusBar()->currentMessage(); }

// Commands go from the actions to the painter, and the painter's signals go back to the actions
// and labels, so a change made elsewhere shows in the menus too.
void PainterWindow::ConnectActions() {
    connect(m_actions->Tools(), &QActionGroup::triggered, this,
            [this](QAction* action) { m_painter->SetTool(m_actions->ToolOf(action)); });
    connect(m_painter.get(), &paint::FacePainter::toolChanged, this, [this](paint::PaintTool tool) {
        // setChecked does not emit the group's triggered signal, so this cannot call SetTool again
        // in a circle.
        if (QAction* action = m_actions->ActionOf(tool)) action->setChecked(true);
    });
    for (std::size_t index = 0; index < std::size_t{8}; ++index) {
        // The index is captured by copy because the lambda outlives the loop. These actions set
        // only the primary colour.
        connect(m_actions->ColourAction(index), &QAction::triggered, this, [this, index] {
            m_painter->SetColour(paint::ColourSlot::Primary, static_cast<std::uint8_t>(index));
        });
    }
    connect(m_actions->Action(PainterCommand::Mirror), &QAction::toggled, m_painter.get(),
            &paint::FacePainter::SetMirror);
    connect(m_actions->Action(PainterCommand::MirrorVertically), &QAction::toggled, m_painter.get(),
            &paint::FacePainter::SetMirrorVertically);
    connect(m_actions->Action(PainterCommand::PixelPerfect), &QAction::toggled, m_painter.get(),
            &paint::FacePainter::SetPixelPerfect);
    connect(m_actions->Action(PainterCommand::BrushSmaller), &QAction::triggered, this,
            [this] { m_painter->SetBrushSize(m_painter->BrushSize() - 1); });
    connect(m_actions->Action(PainterCommand::BrushLarger), &QAction::triggered, this,
            [this] { m_painter->SetBrushSize(m_painter->BrushSize() + 1); });
    connect(m_painter.get(), &paint::FacePainter::brushSizeChanged, this,
            &PainterWindow::ShowBrushSize);
    // Shows the starting size, as the signal reports only later changes.
    ShowBrushSize(m_painter->BrushSize());
    connect(m_actions->Action(PainterCommand::Close), &QAction::triggered, this, &QWidget::close);
    connect(m_actions->Action(PainterCommand::DiscardDraft), &QAction::triggered, this, [this] {
        // The unfinished stroke and the floating piece go first, so that neither is left over to
        // land in the picture once the draft is gone.
        m_painter->CancelStroke();
        m_painter->Drop();
        m_document.DiscardDraft(QStringLiteral("discard draft"));
    });
    ConnectEditActions();
    ConnectViewActions();
    ConnectReferenceActions();
}

// The window does not pick a face itself: it emits referenceFaceRequested, and the face comes in
// through ShowReferenceFace. Until then both ways of showing it stay disabled.
void PainterWindow::ConnectReferenceActions() {
    connect(m_actions->Action(PainterCommand::ReferenceFace), &QAction::triggered, this,
            &PainterWindow::referenceFaceRequested);
    QAction* beside = m_actions->Action(PainterCommand::ReferenceBeside);
    QAction* under = m_actions->Action(PainterCommand::ReferenceUnder);
    // One way at a time, or neither (hidden).
    connect(beside, &QAction::toggled, this, [this, under](bool on) {
        // Unchecking the other action runs its handler with false, which only calls
        // UpdateReference and touches nothing back, so the two cannot chase each other. Both may
        // be off, but never both on once the handlers have run.
        if (on) under->setChecked(false);
        UpdateReference();
    });
    connect(under, &QAction::toggled, this, [this, beside](bool on) {
        if (on) beside->setChecked(false);
        UpdateReference();
    });
    beside->setEnabled(false);
    under->setEnabled(false);
    connect(m_referenceOpacity, &QSlider::valueChanged, this, &PainterWindow::UpdateReference);
}

void PainterWindow::ShowReferenceFace(const IndexedFaceImage& face, const QString& name) {
    // The flag and the face must be set before an action is checked below, because the toggled
    // handler runs UpdateReference at once and reads both.
    m_hasReference = true;
    m_referenceView->SetFace(face);
    m_referenceView->setAccessibleName(tr("참고 얼굴: %1").arg(name));
    m_referenceView->setToolTip(name);
    QAction* beside = m_actions->Action(PainterCommand::ReferenceBeside);
    beside->setEnabled(true);
    m_actions->Action(PainterCommand::ReferenceUnder)->setEnabled(true);
    // A new face shows beside the canvas unless the user has chosen to see it underneath. With
    // both ways switched off, it turns the first one on again.
    if (!m_actions->Action(PainterCommand::ReferenceUnder)->isChecked()) beside->setChecked(true);
    // Needed even when no action changes: setChecked emits nothing for an action already checked,
    // and the underlay still holds the former face.
    UpdateReference();
}

// Works out everything about the reference from m_hasReference, the two actions and the slider, so
// any handler may call it at any time and in any order.
void PainterWindow::UpdateReference() {
    const bool beside =
        m_hasReference && m_actions->Action(PainterCommand::ReferenceBeside)->isChecked();
    const bool under =
        m_hasReference && m_actions->Action(PainterCommand::ReferenceUnder)->isChecked();
    m_referenceView->setVisible(beside);
    m_referenceOpacity->setEnabled(under);
    // The face is taken from the reference view even while that view is hidden, so it is kept in
    // one place. The slider's percent becomes a fraction, 40 giving 0.4, and nullopt takes the
    // underlay away.
    m_canvas->ShowUnderlay(under ? std::optional(m_referenceView->Face()) : std::nullopt,
                           m_referenceOpacity->value() / 100.0);
    // Showing or hiding the view beside the canvas changes the width of the row.
    m_view->adjustSize();
}

void PainterWindow::ConnectEditActions() {
    paint::FacePainter* painter = m_painter.get();
    connect(m_actions->Action(PainterCommand::FlipHorizontal), &QAction::triggered, painter,
            &paint::FacePainter::FlipHorizontal);
    connect(m_actions->Action(PainterCommand::FlipVertical), &QAction::triggered, painter,
            &paint::FacePainter::FlipVertical);
    connect(m_actions->Action(PainterCommand::SwapColours), &QAction::triggered, painter,
            &paint::FacePainter::SwapColours);
    // Shift+arrows shift the face, or move a floating selection by 8.
    const auto shiftOrMove = [this, painter](PainterCommand command, QPoint step) {
        // What the key does is decided at each press, not when connecting. For the step (-1, 0) a
        // floating piece moves by (-8, 0), while without one the face shifts by a single pixel.
        connect(m_actions->Action(command), &QAction::triggered, painter, [painter, step] {
            if (painter->IsFloating()) {
                painter->MoveFloating(step * kFloatingBigStep);
            } else {
                painter->Shift(step.x(), step.y());
            }
        });
    };
    shiftOrMove(PainterCommand::ShiftLeft, QPoint(-1, 0));
    shiftOrMove(PainterCommand::ShiftRight, QPoint(1, 0));
    shiftOrMove(PainterCommand::ShiftUp, QPoint(0, -1));
    shiftOrMove(PainterCommand::ShiftDown, QPoint(0, 1));
    ConnectFloatingActions();
    connect(m_actions->Action(PainterCommand::Copy), &QAction::triggered, this,
            [this] { CopyToClipboard(false); });
    connect(m_actions->Action(PainterCommand::Cut), &QAction::triggered, this,
            [this] { CopyToClipboard(true); });
    connect(m_actions->Action(PainterCommand::Paste), &QAction::triggered, this,
            &PainterWindow::PasteFromClipboard);
    connect(m_actions->Action(PainterCommand::SelectAll), &QAction::triggered, painter,
            [painter] { painter->SetSelection(paint::FaceArea()); });
    connect(m_actions->Action(PainterCommand::Deselect), &QAction::triggered, painter,
            [painter] { painter->SetSelection(std::nullopt); });

    QUndoGroup& history = m_document.History();
    connect(m_actions->Action(PainterCommand::Undo), &QAction::triggered, this, [this, &history] {
        // A stroke under way is given up before the history changes the picture beneath it.
        m_painter->CancelStroke();
        if (m_painter->IsFloating()) {
            m_painter->Drop();  // the lift or paste was not recorded yet: undoing it is dropping it
            return;
        }
        history.undo();
    });
    connect(m_actions->Action(PainterCommand::Redo), &QAction::triggered, this, [this, &history] {
        m_painter->CancelStroke();
        // Unlike undo, which drops a floating piece and stops there, redo puts it down first and
        // then goes on to the history.
        m_painter->Place();
        history.redo();
    });
    // The starting states are set by hand, because the signals connected below report only
    // changes.
    m_actions->Action(PainterCommand::Undo)->setEnabled(history.canUndo());
    m_actions->Action(PainterCommand::Redo)->setEnabled(history.canRedo());
    connect(&history, &QUndoGroup::canUndoChanged, m_actions->Action(PainterCommand::Undo),
            &QAction::setEnabled);
    connect(&history, &QUndoGroup::canRedoChanged, m_actions->Action(PainterCommand::Redo),
            &QAction::setEnabled);
}

void PainterWindow::ConnectFloatingActions() {
    paint::FacePainter* painter = m_painter.get();
    const std::pair<PainterCommand, QPoint> moves[] = {
        {PainterCommand::MoveFloatingLeft, QPoint(-1, 0)},
        {PainterCommand::MoveFloatingRight, QPoint(1, 0)},
        {PainterCommand::MoveFloatingUp, QPoint(0, -1)},
        {PainterCommand::MoveFloatingDown, QPoint(0, 1)},
    };
    // Collects the actions that make sense only with a floating piece. TransparentPaste is left
    // out, so it can be switched before anything is pasted.
    std::vector<QAction*> whileFloating = {m_actions->Action(PainterCommand::PlaceFloating),
                                           m_actions->Action(PainterCommand::DropFloating)};
    for (const auto& [command, step] : moves) {
        // The copy step = step is there because a structured binding cannot be captured by its
        // plain name before C++20.
        connect(m_actions->Action(command), &QAction::triggered, painter,
                [painter, step = step] { painter->MoveFloating(step); });
        whileFloating.push_back(m_actions->Action(command));
    }
    connect(m_actions->Action(PainterCommand::PlaceFloating), &QAction::triggered, painter,
            &paint::FacePainter::Place);
    connect(m_actions->Action(PainterCommand::DropFloating), &QAction::triggered, painter,
            &paint::FacePainter::Drop);
    connect(m_actions->Action(PainterCommand::TransparentPaste), &QAction::toggled, painter,
            &paint::FacePainter::SetTransparentPaste);
    // Only while something floats, so that the keys are free otherwise.
    for (QAction* action : whileFloating) {
        // Nothing floats yet in the newly made painter, so the actions start disabled and then
        // follow floatingChanged.
        action->setEnabled(false);
        connect(painter, &paint::FacePainter::floatingChanged, action, &QAction::setEnabled);
    }
}

void PainterWindow::ConnectViewActions() {
    QAction* fit = m_actions->Action(PainterCommand::ZoomToFit);
    connect(m_actions->Action(PainterCommand::ZoomIn), &QAction::triggered, m_canvas,
            [this] { ZoomAbout(m_canvas->Zoom() + 1, ZoomCentre()); });
    connect(m_actions->Action(PainterCommand::ZoomOut), &QAction::triggered, m_canvas,
            [this] { ZoomAbout(m_canvas->Zoom() - 1, ZoomCentre()); });
    // Only switching on changes the zoom; switching off leaves the canvas as it is and just stops
    // it from following the window size.
    connect(fit, &QAction::toggled, this, [this](bool on) {
        if (on) FitToWindow();
    });
    connect(m_canvas, &PainterCanvas::zoomRequested, this, &PainterWindow::ZoomAbout);
    connect(m_canvas, &PainterCanvas::panRequested, this, &PainterWindow::Pan);
    connect(m_canvas, &PainterCanvas::zoomChanged, this, [this](int zoom) {
        // Runs for each reported change of zoom, whatever caused it. The canvas and the reference
        // view get their new sizes first, and only then is m_view fitted around them, which gives
        // the scroll bars their new range.
        m_canvas->setFixedSize(m_canvas->sizeHint());
        m_referenceView->SetZoom(zoom);
        m_view->adjustSize();
        m_zoomLabel->setText(tr("%1배").arg(zoom));
    });
    connect(m_actions->Action(PainterCommand::Grid), &QAction::toggled, m_canvas,
            &PainterCanvas::ShowGrid);
    connect(m_actions->Action(PainterCommand::Compare), &QAction::toggled, m_canvas,
            &PainterCanvas::CompareWithReference);
    connect(m_actions->Action(PainterCommand::Differences), &QAction::toggled, m_canvas,
            &PainterCanvas::MarkDifferences);
    connect(m_canvas, &PainterCanvas::hovered, this, &PainterWindow::ShowHover);
    // The viewport's own resize events tell when the fit must be worked out again; see
    // eventFilter.
    m_scrollArea->viewport()->installEventFilter(this);
}

// Picks the point that stays still when zooming by command, in canvas coordinates: the cursor if
// it is over the canvas, otherwise the middle of the viewport. For a viewport of 600 by 400 that
// is the canvas position under (300, 200).
QPointF PainterWindow::ZoomCentre() const {
    if (m_canvas->underMouse()) return m_canvas->mapFromGlobal(QCursor::pos().toPointF());
    const QWidget* viewport = m_scrollArea->viewport();
    return m_canvas->mapFrom(viewport, QPointF(viewport->width() / 2.0, viewport->height() / 2.0));
}

void PainterWindow::ZoomAbout(int zoom, QPointF canvasPosition) {
    // A zoom chosen by hand ends the fit, or the next resize of the viewport would undo it.
    m_actions->Action(PainterCommand::ZoomToFit)->setChecked(false);
    // Must be taken before SetZoom, which changes the canvas size and so where the position lies
    // in the viewport.
    const QPointF inViewport = m_canvas->mapTo(m_scrollArea->viewport(), canvasPosition);
    const qreal oldZoom = m_canvas->Zoom();
    m_canvas->SetZoom(zoom);
    // The same face position under `inViewport` at the new zoom.
    const QPointF after = canvasPosition * (m_canvas->Zoom() / oldZoom);
    // With zoom going from 8 to 9, a position at x 400 seen at viewport x 100 moves to 450, and
    // scrolling to 350 brings it back to 100. The ratio uses the zoom the canvas really took, not
    // the one asked for. The scroll bars limit the value to their range, so near an edge the point
    // may still move.
    m_scrollArea->horizontalScrollBar()->setValue(qRound(after.x() - inViewport.x()));
    m_scrollArea->verticalScrollBar()->setValue(qRound(after.y() - inViewport.y()));
    // The canvas has moved under a mouse that stood still, so the pixel below it may be another
    // one.
    m_canvas->RefreshHover();
}

void PainterWindow::Pan(QPoint delta) {
    QScrollBar* across = m_scrollArea->horizontalScrollBar();
    QScrollBar* down = m_scrollArea->verticalScrollBar();
    // A positive delta scrolls right or down. setValue keeps to the range of the bar, so panning
    // stops at the edges.
    across->setValue(across->value() + delta.x());
    down->setValue(down->value() + delta.y());
    m_canvas->RefreshHover();
}

void PainterWindow::FitToWindow() {
    // maximumViewportSize is the room there would be without scroll bars. Measuring with it keeps
    // the fit from changing as the bars come and go. The ZoomToFit action stays checked, unlike in
    // ZoomAbout.
    m_canvas->SetZoom(m_canvas->ZoomToFit(m_scrollArea->maximumViewportSize()));
    m_canvas->RefreshHover();
}

bool PainterWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only watches: the event is always handed on, so the scroll area still handles its resize.
    if (watched == m_scrollArea->viewport() && event->type() == QEvent::Resize &&
        m_actions->Action(PainterCommand::ZoomToFit)->isChecked()) {
        FitToWindow();
    }
    return QMainWindow::eventFilter(watched, event);
}

void PainterWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space) {
        // A held key can send repeated presses and releases. Without this test here and in
        // keyReleaseEvent, panning would flicker on and off; the repeats are still consumed.
        if (!event->isAutoRepeat()) m_canvas->SetPanKeyHeld(true);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void PainterWindow::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space) {
        if (!event->isAutoRepeat()) m_canvas->SetPanKeyHeld(false);
        return;
    }
    QMainWindow::keyReleaseEvent(event);
}

void PainterWindow::ShowBrushSize(int size) { m_brushLabel->setText(tr("붓 %1").arg(size)); }

void PainterWindow::SetFaceName(const QString& name) {
    if (name == m_faceName) return;
    m_faceName = name;
    UpdateTitle();
}

void PainterWindow::UpdateTitle() {
    const DraftKey& key = m_document.Key();
    QString title = tr("얼굴 그리기");
    // An id of 0 or less counts as no face and leaves the plain title. For a file face.dat, no
    // name and id 12, the title is "얼굴 그리기 - face.dat 얼굴 12".
    if (key.id > 0) {
        // The face file, the face's name (when it has one) and its id.
        QStringList face{
            QFileInfo(QFile::decodeName(QByteArray::fromStdString(key.facePath))).fileName()};
        if (!m_faceName.isEmpty()) face.append(m_faceName);
        face.append(tr("얼굴 %1").arg(key.id));
        title = tr("얼굴 그리기 - %1").arg(face.join(QLatin1Char(' ')));
    }
    // Qt shows its modified mark where [*] stands, so the title must carry the placeholder before
    // setWindowModified is called.
    setWindowTitle(title + QStringLiteral("[*]"));
    setWindowModified(m_document.IsModified());
    m_actions->Action(PainterCommand::DiscardDraft)->setEnabled(m_document.IsModified());
    UpdateCanvasName(std::nullopt);
}

// Builds the name a screen reader meets. Id 12 with the point (3, 4) gives "얼굴 12 그림판, 위치 (3, 4)";
// without a point the position is left out.
void PainterWindow::UpdateCanvasName(std::optional<QPoint> facePoint) {
    const int id = m_document.Key().id;
    QString name = id > 0 ? tr("얼굴 %1 그림판").arg(id) : tr("그림판");
    if (facePoint) name += tr(", 위치 (%1, %2)").arg(facePoint->x()).arg(facePoint->y());
    m_canvas->setAccessibleName(name);
}

void PainterWindow::ShowHover(std::optional<QPoint> facePoint) {
    UpdateCanvasName(facePoint);
    // No point means that the mouse is on no face pixel, so the label is emptied instead of
    // keeping the last position.
    if (!facePoint) {
        m_statusLabel->clear();
        return;
    }
    const int colour = paint::PixelAt(m_document.Picture(), *facePoint);
    m_statusLabel->setText(
        tr("색 %1  위치 (%2, %3)").arg(colour).arg(facePoint->x()).arg(facePoint->y()));
}

void PainterWindow::CopyToClipboard(bool cut) {
    // Cut hands back the clip just as Copy does, so both reach the clipboard the same way, as an
    // image.
    const paint::FaceClip clip = cut ? m_painter->Cut() : m_painter->Copy();
    QGuiApplication::clipboard()->setImage(paint::ClipToImage(clip));
}

void PainterWindow::PasteFromClipboard() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data) return;
    paint::ClipboardPicture picture = ClipboardPaste::PictureOf(*data);
    if (picture.IsEmpty()) return;
    // Shown before Start, so that the callback can clear it however soon the result comes. It has
    // no timeout, as the reading may take longer than a passing message lasts.
    statusBar()->showMessage(tr("붙여넣을 그림을 읽는 중..."));
    const bool started =
        m_clipboardPaste->Start(std::move(picture), [this](const ClipboardPaste::Result& result) {
            statusBar()->clearMessage();
            if (const auto* clip = std::get_if<paint::FaceClip>(&result)) {
                // The centre is worked out when the picture is ready, not when the paste was asked
                // for, so the piece lands in view even if the user has scrolled meanwhile.
                m_painter->Paste(*clip, ViewCentre());
                return;
            }
            ShowRefusal(std::get<paint::PictureRefusal>(result));
        });
    // Start did not take this picture because an earlier one is still being read, so the waiting
    // message gives way to one that passes.
    if (!started) statusBar()->showMessage(tr("앞의 그림을 아직 읽는 중입니다."), kMessageTimeout);
}

void PainterWindow::ShowRefusal(const paint::PictureRefusal& refusal) {
    const QSize size = refusal.size;
    // The size is used only for a picture that is too large; any other refusal shows its reason.
    // Neither message has a timeout, so it stays until another replaces or clears it.
    if (refusal.kind == paint::PictureRefusal::Kind::TooLarge) {
        statusBar()->showMessage(tr("붙여넣을 그림이 너무 큽니다: %1 × %2 픽셀 (%3 메가픽셀까지 "
                                    "붙여넣을 수 있습니다).")
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(paint::kMaxPastePixels / 1'000'000));
    } else {
        statusBar()->showMessage(tr("붙여넣을 그림을 읽을 수 없습니다: %1").arg(refusal.reason));
    }
}

QPoint PainterWindow::ViewCentre() const {
    const QWidget* viewport = m_scrollArea->viewport();
    const QPointF middle(viewport->width() / 2.0, viewport->height() / 2.0);
    const QPoint face = m_canvas->FacePointAt(m_canvas->mapFrom(viewport, middle));
    // The middle of the viewport can lie beside the face, for instance over the reference view.
    // Such a point is drawn in to the nearest edge: x of -3 becomes 0, and kFaceWidth becomes
    // kFaceWidth - 1.
    return QPoint(std::clamp(face.x(), 0, kFaceWidth - 1),
                  std::clamp(face.y(), 0, kFaceHeight - 1));
}

void PainterWindow::closeEvent(QCloseEvent* event) {
    // A stroke under way is kept in the draft, as letting go of the button would.
    m_painter->FinishStroke();
    QMainWindow::closeEvent(event);
    // Emitted last, when the stroke is already finished, so that a listener finds it in the
    // document.
    emit closed();
}

}  // namespace marvkao::painter
