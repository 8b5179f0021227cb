// SPDX-License-Identifier: GPL-3.0-or-later
// Painting of the face grid, the selection frame and the preview from the session's state, and
// selection by mouse (a double click also opens the painter).

#include <QMouseEvent>
#include <QPainter>

#include "imageio/face_qimage.h"
#include "ui/crisp_face.h"
#include "ui/editor_actions.h"
#include "ui/face_editor_dlg.h"
#include "ui/face_grid_geometry.h"

namespace {

const QColor kTileColour(255, 255, 255);
const QColor kNameColour(0, 0, 0);
const QColor kSelectionColour(255, 10, 10);
constexpr int kSelectionPenWidth = 2;
constexpr int kIconSize = 32;

// The 2-pixel pen runs along the path, 1 pixel outside the face: it covers exactly the two
// pixel rows and columns of the tile's white margin, so a repainted tile removes the frame.
QPen SelectionPen() {
    QPen pen(kSelectionColour);
    pen.setWidth(kSelectionPenWidth);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

}  // namespace

void CFaceEditorDlg::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (isMinimized()) {
        PaintMinimizedIcon(painter);
        return;
    }
    PaintFaceGrid(painter);
    PaintFoundOutlines(painter);
    PaintChangedMarks(painter);
    PaintDraftMarks(painter);
    PaintSelection(painter);
    PaintPreview(painter);
}

void CFaceEditorDlg::PaintMinimizedIcon(QPainter& painter) {
    const int x = (width() - kIconSize + 1) / 2;
    const int y = (height() - kIconSize + 1) / 2;
    painter.drawPixmap(x, y, m_hIcon.pixmap(kIconSize, kIconSize));
}

void CFaceEditorDlg::PaintFaceGrid(QPainter& painter) {
    const int faces = m_session.FacesOnPage();
    for (int slot = 0; slot < faces; ++slot) {
        if (const marvkao::IndexedFaceImage* face = m_session.FaceInSlot(slot)) {
            PaintTile(painter, slot, *face);
        }
    }
}

void CFaceEditorDlg::PaintTile(QPainter& painter, int slot, const marvkao::IndexedFaceImage& face) {
    painter.fillRect(face_grid::TileRect(slot, m_gridRatio), kTileColour);
    DrawCrispFace(painter, face_grid::CellRect(slot, m_gridRatio), marvkao::FaceToQImage(face));
    const QString name = DisplayName(slot);
    if (name.isEmpty()) return;
    const QRect nameRect = face_grid::NameRect(slot, m_gridRatio);
    painter.save();
    painter.setClipRect(nameRect);
    painter.setFont(m_nameFont);
    painter.setPen(kNameColour);
    painter.drawText(nameRect, Qt::AlignCenter | Qt::TextSingleLine, name);
    painter.restore();
}

void CFaceEditorDlg::PaintSelection(QPainter& painter) {
    if (!m_session.HasSelectedFace()) return;
    const auto path = face_grid::SelectionFramePath(m_session.SelectedSlot(), m_gridRatio);
    painter.save();
    painter.setPen(SelectionPen());
    painter.drawPolyline(path.data(), static_cast<int>(path.size()));
    painter.restore();
}

void CFaceEditorDlg::PaintPreview(QPainter& painter) {
    if (m_session.SelectedSlot() < 0) return;
    DrawCrispFace(painter, face_grid::PreviewRect(m_gridRatio),
                  marvkao::FaceToQImage(m_session.WorkingPicture()));
}

void CFaceEditorDlg::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // A click on a face selects it; anywhere else it does nothing.
        if (const std::optional<int> slot =
                face_grid::SlotAt(event->position().toPoint(), m_gridRatio)) {
            m_session.Select(*slot);
        }
        return;
    }
    QDialog::mousePressEvent(event);
}

void CFaceEditorDlg::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QDialog::mouseDoubleClickEvent(event);
        return;
    }
    // A double click on a face draws on it (selected first, as a click does); one on the
    // preview draws on the working picture.
    const QPoint point = event->position().toPoint();
    const std::optional<int> slot = face_grid::SlotAt(point, m_gridRatio);
    if (slot && m_session.FaceInSlot(*slot) != nullptr) {
        if (*slot != m_session.SelectedSlot() && !m_session.Select(*slot)) return;
    } else if (!face_grid::PreviewRect(m_gridRatio).contains(point)) {
        return;
    }
    m_actions->Action(EditorCommand::OpenPainter)->trigger();
}
