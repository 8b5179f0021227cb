// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cerrno>
#include <span>

#include "commands.h"
#include "face_file_access.h"
#include "facedata/face_codec.h"
#include "fit_options.h"
#include "imageio/face_picture_load.h"
#include "picture/bitmap_import.h"
#include "picture_messages.h"
#include "run_language.h"
#include "standard_streams.h"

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
            return Fill(
                Tr("marvkao", "cannot open the picture %1: %2"),
                {Quoted(picturePath), LastSystemReason(Tr("marvkao", "not a readable file"))});
        case BitmapError::UnsupportedFormat:
            return Fill(Tr("marvkao",
                           "%1 is refused: an unsupported format (its bitmap headers or "
                           "pixels cannot be read)"),
                        {Quoted(picturePath)});
        case BitmapError::UnsupportedImage:
            return Fill(Tr("marvkao",
                           "%1 is refused: an image of an unsupported form (not an "
                           "uncompressed 64 x 80 bitmap with 8 bits per pixel and 8 "
                           "colours used; --map takes any 64 x 80 picture)"),
                        {Quoted(picturePath)});
    }
    return Fill(Tr("marvkao", "the picture %1 is refused"), {Quoted(picturePath)});
}

// The bytes of a picture given as "-": standard input.
Result<QByteArray, std::string> StandardInputPicture() {
    return ReadStandardInput(kMaxPictureFileBytes);
}

// The picture as "그림 열기" takes it: its pixel bytes are the colour indices.
Result<PreparedPicture, std::string> ReadAcceptedBitmap(const std::string& picturePath) {
    Result<IndexedFaceImage, BitmapError> bitmap = BitmapError::CannotOpen;
    errno = 0;
    if (IsStandardStream(picturePath)) {
        const auto bytes = StandardInputPicture();
        if (!bytes) return bytes.error();
        bitmap = ParseFaceBitmap(std::span<const std::uint8_t>(
            reinterpret_cast<const std::uint8_t*>(bytes.value().constData()),
            static_cast<std::size_t>(bytes.value().size())));
    } else {
        bitmap = ReadFaceBitmapFile(picturePath);
    }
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
    const auto mapped = ReadAnyPicture(picturePath);
    if (!mapped) return mapped.error();
    return PreparedPicture{mapped.value().image, MappingNote(mapped.value())};
}

// Any picture, cropped, scaled and dithered into a face.
Result<PreparedPicture, std::string> ReadFittedPicture(const std::string& picturePath,
                                                       const FitRequest& request) {
    const auto face = FitPicture(picturePath, request);
    if (!face) return face.error();
    return PreparedPicture{face.value(), FitNote(request)};
}

}  // namespace

CommandStatus RunImport(const CommandLine& commandLine) {
    const std::string& faceFilePath = commandLine.operands[0];
    const std::string& picturePath = commandLine.operands[2];
    // Only the number of faces is needed: no face of the file is read before the write.
    auto faces = OpenFaceFile(faceFilePath);
    if (!faces) return faces.error();
    const auto id = ParseFaceId(commandLine.operands[1], faces.value().Count(), faceFilePath);
    if (!id) return id.error();

    const auto fit = ReadFitRequest(commandLine);
    if (!fit) return fit.error();
    const auto picture = fit.value()              ? ReadFittedPicture(picturePath, *fit.value())
                         : commandLine.Has("map") ? ReadMappedPicture(picturePath)
                                                  : ReadAcceptedBitmap(picturePath);
    if (!picture) return picture.error();

    // A read-only file is found out before the backup is made; the write keeps the backup,
    // checks the record is still what was read and writes it whole or not at all.
    FaceFileStore& store = faces.value();
    if (auto writable = store.CheckWritable(); !writable) {
        return FaceFileRefusal(writable.error(), faceFilePath);
    }
    const auto now = store.Current(id.value());
    if (!now) return FaceFileRefusal(now.error(), faceFilePath);
    PlanarFaceImage record{};
    EncodePlanarFace(picture.value().image, record);
    if (const auto written = store.Write(id.value(), record, now.value()); !written) {
        return FaceFileRefusal(written.error(), faceFilePath);
    }
    std::string report =
        Fill(Tr("marvkao", "imported %1 as face %2 of %3"),
             {Quoted(picturePath), std::to_string(id.value()), Quoted(faceFilePath)});
    if (!picture.value().note.empty()) report += "; " + picture.value().note;
    PrintLine(report);
    return {};
}

}  // namespace marvkao::cli
