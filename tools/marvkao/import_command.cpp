#include <algorithm>

#include "commands.h"
#include "face_file_access.h"
#include "fit_options.h"
#include "imageio/face_picture_load.h"
#include "picture/bitmap_import.h"
#include "picture/face_backup.h"
#include "picture/face_replace.h"
#include "picture_messages.h"

namespace marvkao::cli {
namespace {

// The picture ready to be written and what the user should hear about it.
struct PreparedPicture {
    IndexedFaceImage image{};
    std::string note;  // empty, or what changed on the way
};

std::string BitmapRefusal(BitmapError error, const std::string& picturePath) {
    switch (error) {
        case BitmapError::CannotOpen:
            return "cannot open the picture " + Quoted(picturePath);
        case BitmapError::UnsupportedFormat:
            return Quoted(picturePath) +
                   " is refused: 지원되지 않는 포맷입니다. (its bitmap headers or pixels cannot "
                   "be read)";
        case BitmapError::UnsupportedImage:
            return Quoted(picturePath) +
                   " is refused: 지원되지 않는 포맷의 이미지입니다. (not an uncompressed 64 x 80 "
                   "bitmap with 8 bits per pixel and 8 colours used; --map takes any 64 x 80 "
                   "picture)";
    }
    return "the picture " + Quoted(picturePath) + " is refused";
}

// The picture as "그림 열기" takes it: its pixel bytes are the colour indices.
Result<PreparedPicture, std::string> ReadAcceptedBitmap(const std::string& picturePath) {
    const auto bitmap = ReadFaceBitmapFile(picturePath);
    if (!bitmap) return BitmapRefusal(bitmap.error(), picturePath);
    PreparedPicture prepared{bitmap.value(), {}};
    const auto beyondPalette = std::count_if(prepared.image.begin(), prepared.image.end(),
                                             [](std::uint8_t value) { return value > 7; });
    if (beyondPalette > 0) {
        prepared.note = PixelsAboveSevenNote(static_cast<std::size_t>(beyondPalette));
    }
    return prepared;
}

// Any picture, mapped to the face colours by colour.
Result<PreparedPicture, std::string> ReadMappedPicture(const std::string& picturePath) {
    const auto mapped = LoadFacePicture(ToQtPath(picturePath));
    if (!mapped) return PictureLoadRefusal(mapped.error(), picturePath);
    return PreparedPicture{mapped.value().image, MappingNote(mapped.value())};
}

// Any picture, cropped, scaled and dithered into a face.
Result<PreparedPicture, std::string> ReadFittedPicture(const std::string& picturePath,
                                                       const FitRequest& request) {
    const auto face = FitPicture(picturePath, request);
    if (!face) return face.error();
    return PreparedPicture{face.value(), FitNote(request)};
}

// One line for a face that could not be replaced; the refusals before the write say that
// nothing was written.
std::string ReplaceRefusal(ReplaceFaceError error, int id, const std::string& faceFilePath) {
    const std::string face = "face " + std::to_string(id) + " of " + Quoted(faceFilePath);
    const std::string nothingWritten = "; nothing written";
    switch (error) {
        case ReplaceFaceError::BackupSourceUnreadable:
            return "cannot read " + Quoted(faceFilePath) + " to keep its backup copy" +
                   nothingWritten;
        case ReplaceFaceError::BackupCannotWrite:
            return "cannot write the backup copy " + Quoted(BackupPathFor(faceFilePath)) +
                   nothingWritten;
        case ReplaceFaceError::CannotOpen:
            return "cannot open " + Quoted(faceFilePath) + " for writing";
        case ReplaceFaceError::NoSuchRecord:
            return "there is no " + face;
        case ReplaceFaceError::WriteFailed:
            return "writing " + face + " failed";
        case ReplaceFaceError::SyncFailed:
            return face + " was written but could not be flushed to the disk";
    }
    return "writing " + face + " failed";
}

}  // namespace

CommandStatus RunImport(const CommandLine& commandLine) {
    const std::string& faceFilePath = commandLine.operands[0];
    const std::string& picturePath = commandLine.operands[2];
    const auto faces = LoadFaces(faceFilePath);
    if (!faces) return faces.error();
    const auto id = ParseFaceId(commandLine.operands[1], faces.value(), faceFilePath);
    if (!id) return id.error();

    const auto fit = ReadFitRequest(commandLine);
    if (!fit) return fit.error();
    const auto picture = fit.value()              ? ReadFittedPicture(picturePath, *fit.value())
                         : commandLine.Has("map") ? ReadMappedPicture(picturePath)
                                                  : ReadAcceptedBitmap(picturePath);
    if (!picture) return picture.error();

    if (const auto replaced = ReplaceFace(faceFilePath, id.value(), picture.value().image);
        !replaced) {
        return ReplaceRefusal(replaced.error(), id.value(), faceFilePath);
    }
    std::string report = "imported " + Quoted(picturePath) + " as face " +
                         std::to_string(id.value()) + " of " + Quoted(faceFilePath);
    if (!picture.value().note.empty()) report += "; " + picture.value().note;
    PrintLine(report);
    return {};
}

}  // namespace marvkao::cli
