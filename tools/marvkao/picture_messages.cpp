// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_messages.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>
#include <optional>

#include "common/platform.h"
#include "messages.h"
#include "standard_streams.h"

namespace marvkao::cli {

Result<FacePaletteMapping, std::string> ReadAnyPicture(const std::string& picturePath) {
    std::optional<QByteArray> input;
    if (IsStandardStream(picturePath)) {
        auto bytes = ReadStandardInput(kMaxPictureFileBytes);
        if (!bytes) return bytes.error();
        input = std::move(bytes).value();
    }
    // libpng prints its own "libpng error: ..." besides the reader's refusal, which the line
    // below says already.
    const auto mapped = [&] {
        const platform::StandardErrorMuted muted;
        return input ? LoadFacePictureBytes(*input) : LoadFacePicture(picturePath);
    }();
    if (!mapped) return PictureLoadRefusal(mapped.error(), picturePath);
    return mapped.value();
}

std::string PictureLoadRefusal(const PictureLoadError& error, const std::string& picturePath) {
    switch (error.problem) {
        case PictureLoadProblem::CannotOpen:
            return "cannot open the picture " + Quoted(picturePath) + ": " + ToUtf8(error.detail);
        case PictureLoadProblem::NotAPicture:
            return Quoted(picturePath) + " is no picture that can be read (" +
                   ToUtf8(error.detail) + ")";
        case PictureLoadProblem::WrongSize:
            return Quoted(picturePath) + " is " + std::to_string(error.actualSize.width()) + " x " +
                   std::to_string(error.actualSize.height()) + " pixels; a face is 64 x 80";
        case PictureLoadProblem::TooLarge:
            return Quoted(picturePath) + " is refused: its header says " +
                   std::to_string(error.actualSize.width()) + " x " +
                   std::to_string(error.actualSize.height()) +
                   " pixels, more than the 100 megapixels a picture may have";
    }
    return "the picture " + Quoted(picturePath) + " cannot be read";
}

namespace {

// QCoreApplication::translate takes an int; no count of pixels comes near its limit.
int CountForText(std::size_t count) {
    return static_cast<int>(
        std::min<std::size_t>(count, static_cast<std::size_t>(std::numeric_limits<int>::max())));
}

}  // namespace

// The translation chooses the plural form for %n.
std::string ApproximatedPixelsNote(std::size_t count) {
    return ToUtf8(QCoreApplication::translate("marvkao",
                                              "%n pixel(s) approximated to the nearest face colour",
                                              nullptr, CountForText(count)));
}

std::string PixelsAboveSevenNote(std::size_t count) {
    return ToUtf8(QCoreApplication::translate(
        "marvkao", "%n pixel(s) had values above 7 and were written as colour 0", nullptr,
        CountForText(count)));
}

std::string MappingNote(const FacePaletteMapping& mapping) {
    std::string note = ApproximatedPixelsNote(mapping.approximatedPixels);
    if (mapping.unsetPixels > 0) {
        note += "; " + std::to_string(mapping.unsetPixels) +
                " pixels left unset by the picture's file took its colour 0";
    }
    return note;
}

}  // namespace marvkao::cli
