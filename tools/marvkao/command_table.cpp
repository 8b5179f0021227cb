#include "command_table.h"

#include <algorithm>
#include <charconv>

#include "commands.h"
#include "fit_options.h"
#include "imageio/contact_sheet.h"

namespace marvkao::cli {
namespace {

std::optional<std::string> CheckScale(std::string_view text) {
    if (ParseScale(text)) return std::nullopt;
    return "--scale wants a whole number from 1 to " + std::to_string(kMaxContactSheetScale) +
           ", not '" + std::string(text) + "'";
}

}  // namespace

const std::vector<OptionSpec>& OptionTable() {
    static const std::vector<OptionSpec> table = {
        {"names", "", "FILE",
         "the names list (MarvData.txt): lines of name=number, code page 949 or UTF-8", nullptr},
        {"scale", "", "N", "", CheckScale},
        {"map", "", "", "", nullptr},
        {"fit", "", "",
         "(convert, import) any picture of any size: the frame scaled to 64 x 80 in linear light "
         "and\nmatched to the face colours; the options below need it",
         nullptr},
        {"crop", "", "X,Y,W,H", "the frame in picture pixels (default: the largest centred 4:5)",
         CheckCrop},
        {"match", "", "de2000|lab|rgb", "nearest colour by CIEDE2000 (default), CIELAB or sRGB",
         CheckMatch},
        {"dither", "", "METHOD", "none (default), atkinson, fs, jjn, bayer4 or bayer8",
         CheckDither},
        {"strength", "", "0-100", "percent of the dithering error carried (default 100)",
         CheckStrength},
        {"brightness", "", "-100-100", "brightness before matching (default 0)", CheckAdjustment},
        {"contrast", "", "-100-100", "contrast before matching (default 0)", CheckAdjustment},
        {"saturation", "", "-100-100", "saturation before matching (default 0)", CheckAdjustment},
        {"against", "", "FILE", "", nullptr},
        {"png", "", "OUT.png", "", nullptr},
        {"from", "", "FILE", "", nullptr},
        {"help", "h", "", "this text", nullptr},
        {"version", "", "", "the version", nullptr},
    };
    return table;
}

const std::vector<CommandSpec>& CommandTable() {
    static const std::vector<CommandSpec> table = {
        {"list",
         "FACEFILE",
         {"names"},
         "one line per face: id, page, slot (0-14 on the page), byte offset and name",
         false,
         RunList},
        {"export",
         "FACEFILE ID|all OUT",
         {},
         "one face to OUT (.bmp in the form the editor's \"그림 열기\" accepts, or .png), or with\n"
         "\"all\" every face into the folder OUT as NNNN.bmp (the id in four digits)",
         false,
         RunExport},
        {"import",
         "FACEFILE ID PICTURE",
         {"map", "fit", "crop", "match", "dither", "strength", "brightness", "contrast",
          "saturation"},
         "writes the picture over face ID. Without --map the picture must be a bitmap that\n"
         "\"그림 열기\" accepts (64 x 80, 8 bits per pixel, 8 colours used; pixel values are "
         "colour\n"
         "indices). With --map any 64 x 80 picture (PNG, BMP, GIF, ...) is mapped by colour: face\n"
         "colours keep their index, other colours take the nearest face colour (Euclidean "
         "distance\n"
         "in RGB; alpha is ignored). With --fit any picture of any size is cropped, scaled and\n"
         "dithered into a face (see --fit). Before the first write a copy FACEFILE.bak is kept; "
         "when it\n"
         "cannot be made, nothing is written.",
         false,
         RunImport},
        {"sheet",
         "FACEFILE OUT.png",
         {"names", "scale"},
         "all faces on one picture with ids and names, 15 a row (one page of the editor);\n"
         "--scale 1 to 8 enlarges every face pixel",
         true,
         RunSheet},
        {"convert",
         "PICTURE OUT.bmp",
         {"fit", "crop", "match", "dither", "strength", "brightness", "contrast", "saturation"},
         "any 64 x 80 picture to the face colours, saved as .bmp (the accepted form) or .png;\n"
         "with --fit a picture of any size (PNG, JPEG, BMP, GIF, WebP, TIFF)",
         false,
         RunConvert},
        {"diff",
         "FACEFILE",
         {"against", "png", "scale"},
         "one line per face that differs from the backup copy FACEFILE.bak (or FILE): id, page,\n"
         "slot and the number of pixels that differ; faces that only one file holds are named as\n"
         "such. Exit status 0 whether or not anything differs. --png draws every changed face as\n"
         "the original, the face now, and the face with the differing pixels marked (--scale 1 to\n"
         "8 enlarges them)",
         true,
         RunDiff},
        {"restore",
         "FACEFILE ID|all",
         {"from"},
         "writes face ID, or every face that differs, back from FACEFILE.bak (or FILE), in place;\n"
         "says how many faces it wrote. Refuses an ID that the backup does not hold",
         false,
         RunRestore},
    };
    return table;
}

const OptionSpec* FindOption(std::string_view name) {
    const auto& table = OptionTable();
    const auto found = std::find_if(table.begin(), table.end(), [&](const OptionSpec& option) {
        return option.name == name || (!option.alias.empty() && option.alias == name);
    });
    return found == table.end() ? nullptr : &*found;
}

const CommandSpec* FindCommand(std::string_view name) {
    const auto& table = CommandTable();
    const auto found = std::find_if(table.begin(), table.end(), [&](const CommandSpec& command) {
        return command.name == name;
    });
    return found == table.end() ? nullptr : &*found;
}

std::size_t OperandCount(const CommandSpec& command) {
    if (command.operands.empty()) return 0;
    return static_cast<std::size_t>(
               std::count(command.operands.begin(), command.operands.end(), ' ')) +
           1;
}

std::optional<int> ParseScale(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < 1 || value > kMaxContactSheetScale) return std::nullopt;
    return value;
}

}  // namespace marvkao::cli
