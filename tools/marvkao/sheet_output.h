// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where a drawn sheet (sheet, diff --png) goes: a file in the format its name ends in, or
// standard output as PNG ("-").

#include <QImage>
#include <string>

#include "imageio/contact_sheet.h"
#include "messages.h"
#include "standard_streams.h"

namespace marvkao::cli {

CommandStatus WriteSheet(const QImage& sheet, const std::string& outPath);

// The one line for a sheet that could not be drawn or written.
std::string SheetRefusal(const ContactSheetError& error, const std::string& outPath);

}  // namespace marvkao::cli
