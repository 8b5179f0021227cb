// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_table.h"

#include <algorithm>
#include <charconv>

#include "commands.h"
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
        {"against", "", "FILE", "", nullptr},
        {"png", "", "OUT.png", "", nullptr},
        {"from", "", "FILE", "", nullptr},
        {"remove", "", "", "", nullptr},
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
         {"map"},
         "writes the picture over face ID. Without --map the picture must be a bitmap that\n"
         "\"그림 열기\" accepts (64 x 80, 8 bits per pixel, 8 colours used; pixel values are "
         "colour\n"
         "indices). With --map any 64 x 80 picture (PNG, BMP, GIF, ...) is mapped by colour: face\n"
         "colours keep their index, other colours take the nearest face colour (Euclidean "
         "distance\n"
         "in RGB; alpha is ignored). Before the first write a copy FACEFILE.bak is kept; when it\n"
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
         {},
         "any 64 x 80 picture to the face colours, saved as .bmp (the accepted form) or .png",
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
        {"find",
         "FACEFILE TEXT",
         {"names"},
         "the faces TEXT finds, in the lines of list: an id (17), a range of ids (10-20), a part\n"
         "of a name (Latin letters in either case) or the Hangul initials of a name (ㄱㅊㅅ finds\n"
         "김철수). Exit status 0 when it finds faces, 1 when none, 2 on an error",
         false,
         RunFind,
         2},
        {"name",
         "NAMESFILE ID [NAME]",
         {"remove"},
         "names face ID NAME in the names list (code page 949), or with --remove ID takes its\n"
         "name away. Only the line of that face changes (or a line is added at the end); a copy\n"
         "NAMESFILE.bak is kept before the first change. Refuses a name that is empty, holds\n"
         "white space or \"=\", has a character code page 949 lacks, or is too long for a line",
         false,
         RunName},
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

std::size_t RequiredOperandCount(const CommandSpec& command) {
    return OperandCount(command) - static_cast<std::size_t>(std::count(
                                       command.operands.begin(), command.operands.end(), '['));
}

std::optional<int> ParseScale(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < 1 || value > kMaxContactSheetScale) return std::nullopt;
    return value;
}

}  // namespace marvkao::cli
