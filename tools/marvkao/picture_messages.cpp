// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_messages.h"

#include <optional>

#include "common/platform.h"
#include "messages.h"
#include "run_language.h"
#include "standard_streams.h"

namespace marvkao::cli {

Result<FacePaletteMapping, std::string> ReadAnyPicture(const std::string& picturePath) {
    // Stays unset for a file path. Standard input sets it even when no bytes arrive, so an empty
    // input is still handed to the picture reader and refused there, instead of "-" being opened
    // as a file.
    std::optional<QByteArray> input;
    if (IsStandardStream(picturePath)) {
        // The limit bounds the memory that a piped input can take.
        auto bytes = ReadStandardInput(kMaxPictureFileBytes);
        if (!bytes) return bytes.error();
        input = std::move(bytes).value();
    }
    // libpng prints its own "libpng error: ..." besides the reader's refusal, which the line
    // below says already.
    const auto mapped = [&] {
        // Needs a name: an unnamed temporary would end at the semicolon, before the picture is
        // loaded. The lambda confines the muting to the load, so messages printed afterwards are
        // visible again.
        const platform::StandardErrorMuted muted;
        return input ? LoadFacePictureBytes(*input) : LoadFacePicture(picturePath);
    }();
    if (!mapped) return PictureLoadRefusal(mapped.error(), picturePath);
    return mapped.value();
}

// Can be used for standard input as well, where picturePath is "-". The two size problems fill in
// error.actualSize, the two others the reader's own detail text.
std::string PictureLoadRefusal(const PictureLoadError& error, const std::string& picturePath) {
    switch (error.problem) {
        case PictureLoadProblem::CannotOpen:
            return Fill(Tr("marvkao", "cannot open the picture %1: %2"),
                        {Quoted(picturePath), ToUtf8(error.detail)});
        case PictureLoadProblem::NotAPicture:
            return Fill(Tr("marvkao", "%1 is no picture that can be read (%2)"),
                        {Quoted(picturePath), ToUtf8(error.detail)});
        case PictureLoadProblem::WrongSize:
            return Fill(Tr("marvkao", "%1 is %2 x %3 pixels; a face is 64 x 80"),
                        {Quoted(picturePath), std::to_string(error.actualSize.width()),
                         std::to_string(error.actualSize.height())});
        case PictureLoadProblem::TooLarge:
            return Fill(Tr("marvkao",
                           "%1 is refused: its header says %2 x %3 pixels, more than "
                           "the 100 megapixels a picture may have"),
                        {Quoted(picturePath), std::to_string(error.actualSize.width()),
                         std::to_string(error.actualSize.height())});
    }
    return Fill(Tr("marvkao", "the picture %1 cannot be read"), {Quoted(picturePath)});
}

// The translation chooses the plural form for %n.
std::string ApproximatedPixelsNote(std::size_t count) {
    // The count has to go to Tr, since Fill replaces %1 to %9 and would leave %n standing.
    return Tr("marvkao", "%n pixel(s) approximated to the nearest face colour", nullptr, count);
}

std::string PixelsAboveSevenNote(std::size_t count) {
    return Tr("marvkao", "%n pixel(s) had values above 7 and were written as colour 0", nullptr,
              count);
}

// The first part is there even for a count of 0. With 4 approximated and 12 unset pixels the note
// is "4 pixels approximated to the nearest face colour; 12 pixels left unset ...".
std::string MappingNote(const FacePaletteMapping& mapping) {
    std::string note = ApproximatedPixelsNote(mapping.approximatedPixels);
    if (mapping.unsetPixels > 0) {
        note +=
            Fill(Tr("marvkao", "; %1 pixels left unset by the picture's file took its colour 0"),
                 {std::to_string(mapping.unsetPixels)});
    }
    return note;
}

}  // namespace marvkao::cli
