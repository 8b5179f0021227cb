#include "command_table.h"

#include <algorithm>
#include <charconv>

#include "commands.h"
#include "imageio/contact_sheet.h"
#include "pack_commands.h"

namespace marvkao::cli {
namespace {

std::optional<std::string> CheckScale(std::string_view text) {
    if (ParseScale(text)) return std::nullopt;
    return "--scale wants a whole number from 1 to " + std::to_string(kMaxContactSheetScale) +
           ", not '" + std::string(text) + "'";
}

std::optional<std::string> CheckPrefer(std::string_view text) {
    if (text == "first" || text == "last") return std::nullopt;
    return "--prefer wants first or last, not '" + std::string(text) + "'";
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
        {"ids", "", "LIST", "", nullptr},
        {"title", "", "T", "", nullptr},
        {"author", "", "A", "", nullptr},
        {"dry-run", "", "", "", nullptr},
        {"skip-conflicts", "", "", "", nullptr},
        {"output", "o", "OUT.mkpack", "", nullptr},
        {"prefer", "", "first|last", "", CheckPrefer},
        {"game", "", "GAMEDIR", "", nullptr},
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
        {"pack",
         "GAMEDIR OUT.mkpack",
         {"against", "ids", "title", "author", "names"},
         "a face pack of the faces of every face file in GAMEDIR that differ from its .bak (or\n"
         "from the same file in the folder given with --against); --ids 1,5,10-20 keeps those\n"
         "ids only, --names names them from a names list",
         true,
         RunPack},
        {"apply",
         "PACK GAMEDIR",
         {"dry-run", "skip-conflicts"},
         "writes the pack's faces into the face files of GAMEDIR: a face that still holds the\n"
         "pack's base record is written, one that holds the new record already is left alone,\n"
         "any other is a conflict. With a conflict nothing is written and the exit status is 2;\n"
         "--skip-conflicts writes the rest, --dry-run only says what would happen",
         false,
         RunApply},
        {"revert",
         "PACK GAMEDIR",
         {"dry-run", "skip-conflicts"},
         "takes the pack back: faces that hold the pack's new record get its base record again",
         false,
         RunRevert},
        {"merge",
         "PACK1 PACK2 ...",
         {"output", "prefer"},
         "one pack of several (-o OUT.mkpack). Different new records for one face are a\n"
         "conflict (exit status 2, nothing written) unless --prefer first|last says which wins;\n"
         "packs that start a face from different records are always a conflict",
         true,
         RunMerge},
        {"show",
         "PACK",
         {"png", "game"},
         "title, author, notes and the faces of a pack; --game says for each face what apply\n"
         "would do to that game folder, --png draws each face before and after",
         true,
         RunShow},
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

bool TakesMoreOperands(const CommandSpec& command) { return command.operands.ends_with("..."); }

std::optional<int> ParseScale(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < 1 || value > kMaxContactSheetScale) return std::nullopt;
    return value;
}

}  // namespace marvkao::cli
