// SPDX-License-Identifier: GPL-3.0-or-later
#include "fit_options.h"

#include <charconv>
#include <vector>

#include "imageio/picture_conversion.h"
#include "messages.h"
#include "picture_messages.h"
#include "run_language.h"
#include "standard_streams.h"

namespace marvkao::cli {
namespace {

// from_chars takes a minus sign but no plus sign or leading space, and reports a number too large
// for int as an error.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end must be compared too;
    // otherwise "12px" would pass as 12.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// Both limits are included, so 0 and 100 are valid strengths.
std::optional<int> InRange(std::string_view text, int low, int high) {
    const auto value = WholeNumber(text);
    if (!value || *value < low || *value > high) return std::nullopt;
    return value;
}

// "X,Y,W,H": four whole numbers, the size positive.
std::optional<FrameRect> ParseCrop(std::string_view text) {
    std::vector<int> numbers;
    // Takes one number off the front on each round: "10,0,80,100" gives 10, 0, 80 and 100. A
    // trailing or doubled comma leaves an empty piece, which WholeNumber refuses.
    while (true) {
        const std::size_t comma = text.find(',');
        const auto number = WholeNumber(text.substr(0, comma));
        if (!number || *number < 0) return std::nullopt;
        numbers.push_back(*number);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    // Negative numbers were refused in the loop, so only zero is left to rule out for the width
    // and height; X and Y may be 0.
    if (numbers.size() != 4 || numbers[2] == 0 || numbers[3] == 0) return std::nullopt;
    return FrameRect{double(numbers[0]), double(numbers[1]), double(numbers[2]),
                     double(numbers[3])};
}

std::string Refused(std::string_view option, std::string_view wanted, std::string_view value) {
    return Fill(Tr("marvkao", "--%1 wants %2, not '%3'"), {option, wanted, value});
}

// The fallback is used both when the option is absent and when its value is no number. The range
// is not tested here; CheckStrength and CheckAdjustment hold those limits.
int Number(const CommandLine& commandLine, std::string_view option, int fallback) {
    const auto text = commandLine.Value(option);
    return text ? WholeNumber(*text).value_or(fallback) : fallback;
}

// The casts lose nothing for a frame from ParseCrop, which stores whole numbers: 10,0,80,100 is
// shown as "10,0 80x100".
std::string CropText(const FrameRect& frame) {
    return std::to_string(int(frame.x)) + "," + std::to_string(int(frame.y)) + " " +
           std::to_string(int(frame.width)) + "x" + std::to_string(int(frame.height));
}

}  // namespace

// Uses the same parser as ReadFitRequest, so a value accepted here is also read there. As in the
// other checks, nullopt means the value is good.
std::optional<std::string> CheckCrop(std::string_view value) {
    if (ParseCrop(value)) return std::nullopt;
    return Refused("crop", Tr("marvkao", "X,Y,W,H (whole numbers, width and height above 0)"),
                   value);
}

std::optional<std::string> CheckMatch(std::string_view value) {
    if (ColourMatchNamed(value)) return std::nullopt;
    return Refused("match", Tr("marvkao", "de2000, lab or rgb"), value);
}

std::optional<std::string> CheckDither(std::string_view value) {
    if (DitheringNamed(value)) return std::nullopt;
    return Refused("dither", Tr("marvkao", "none, atkinson, fs, jjn, bayer4 or bayer8"), value);
}

std::optional<std::string> CheckStrength(std::string_view value) {
    if (InRange(value, 0, 100)) return std::nullopt;
    return Refused("strength", Tr("marvkao", "a whole number from 0 to 100"), value);
}

// One check serves three options and is not told which one it is for, so the message names all
// three.
std::optional<std::string> CheckAdjustment(std::string_view value) {
    if (InRange(value, -100, 100)) return std::nullopt;
    return Fill(Tr("marvkao",
                   "--brightness, --contrast and --saturation want a whole number "
                   "from -100 to 100, not '%1'"),
                {value});
}

// Has three outcomes: a refusal, an empty optional when no fitting is asked for, and a filled
// request. Callers must test the result first and then the optional inside it. Option values are
// expected to have passed the Check functions already.
Result<std::optional<FitRequest>, std::string> ReadFitRequest(const CommandLine& commandLine) {
    if (!commandLine.Has("fit")) {
        // Without --fit these options would have no effect, so the first one found is refused
        // instead of being silently ignored.
        for (const std::string_view option : kFitOptions) {
            if (commandLine.Has(option)) {
                return Fill(Tr("marvkao", "--%1 needs --fit"), {option});
            }
        }
        return std::optional<FitRequest>();
    }
    if (commandLine.Has("map")) return Tr("marvkao", "--map and --fit cannot go together");
    FitRequest request;
    if (const auto crop = commandLine.Value("crop")) request.crop = ParseCrop(*crop);
    ConversionSettings& settings = request.settings;
    // The lookup is dereferenced without a test, so the name must already have passed CheckMatch;
    // the dithering below depends on CheckDither in the same way.
    if (const auto match = commandLine.Value("match")) settings.match = *ColourMatchNamed(*match);
    if (const auto dither = commandLine.Value("dither")) {
        settings.dithering = *DitheringNamed(*dither);
    }
    // The current setting is the fallback, so leaving out --strength keeps the default of
    // ConversionSettings.
    settings.strength = Number(commandLine, "strength", settings.strength);
    settings.adjustments = {Number(commandLine, "brightness", 0),
                            Number(commandLine, "contrast", 0),
                            Number(commandLine, "saturation", 0)};
    return std::optional<FitRequest>(request);
}

Result<IndexedFaceImage, std::string> FitPicture(const std::string& picturePath,
                                                 const FitRequest& request) {
    // Starts out as an error only to have a value to declare; both branches below either replace
    // it or return.
    auto source = Result<PictureSource, PictureLoadError>(PictureLoadError{});
    if (IsStandardStream(picturePath)) {
        // The limit bounds how much is read from standard input, whose length is not known
        // beforehand.
        const auto bytes = ReadStandardInput(kMaxSourcePictureFileBytes);
        if (!bytes) return bytes.error();
        source = ReadPictureSource(bytes.value());
    } else {
        source = LoadPictureSource(picturePath);
    }
    if (!source) return PictureLoadRefusal(source.error(), picturePath);
    // The default frame depends on the size of the picture, so it can be worked out only after
    // loading.
    const FrameRect frame = request.crop.value_or(DefaultFrame(source.value()));
    // ParseCrop cannot know the picture's size, so this is where a crop is held against it:
    // 10,0,80,100 needs a picture at least 90 wide and 100 high.
    if (!FrameFits(frame, source.value())) {
        const QSize size = source.value().fullSize;
        return Fill(Tr("marvkao", "--crop %1 does not lie inside %2 (%3 x %4 pixels)"),
                    {CropText(frame), Quoted(picturePath), std::to_string(size.width()),
                     std::to_string(size.height())});
    }
    return ConvertSource(source.value(), frame, request.settings);
}

// Names the crop only if one was asked for; otherwise it says the frame was centred, as the
// request does not hold the frame that FitPicture worked out.
std::string FitNote(const FitRequest& request) {
    const ConversionSettings& settings = request.settings;
    const std::string frame = request.crop
                                  ? Fill(Tr("marvkao", "frame %1"), {CropText(*request.crop)})
                                  : Tr("marvkao", "centred frame");
    std::string dithering(DitheringName(settings.dithering));
    // The strength is shown only with a dithering method, since without one it says nothing about
    // the result.
    if (settings.dithering != Dithering::None) {
        dithering =
            Fill(Tr("marvkao", "%1 at %2%"), {dithering, std::to_string(settings.strength)});
    }
    std::string adjustments;
    // The text brings its own leading comma, so with neutral adjustments %4 is empty and the note
    // closes straight after the dithering.
    if (!settings.adjustments.IsNeutral()) {
        adjustments = Fill(Tr("marvkao", ", brightness %1, contrast %2, saturation %3"),
                           {std::to_string(settings.adjustments.brightness),
                            std::to_string(settings.adjustments.contrast),
                            std::to_string(settings.adjustments.saturation)});
    }
    return Fill(Tr("marvkao", "fitted (%1, match %2, dither %3%4)"),
                {frame, ColourMatchName(settings.match), dithering, adjustments});
}

}  // namespace marvkao::cli
