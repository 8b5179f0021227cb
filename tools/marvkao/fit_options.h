// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// --fit and its options: any picture into a face (crop, scale, dither), for convert and import.

#include <optional>
#include <string>
#include <string_view>

#include "command_line.h"
#include "common/result.h"
#include "facedata/face_image.h"
#include "picture/face_conversion.h"

namespace marvkao::cli {

// The checks of the option values, for the option table: the one-line refusal, or nothing.
std::optional<std::string> CheckCrop(std::string_view value);
std::optional<std::string> CheckMatch(std::string_view value);
std::optional<std::string> CheckDither(std::string_view value);
std::optional<std::string> CheckStrength(std::string_view value);
std::optional<std::string> CheckAdjustment(std::string_view value);

// The options that mean something only with --fit.
inline constexpr std::string_view kFitOptions[] = {
    "crop", "match", "dither", "strength", "brightness", "contrast", "saturation"};

struct FitRequest {
    std::optional<FrameRect> crop;  // default: the largest centred 4 : 5 frame
    ConversionSettings settings;
};

// What the command line asks for: nothing without --fit; a refusal when options of --fit are
// given without it or --fit comes with --map.
Result<std::optional<FitRequest>, std::string> ReadFitRequest(const CommandLine& commandLine);

// The picture at `picturePath` converted as asked; the refusal names the file.
Result<IndexedFaceImage, std::string> FitPicture(const std::string& picturePath,
                                                 const FitRequest& request);

// "fitted: frame 10,0 80x100, match de2000, dither none": how the picture was converted.
std::string FitNote(const FitRequest& request);

}  // namespace marvkao::cli
