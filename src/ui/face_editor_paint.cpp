// Painting of the face grid, the selection frame and the preview, and selection by mouse.
// Painting also counts the faces of the page: the page buttons and the mouse rely on that count.

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "imageio/face_qimage.h"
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

void CFaceEditorDlg::paintEvent(QPaintEvent* /*event*/) { OnPaint(); }

void CFaceEditorDlg::OnPaint() {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (isMinimized()) {
        PaintMinimizedIcon(painter);
        return;
    }
    PaintFaceGrid(painter);
    PaintSelection(painter);
    PaintPreview(painter);
}

void CFaceEditorDlg::PaintMinimizedIcon(QPainter& painter) {
    const int x = (width() - kIconSize + 1) / 2;
    const int y = (height() - kIconSize + 1) / 2;
    painter.drawPixmap(x, y, m_hIcon.pixmap(kIconSize, kIconSize));
}

void CFaceEditorDlg::PaintFaceGrid(QPainter& painter) {
    const int firstId = marvkao::FaceIdAt(m_nPage, 0);
    auto current = std::find_if(m_faceList.begin(), m_faceList.end(),
                                [firstId](const auto& record) { return record->m_nId == firstId; });
    m_nFacesOnPage = 0;
    for (int slot = 0; slot < face_grid::kSlotCount && current != m_faceList.end();
         ++slot, ++current) {
        PaintTile(painter, slot, **current);
        ++m_nFacesOnPage;
    }
    // The page holds fewer faces than the selected slot needs: select its first face and show
    // that face in the preview too, so the preview always shows the framed face. (Slot 0 on a
    // page without faces stays as it is, so painting does not ask for painting again.)
    if (m_nFacesOnPage < m_nSelectedSlot + 1 && m_nSelectedSlot > 0) {
        m_nSelectedSlot = 0;
        CopySelectedFaceToWorkingPicture();
        update(face_grid::PreviewRect());
    }
}

void CFaceEditorDlg::PaintTile(QPainter& painter, int slot, const marvkao::FaceRecord& record) {
    if (m_pFaceBitmapInfo) {
        painter.fillRect(face_grid::TileRect(slot), kTileColour);
        painter.drawImage(face_grid::CellRect(slot).topLeft(),
                          marvkao::FaceToQImage(record.m_indexedImage));
    }
    const QString name = DisplayName(record);
    if (name.isEmpty()) return;
    const QRect nameRect = face_grid::NameRect(slot);
    painter.save();
    painter.setClipRect(nameRect);
    painter.setFont(m_nameFont);
    painter.setPen(kNameColour);
    painter.drawText(nameRect, Qt::AlignCenter | Qt::TextSingleLine, name);
    painter.restore();
}

void CFaceEditorDlg::PaintSelection(QPainter& painter) {
    if (m_nSelectedSlot < 0 || m_nFacesOnPage < 1) return;
    const auto path = face_grid::SelectionFramePath(m_nSelectedSlot);
    painter.save();
    painter.setPen(SelectionPen());
    painter.drawPolyline(path.data(), static_cast<int>(path.size()));
    painter.restore();

    m_strFaceNumber = QStringLiteral("No. %1").arg(marvkao::FaceIdAt(m_nPage, m_nSelectedSlot));
    const marvkao::FaceRecord* record = FindFaceAt(m_nSelectedSlot);
    m_strFaceName = record != nullptr ? DisplayName(*record) : QString();
    UpdateData();
}

void CFaceEditorDlg::PaintPreview(QPainter& painter) {
    if (m_nSelectedSlot < 0 || !m_pFaceBitmapInfo) return;
    painter.drawImage(face_grid::PreviewRect().topLeft(), marvkao::FaceToQImage(m_workingPicture));
}

void CFaceEditorDlg::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        OnLButtonDown(event->position().toPoint());
        return;
    }
    QDialog::mousePressEvent(event);
}

void CFaceEditorDlg::OnLButtonDown(const QPoint& point) {
    const std::optional<int> slot = face_grid::SlotAt(point);
    if (!slot || *slot + 1 > m_nFacesOnPage) return;
    m_nSelectedSlot = *slot;
    CopySelectedFaceToWorkingPicture();
    EnableControl(IDC_REPLACE_PICTURE, false);
    update();
}
