// SPDX-License-Identifier: GPL-3.0-or-later
#include "imageio/contact_sheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QStringList>
#include <algorithm>

#include "imageio/face_name_text.h"
#include "imageio/face_qimage.h"
#include "imageio/save_file.h"

namespace marvkao {
namespace {

// Tile layout in pixels at scale 1; everything grows with the scale.
constexpr int kMargin = 4;
constexpr int kCaptionGap = 2;
constexpr int kCaptionLineHeight = 12;
// Smaller than the 12-pixel caption line, so the id and the name keep some space between them.
constexpr int kCaptionFontPixels = 10;
constexpr int kTileWidth = kMargin + kFaceWidth + kMargin;
constexpr int kTileHeight =
    kMargin + kFaceHeight + kCaptionGap + 2 * kCaptionLineHeight + kMargin;  // 114
constexpr int kLargestSide = 32767;  // what QPainter handles safely

// The grid in whole tiles, filled left to right and then downwards. With 3 columns, index 7 lands
// in column 1 of row 2, so at scale 1 its top edge is at 2 * 114 = 228. Both methods return pixels
// that are already scaled; tileOrigin divides by columns, which must therefore not be 0.
struct SheetLayout {
    int scale = 1;
    int columns = 1;
    int rows = 1;
    QSize size() const { return {columns * kTileWidth * scale, rows * kTileHeight * scale}; }
    QPoint tileOrigin(std::size_t index) const {
        const int column = static_cast<int>(index % static_cast<std::size_t>(columns));
        const int row = static_cast<int>(index / static_cast<std::size_t>(columns));
        return {column * kTileWidth * scale, row * kTileHeight * scale};
    }
};

// Checks the request and works out the grid before any image memory is taken.
Result<SheetLayout, ContactSheetError> PlanSheet(std::size_t faceCount,
                                                 const ContactSheetOptions& options) {
    if (faceCount == 0) return ContactSheetError{ContactSheetProblem::NoFaces, {}};
    if (options.scale < 1 || options.scale > kMaxContactSheetScale || options.columns < 1) {
        return ContactSheetError{ContactSheetProblem::BadOptions, {}};
    }
    const std::size_t scale = static_cast<std::size_t>(options.scale);
    // Fewer faces than columns narrow the sheet, so no empty columns are drawn. The result is at
    // least 1 because zero faces and zero columns were refused above, which keeps the next
    // division valid.
    const std::size_t columns = std::min(faceCount, static_cast<std::size_t>(options.columns));
    // Rounds up: 10 faces in 4 columns give (10 + 3) / 4 = 3 rows, the last one partly filled.
    const std::size_t rows = (faceCount + columns - 1) / columns;
    // At scale 1 a sheet holds at most 287 rows (287 * 114 = 32718). The sides are compared as
    // size_t, before the counts are narrowed to int.
    if (columns * kTileWidth * scale > kLargestSide || rows * kTileHeight * scale > kLargestSide) {
        return ContactSheetError{ContactSheetProblem::TooLarge, {}};
    }
    SheetLayout layout;
    layout.scale = options.scale;
    layout.columns = static_cast<int>(columns);
    layout.rows = static_cast<int>(rows);
    return layout;
}

// The size is set in pixels, not points, so captions keep their proportion to the tile whatever
// the screen resolution. Qt tries the families in order.
QFont CaptionFont(int scale) {
    QFont font;
    font.setFamilies({QStringLiteral("NanumGothic"), QStringLiteral("NanumBarunGothic")});
    font.setPixelSize(kCaptionFontPixels * scale);
    return font;
}

// The origin is already scaled, so only the offsets inside the tile are multiplied here. The
// painter must already carry the caption font, since the name is measured with its metrics.
void DrawTile(QPainter& painter, const SheetLayout& layout, QPoint origin, const SheetTile& tile,
              const QString& name) {
    const int scale = layout.scale;
    // Fast transformation repeats pixels instead of blending them, so the enlarged face keeps its
    // hard edges and gains no new colours.
    const QImage picture = FaceToQImage(tile.picture)
                               .scaled(kFaceWidth * scale, kFaceHeight * scale,
                                       Qt::IgnoreAspectRatio, Qt::FastTransformation);
    painter.drawImage(origin + QPoint(kMargin * scale, kMargin * scale), picture);

    const int captionLeft = origin.x() + kMargin * scale;
    const int captionWidth = kFaceWidth * scale;
    const int firstLineTop = origin.y() + (kMargin + kFaceHeight + kCaptionGap) * scale;
    const int lineHeight = kCaptionLineHeight * scale;
    const QRect idLine(captionLeft, firstLineTop, captionWidth, lineHeight);
    const QRect nameLine(captionLeft, firstLineTop + lineHeight, captionWidth, lineHeight);
    painter.drawText(idLine, Qt::AlignLeft | Qt::AlignVCenter, QString::number(tile.id));
    // A name wider than the picture is cut with an ellipsis, which keeps it out of the
    // neighbouring tile.
    const QString shownName = painter.fontMetrics().elidedText(name, Qt::ElideRight, captionWidth);
    painter.drawText(nameLine, Qt::AlignLeft | Qt::AlignVCenter, shownName);
}

// Reads and draws one tile at a time, so the faces need not all be in memory together. Cells left
// over in the last row stay white.
Result<QImage, ContactSheetError> PaintSheet(const SheetTiles& tiles, const SheetLayout& layout) {
    QImage sheet(layout.size(), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setFont(CaptionFont(layout.scale));
    painter.setPen(Qt::black);
    // One tile object is reused for every face, so a reader has to set all its fields or the
    // previous face's values show through.
    SheetTile tile;
    for (std::size_t i = 0; i < tiles.count; ++i) {
        if (!tiles.read(i, tile)) {
            // One unreadable face gives up the whole sheet; the error carries its index, counted
            // from 0, not its face id.
            return ContactSheetError{ContactSheetProblem::CannotRead, QString::number(i)};
        }
        DrawTile(painter, layout, layout.tileOrigin(i), tile,
                 DecodeFaceName(tile.name, tiles.names));
    }
    // Painting has to finish before the image is handed over, because the painter still refers to
    // it.
    painter.end();
    return sheet;
}

}  // namespace

// The reader keeps a reference to the vector, so the vector must outlive the returned value. The
// encoding is detected from all names together and then used for each caption.
SheetTiles TilesOf(const std::vector<SheetTile>& tiles) {
    std::vector<std::string_view> names;
    names.reserve(tiles.size());
    for (const SheetTile& tile : tiles) names.emplace_back(tile.name);
    return {tiles.size(),
            [&tiles](std::size_t index, SheetTile& tile) {
                tile = tiles[index];
                return true;
            },
            DetectNameEncoding(names)};
}

Result<QImage, ContactSheetError> RenderContactSheet(const SheetTiles& tiles,
                                                     const ContactSheetOptions& options) {
    // Drawing text needs Qt's font system, which exists only with a QGuiApplication. The cast also
    // gives null for a plain QCoreApplication or when there is no application object.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return ContactSheetError{ContactSheetProblem::NeedsGuiApp, {}};
    }
    auto layout = PlanSheet(tiles.count, options);
    if (!layout) return layout.error();
    return PaintSheet(tiles, layout.value());
}

// Repeats the column rule of PlanSheet, so the rectangle matches the drawn picture only with the
// same face count and options as the rendering. Both the count and the columns must be at least 1.
// The row count is left alone because tileOrigin does not use it.
QRect ContactSheetFaceRect(std::size_t index, std::size_t faceCount,
                           const ContactSheetOptions& options) {
    SheetLayout layout;
    layout.scale = options.scale;
    layout.columns =
        static_cast<int>(std::min(faceCount, static_cast<std::size_t>(options.columns)));
    const QPoint origin = layout.tileOrigin(index) + QPoint(kMargin, kMargin) * options.scale;
    return {origin, QSize(kFaceWidth, kFaceHeight) * options.scale};
}

Status<ContactSheetError> SaveContactSheet(const SheetTiles& tiles,
                                           const ContactSheetOptions& options,
                                           const std::string& path) {
    const auto sheet = RenderContactSheet(tiles, options);
    if (!sheet) return sheet.error();
    return SaveSheetImage(sheet.value(), path);
}

QByteArray SheetFormatForPath(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t separator = path.find_last_of("/\\");
    // A dot before the last separator belongs to a folder: "out.d/sheet" has no format, while
    // "Sheet.PNG" gives "png".
    if (dot == std::string_view::npos || (separator != std::string_view::npos && dot < separator)) {
        return {};
    }
    return QByteArray(path.data() + dot + 1, static_cast<qsizetype>(path.size() - dot - 1))
        .toLower();
}

Status<ContactSheetError> SaveSheetImage(const QImage& sheet, const std::string& path) {
    const Status<QString> written = WriteImageAtomically(path, sheet, SheetFormatForPath(path));
    if (!written) return ContactSheetError{ContactSheetProblem::CannotWrite, written.error()};
    return {};
}

std::size_t MaxContactSheetFaces(const ContactSheetOptions& options) {
    if (options.scale < 1 || options.columns < 1) return 0;
    const auto scale = static_cast<std::size_t>(options.scale);
    // Uses the full column count, as a sheet filled to the maximum would.
    if (static_cast<std::size_t>(options.columns) * kTileWidth * scale > kLargestSide) return 0;
    // Rounds down to whole rows: at scale 2 a tile is 228 pixels high, so 143 rows fit, and 10
    // columns allow 1430 faces.
    const std::size_t rows = kLargestSide / (kTileHeight * scale);
    return rows * static_cast<std::size_t>(options.columns);
}

}  // namespace marvkao
