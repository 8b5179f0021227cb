// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/painter/painter_window.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>
#include <QUndoGroup>
#include <QVBoxLayout>

#include "editor/painter/face_clip.h"
#include "editor/painter/face_paint_document.h"
#include "editor/painter/face_paint_ops.h"
#include "editor/painter/face_painter.h"
#include "ui/painter/painter_actions.h"
#include "ui/painter/painter_canvas.h"
#include "ui/painter/painter_palette.h"
#include "ui/painter/painter_preview.h"

namespace marvkao::painter {

PainterWindow::PainterWindow(paint::FacePaintDocument& document, QWidget* parent)
    : QMainWindow(parent, Qt::Window),
      m_document(document),
      m_painter(std::make_unique<paint::FacePainter>(document)) {
    setObjectName(QStringLiteral("FacePainterWindow"));
    m_actions = new PainterActions(*this);  // owned by the window (Qt parent)
    BuildLayout();
    BuildToolBar();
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

void PainterWindow::BuildLayout() {
    auto* central = new QWidget(this);  // children below are owned through their parents
    auto* columns = new QHBoxLayout(central);
    m_canvas = new PainterCanvas(m_document, *m_painter);
    m_canvas->setFixedSize(m_canvas->sizeHint());
    m_scrollArea = new QScrollArea;
    m_scrollArea->setWidget(m_canvas);
    m_scrollArea->setAlignment(Qt::AlignCenter);
    m_scrollArea->setMinimumSize(160, 160);
    columns->addWidget(m_scrollArea, 1);

    auto* side = new QVBoxLayout;
    m_preview1x = new PainterPreview(m_document, 1);
    m_preview2x = new PainterPreview(m_document, 2);
    side->addWidget(m_preview1x);
    side->addWidget(m_preview2x);
    side->addStretch(1);
    columns->addLayout(side);

    auto* rows = new QWidget(this);
    auto* rowLayout = new QVBoxLayout(rows);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addWidget(central, 1);
    m_palette = new PainterPalette(*m_painter);
    rowLayout->addWidget(m_palette);
    setCentralWidget(rows);

    m_statusLabel = new QLabel;
    m_zoomLabel = new QLabel;
    statusBar()->addWidget(m_statusLabel, 1);
    statusBar()->addPermanentWidget(m_zoomLabel);
    m_zoomLabel->setText(tr("%1배").arg(m_canvas->Zoom()));

    const QSize canvasSize = m_canvas->sizeHint();
    resize(canvasSize.width() + m_preview2x->sizeHint().width() + 64, canvasSize.height() + 160);
}

void PainterWindow::BuildToolBar() {
    m_toolBar = addToolBar(tr("도구"));
    m_toolBar->setObjectName(QStringLiteral("PainterToolBar"));
    m_toolBar->addActions(m_actions->tools->actions());
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_actions->mirror);
    m_toolBar->addAction(m_actions->flipHorizontal);
    m_toolBar->addAction(m_actions->flipVertical);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_actions->undo);
    m_toolBar->addAction(m_actions->redo);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_actions->grid);
    m_toolBar->addAction(m_actions->compare);
    m_toolBar->addAction(m_actions->differences);
    m_toolBar->addAction(m_actions->zoomToFit);
}

void PainterWindow::AddWriteAction(QAction* writeAction) {
    m_toolBar->addSeparator();
    m_toolBar->addAction(writeAction);
}

QString PainterWindow::StatusText() const { return m_statusLabel->text(); }

void PainterWindow::ConnectActions() {
    connect(m_actions->tools, &QActionGroup::triggered, this,
            [this](QAction* action) { m_painter->SetTool(m_actions->ToolOf(action)); });
    connect(m_painter.get(), &paint::FacePainter::toolChanged, this, [this](paint::PaintTool tool) {
        if (QAction* action = m_actions->ActionOf(tool)) action->setChecked(true);
    });
    for (std::size_t index = 0; index < m_actions->colours.size(); ++index) {
        connect(m_actions->colours[index], &QAction::triggered, this, [this, index] {
            m_painter->SetColour(paint::ColourSlot::Primary, static_cast<std::uint8_t>(index));
        });
    }
    connect(m_actions->mirror, &QAction::toggled, m_painter.get(), &paint::FacePainter::SetMirror);
    connect(m_actions->close, &QAction::triggered, this, &QWidget::close);
    ConnectEditActions();
    ConnectViewActions();
}

void PainterWindow::ConnectEditActions() {
    paint::FacePainter* painter = m_painter.get();
    connect(m_actions->flipHorizontal, &QAction::triggered, painter,
            &paint::FacePainter::FlipHorizontal);
    connect(m_actions->flipVertical, &QAction::triggered, painter,
            &paint::FacePainter::FlipVertical);
    connect(m_actions->shiftLeft, &QAction::triggered, painter,
            [painter] { painter->Shift(-1, 0); });
    connect(m_actions->shiftRight, &QAction::triggered, painter,
            [painter] { painter->Shift(1, 0); });
    connect(m_actions->shiftUp, &QAction::triggered, painter, [painter] { painter->Shift(0, -1); });
    connect(m_actions->shiftDown, &QAction::triggered, painter,
            [painter] { painter->Shift(0, 1); });
    connect(m_actions->copy, &QAction::triggered, this, [this] { CopyToClipboard(false); });
    connect(m_actions->cut, &QAction::triggered, this, [this] { CopyToClipboard(true); });
    connect(m_actions->paste, &QAction::triggered, this, &PainterWindow::PasteFromClipboard);
    connect(m_actions->selectAll, &QAction::triggered, painter,
            [painter] { painter->SetSelection(paint::FaceArea()); });
    connect(m_actions->deselect, &QAction::triggered, painter,
            [painter] { painter->SetSelection(std::nullopt); });

    QUndoGroup& history = m_document.History();
    connect(m_actions->undo, &QAction::triggered, this, [this, &history] {
        m_painter->CancelStroke();
        history.undo();
    });
    connect(m_actions->redo, &QAction::triggered, this, [this, &history] {
        m_painter->CancelStroke();
        history.redo();
    });
    m_actions->undo->setEnabled(history.canUndo());
    m_actions->redo->setEnabled(history.canRedo());
    connect(&history, &QUndoGroup::canUndoChanged, m_actions->undo, &QAction::setEnabled);
    connect(&history, &QUndoGroup::canRedoChanged, m_actions->redo, &QAction::setEnabled);
}

void PainterWindow::ConnectViewActions() {
    connect(m_actions->zoomIn, &QAction::triggered, m_canvas,
            [this] { m_canvas->SetZoom(m_canvas->Zoom() + 1); });
    connect(m_actions->zoomOut, &QAction::triggered, m_canvas,
            [this] { m_canvas->SetZoom(m_canvas->Zoom() - 1); });
    connect(m_actions->zoomToFit, &QAction::triggered, m_canvas, [this] {
        m_canvas->SetZoom(m_canvas->ZoomToFit(m_scrollArea->maximumViewportSize()));
    });
    connect(m_canvas, &PainterCanvas::zoomChanged, this, [this](int zoom) {
        m_canvas->setFixedSize(m_canvas->sizeHint());
        m_zoomLabel->setText(tr("%1배").arg(zoom));
    });
    connect(m_actions->grid, &QAction::toggled, m_canvas, &PainterCanvas::ShowGrid);
    connect(m_actions->compare, &QAction::toggled, m_canvas, &PainterCanvas::CompareWithReference);
    connect(m_actions->differences, &QAction::toggled, m_canvas, &PainterCanvas::MarkDifferences);
    connect(m_canvas, &PainterCanvas::hovered, this, &PainterWindow::ShowHover);
}

void PainterWindow::UpdateTitle() {
    const int id = m_document.Key().id;
    const QString title = id > 0 ? tr("얼굴 그리기 - 얼굴 %1").arg(id) : tr("얼굴 그리기");
    setWindowTitle(title + QStringLiteral("[*]"));
    setWindowModified(m_document.IsModified());
}

void PainterWindow::ShowHover(std::optional<QPoint> facePoint) {
    if (!facePoint) {
        m_statusLabel->clear();
        return;
    }
    const int colour = paint::PixelAt(m_document.Picture(), *facePoint);
    m_statusLabel->setText(
        tr("색 %1  위치 (%2, %3)").arg(colour).arg(facePoint->x()).arg(facePoint->y()));
}

void PainterWindow::CopyToClipboard(bool cut) {
    const paint::FaceClip clip = cut ? m_painter->Cut() : m_painter->Copy();
    QGuiApplication::clipboard()->setImage(paint::ClipToImage(clip));
}

void PainterWindow::PasteFromClipboard() {
    m_painter->Paste(paint::ClipFromImage(QGuiApplication::clipboard()->image()));
}

void PainterWindow::closeEvent(QCloseEvent* event) {
    m_painter->CancelStroke();
    QMainWindow::closeEvent(event);
    emit closed();
}

}  // namespace marvkao::painter
