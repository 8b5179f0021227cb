// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "facedata/face_image.h"
#include "facedata/face_store.h"
#include "imageio/face_name_text.h"

namespace marvkao {

inline constexpr int kMaxContactSheetScale = 8;

struct ContactSheetOptions {
    int scale = 1;               // every face pixel becomes scale x scale pixels, 1 ... 8
    int columns = FacesPerPage;  // faces a row; 15 puts each page of the editor on one row
};

// One tile of a sheet: the face over two caption lines, its id and a name.
struct SheetTile {
    int id = 0;
    IndexedFaceImage picture{};
    std::string name;  // names-list bytes (code page 949 or UTF-8), or empty
};

// The tiles of a sheet, read one at a time as each is drawn: a sheet of many faces never holds
// them all.
struct SheetTiles {
    std::size_t count = 0;
    // Fills `tile` with tile `index` (0 ... count - 1); false when it cannot be read.
    std::function<bool(std::size_t index, SheetTile& tile)> read;
    NameEncoding names = NameEncoding::Utf8;  // how the names' bytes are read
};

// The tiles of `tiles` (which must outlive the result), their names read as DetectNameEncoding
// judges them.
SheetTiles TilesOf(const std::vector<SheetTile>& tiles);

enum class ContactSheetProblem {
    NoFaces,      // there are no tiles
    CannotRead,   // a tile could not be read (detail: its index)
    BadOptions,   // scale outside 1 ... 8 or fewer than 1 column
    TooLarge,     // the sheet would be wider or taller than 32767 pixels
    NeedsGuiApp,  // text needs a QGuiApplication, and none exists
    CannotWrite,  // SaveContactSheet: the file could not be written (detail says why)
};

struct ContactSheetError {
    ContactSheetProblem problem = ContactSheetProblem::NoFaces;
    QString detail;
};

// Every tile on one white image in order, `columns` a row, each the face (scaled by whole
// pixels, no smoothing) over two caption lines: its id and its name (shortened with "…" when
// too wide). The size is checked before the first tile is read. Needs a QGuiApplication for the
// fonts.
Result<QImage, ContactSheetError> RenderContactSheet(const SheetTiles& tiles,
                                                     const ContactSheetOptions& options);

// Where the face pixels of tile `index` lie on the sheet of `faceCount` faces that
// RenderContactSheet draws with `options` (options assumed valid).
QRect ContactSheetFaceRect(std::size_t index, std::size_t faceCount,
                           const ContactSheetOptions& options);

// The most faces RenderContactSheet puts on one sheet with `options` (the largest side is 32767
// pixels); 0 when not even one row fits.
std::size_t MaxContactSheetFaces(const ContactSheetOptions& options);

// The image format a file name asks for: what follows its last dot, in lower case ("png").
QByteArray SheetFormatForPath(std::string_view path);

// Saves a rendered sheet at `path` in the image format its suffix names ("png", ...), replacing
// any file there; nothing stays behind when the save fails.
Status<ContactSheetError> SaveSheetImage(const QImage& sheet, const std::string& path);

// Renders the sheet and saves it at `path` in the image format its suffix names ("png", ...),
// replacing any file there; nothing stays behind when the save fails.
Status<ContactSheetError> SaveContactSheet(const SheetTiles& tiles,
                                           const ContactSheetOptions& options,
                                           const std::string& path);

}  // namespace marvkao
