// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_table.h"

#include <QtGlobal>
#include <algorithm>
#include <charconv>

#include "commands.h"
#include "face_selection.h"
#include "fit_options.h"
#include "imageio/contact_sheet.h"
#include "output_format.h"
#include "pack_commands.h"
#include "run_language.h"

namespace marvkao::cli {
namespace {

// Refusal check for one --scale value, with the contract the other Check functions in this
// namespace share: nothing means the value is accepted, a text is the one-line refusal to show. It
// accepts exactly what ParseScale accepts, and RunDiff later reads the value with the same
// function, so check and use cannot disagree. Keep the limit in ParseScale and not here; the
// message takes it from the same constant.
std::optional<std::string> CheckScale(std::string_view text) {
    if (ParseScale(text)) return std::nullopt;
    return Fill(Tr("marvkao", "--scale wants a whole number from 1 to %1, not '%2'"),
                {std::to_string(kMaxContactSheetScale), text});
}

// Only the form and the lower bound are tested, because the check sees the text alone and cannot
// know how many pages a face file has. "0", "-2", "1.5" and a number too large for an int all get
// this same message.
std::optional<std::string> CheckPage(std::string_view text) {
    if (ParsePositiveNumber(text)) return std::nullopt;
    return Fill(Tr("marvkao", "--page wants a page number from 1, not '%1'"), {text});
}

// Runs the whole parse and throws the ranges away; only the parser's own message is kept, so the
// refusal can say what is wrong with the list. Whether the ids exist in a face file cannot be told
// from the text.
std::optional<std::string> CheckIds(std::string_view text) {
    const auto ranges = ParseIdRanges(text);
    if (ranges) return std::nullopt;
    return ranges.error();
}

// Passes exactly the texts ParseOutputFormat knows. A format added there must also be added to
// this message and to the help text of the "format" row.
std::optional<std::string> CheckFormat(std::string_view text) {
    if (ParseOutputFormat(text)) return std::nullopt;
    return Fill(Tr("marvkao", "--format wants text, tsv or json, not '%1'"), {text});
}

// Counts the words of an operands text from the command table, leaving out those that start with
// "[" when onlyRequired is set. Words must be separated by exactly one space: a second space in a
// row would count as one more word. "FACEFILE [ID|all] OUT" gives 3, or 2 with onlyRequired. An
// empty text gives 0.
std::size_t CountWords(std::string_view text, bool onlyRequired) {
    std::size_t count = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        // For the last word find returns npos, which min turns into the text's size. With
        // "FACEFILE [ID|all] OUT" (21 characters) the ends are 8, 17 and 21.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        // Only the first character of a word is looked at, so an optional operand must have its
        // bracket in front and no space inside: "[ID all]" would count as an optional word and a
        // required one.
        if (!onlyRequired || text[at] != '[') ++count;
        // Steps over the space. After the last word this is one past the size, which ends the
        // loop.
        at = end + 1;
    }
    return count;
}

// Compares the exact text, so "First" or an empty value is refused. The two words also stand in
// the message and in the row's value name, and the three must stay the same.
std::optional<std::string> CheckPrefer(std::string_view text) {
    if (text == "first" || text == "last") return std::nullopt;
    return Fill(Tr("marvkao", "--prefer wants first or last, not '%1'"), {text});
}

}  // namespace

// The rows are filled by position: name, alias, value name, help, check. An empty value name makes
// the option a switch. A null check leaves the value to the command, as for file paths, which can
// only be judged by opening them. The alias stands without its dash, like the name.
const std::vector<OptionSpec>& OptionTable() {
    // Built on the first call and never changed afterwards, so references to the table and the row
    // pointers from FindOption stay valid until the program ends. The rows hold views and pointers
    // to text, not copies, so what goes into them must live as long; string literals do.
    // QT_TRANSLATE_NOOP only marks a text for translation and leaves the literal as it is, so the
    // table holds the untranslated text whatever language is in use.
    static const std::vector<OptionSpec> table = {
        {"names", "", "FILE",
         QT_TRANSLATE_NOOP(
             "marvkao",
             "the names list (MarvData.txt): lines of name=number, code page 949 or UTF-8"),
         nullptr},
        {"ids", "", "A-B,C",
         QT_TRANSLATE_NOOP("marvkao", "only these faces: ids and ranges of ids, such as 1-15,31"),
         CheckIds},
        {"page", "", "N",
         QT_TRANSLATE_NOOP("marvkao",
                           "only the faces of page N (15 a page, as the editor shows them)"),
         CheckPage},
        {"format", "", "FORMAT", QT_TRANSLATE_NOOP("marvkao", "text (the default), tsv or json"),
         CheckFormat},
        {"quiet", "q", "", QT_TRANSLATE_NOOP("marvkao", "no progress line on standard error"),
         nullptr},
        {"scale", "", "N", "", CheckScale},
        {"map", "", "", "", nullptr},
        {"fit", "", "",
         QT_TRANSLATE_NOOP("marvkao",
                           "(convert, import) any picture of any size: the frame scaled to 64 x 80 "
                           "in linear light "
                           "and\nmatched to the face colours; the options below need it"),
         nullptr},
        {"crop", "", "X,Y,W,H",
         QT_TRANSLATE_NOOP("marvkao",
                           "the frame in picture pixels (default: the largest centred 4:5)"),
         CheckCrop},
        {"match", "", "de2000|lab|rgb",
         QT_TRANSLATE_NOOP("marvkao", "nearest colour by CIEDE2000 (default), CIELAB or sRGB"),
         CheckMatch},
        {"dither", "", "METHOD",
         QT_TRANSLATE_NOOP("marvkao", "none (default), atkinson, fs, jjn, bayer4 or bayer8"),
         CheckDither},
        {"strength", "", "0-100",
         QT_TRANSLATE_NOOP("marvkao", "percent of the dithering error carried (default 100)"),
         CheckStrength},
        {"brightness", "", "-100-100",
         QT_TRANSLATE_NOOP("marvkao", "brightness before matching (default 0)"), CheckAdjustment},
        {"contrast", "", "-100-100",
         QT_TRANSLATE_NOOP("marvkao", "contrast before matching (default 0)"), CheckAdjustment},
        {"saturation", "", "-100-100",
         QT_TRANSLATE_NOOP("marvkao", "saturation before matching (default 0)"), CheckAdjustment},
        {"against", "", "FILE", "", nullptr},
        {"png", "", "OUT.png", "", nullptr},
        {"from", "", "FILE", "", nullptr},
        {"remove", "", "", "", nullptr},
        {"title", "", "T", "", nullptr},
        {"author", "", "A", "", nullptr},
        {"dry-run", "", "", "", nullptr},
        {"skip-conflicts", "", "", "", nullptr},
        {"output", "o", "OUT.mkpack", "", nullptr},
        {"prefer", "", "first|last", "", CheckPrefer},
        {"game", "", "GAMEDIR", "", nullptr},
        {"help", "h", "",
         QT_TRANSLATE_NOOP("marvkao", "this text, or with a command that command's"), nullptr},
        {"version", "", "", QT_TRANSLATE_NOOP("marvkao", "the version"), nullptr},
    };
    // Returned by reference: a copy would give its callers row pointers that die with the copy.
    return table;
}

// The rows are filled by position: name, operands, options, description, needsGui, run, and last
// the failure status, which is 1 where a row leaves it out. Only diff and find set it to 2,
// because both use exit status 1 for an ordinary result (faces differ, nothing found) and a script
// must be able to tell that from an error. The option names are plain text that the compiler does
// not compare with OptionTable(), so a renamed option has to be changed in both tables.
const std::vector<CommandSpec>& CommandTable() {
    // Shared and unchanged after the first call, like the option table, so a CommandLine can keep
    // a plain pointer to its row. The operands text is more than help: the operand counts are
    // worked out from its words, so rewording it changes how many operands a command takes.
    static const std::vector<CommandSpec> table = {
        {"list",
         "FACEFILE",
         {"names", "format"},
         QT_TRANSLATE_NOOP(
             "marvkao",
             "one line per face: id, page, slot (0-14 on the page), byte offset and name"),
         false,
         RunList},
        {"export",
         "FACEFILE [ID|all] OUT",
         {"ids", "page", "quiet"},
         QT_TRANSLATE_NOOP(
             "marvkao",
             "one face to OUT (.bmp in the form the editor's \"그림 열기\" accepts, or .png; - "
             "for\n"
             "standard output as .bmp), or with \"all\", --ids or --page those faces into the "
             "folder\n"
             "OUT as NNNN.bmp (the id in as many digits as the file's largest id, at least four)"),
         false,
         RunExport},
        {"import",
         "FACEFILE ID PICTURE",
         {"map", "fit", "crop", "match", "dither", "strength", "brightness", "contrast",
          "saturation"},
         QT_TRANSLATE_NOOP(
             "marvkao",
             "writes the picture (- for standard input) over face ID. Without --map the picture "
             "must\n"
             "be a bitmap that \"그림 열기\" accepts (64 x 80, 8 bits per pixel, 8 colours used; "
             "pixel\n"
             "values are colour indices). With --map any 64 x 80 picture (PNG, BMP, GIF, ...) is\n"
             "mapped by colour: face colours keep their index, other colours take the nearest "
             "face\n"
             "colour (Euclidean distance in RGB; alpha is ignored). With --fit any picture of any "
             "size\n"
             "is cropped, scaled and dithered into a face (see --fit). Before the first write a "
             "copy\n"
             "FACEFILE.bak is kept; when it cannot be made, nothing is written."),
         false,
         RunImport},
        {"sheet",
         "FACEFILE OUT.png",
         {"names", "scale", "ids", "page"},
         QT_TRANSLATE_NOOP(
             "marvkao",
             "the faces (all, or --ids/--page) on one picture with ids and names, 15 a row (one "
             "page\n"
             "of the editor); --scale 1 to 8 enlarges every face pixel; - writes a PNG to "
             "standard\n"
             "output. A sheet larger than 32767 pixels is refused before any face is read"),
         true,
         RunSheet},
        {"convert",
         "PICTURE OUT.bmp",
         {"fit", "crop", "match", "dither", "strength", "brightness", "contrast", "saturation"},
         QT_TRANSLATE_NOOP(
             "marvkao",
             "any 64 x 80 picture to the face colours, saved as .bmp (the accepted form) or .png;\n"
             "with --fit a picture of any size (PNG, JPEG, BMP, GIF, WebP, TIFF); - reads "
             "standard\n"
             "input or writes a .bmp to standard output"),
         false,
         RunConvert},
        {"diff",
         "FACEFILE",
         {"against", "png", "scale", "ids", "page", "format"},
         QT_TRANSLATE_NOOP(
             "marvkao",
             "one line per face that differs from the backup copy FACEFILE.bak (or FILE): id, "
             "page,\n"
             "slot and the number of pixels that differ; faces that only one file holds are named "
             "as\n"
             "such. --ids/--page compare only those faces. Exit status 0 when nothing differs, 1 "
             "when\n"
             "faces differ, 2 on an error. --png draws every changed face as the original, the "
             "face\n"
             "now, and the face with the differing pixels marked (--scale 1 to 8 enlarges them)"),
         true,
         RunDiff,
         2},
        {"restore",
         "FACEFILE ID|all",
         {"from", "quiet"},
         QT_TRANSLATE_NOOP(
             "marvkao",
             "writes face ID, or every face that differs, back from FACEFILE.bak (or FILE), in "
             "place;\n"
             "says how many faces it wrote. Refuses an ID that the backup does not hold"),
         false,
         RunRestore},
        {"find",
         "FACEFILE TEXT",
         {"names", "format"},
         QT_TRANSLATE_NOOP(
             "marvkao",
             "the faces TEXT finds, in the lines of list: an id (17), a range of ids (10-20), a "
             "part\n"
             "of a name (Latin letters in either case) or the Hangul initials of a name "
             "(\"ㄱㅊㅅ\" "
             "finds\n"
             "\"김철수\"). Exit status 0 when it finds faces, 1 when none, 2 on an error"),
         false,
         RunFind,
         2},
        {"name",
         "NAMESFILE ID [NAME]",
         {"remove"},
         QT_TRANSLATE_NOOP(
             "marvkao",
             "names face ID NAME in the names list (code page 949), or with --remove ID takes its\n"
             "name away. Only the line of that face changes (or a line is added at the end); a "
             "copy\n"
             "NAMESFILE.bak is kept before the first change. Refuses a name that is empty, holds\n"
             "white space or \"=\", has a character code page 949 lacks, or is too long for a "
             "line"),
         false,
         RunName},
        {"pack",
         "GAMEDIR OUT.mkpack",
         {"against", "ids", "title", "author", "names"},
         QT_TRANSLATE_NOOP(
             "marvkao",
             "a face pack of the faces of every face file in GAMEDIR that differ from its .bak "
             "(or\n"
             "from the same file in the folder given with --against); --ids 1,5,10-20 keeps those\n"
             "ids only, --names names them from a names list"),
         false,
         RunPack},
        {"apply",
         "PACK GAMEDIR",
         {"dry-run", "skip-conflicts"},
         QT_TRANSLATE_NOOP(
             "marvkao",
             "writes the pack's faces into the face files of GAMEDIR: a face that still holds the\n"
             "pack's base record is written, one that holds the new record already is left alone,\n"
             "any other is a conflict. With a conflict nothing is written and the exit status is "
             "2;\n"
             "--skip-conflicts writes the rest, --dry-run only says what would happen"),
         false,
         RunApply},
        {"revert",
         "PACK GAMEDIR",
         {"dry-run", "skip-conflicts"},
         QT_TRANSLATE_NOOP("marvkao",
                           "takes the pack back: faces that hold the pack's new record get its "
                           "base record again"),
         false,
         RunRevert},
        {"merge",
         "PACK1 PACK2 ...",
         {"output", "prefer"},
         QT_TRANSLATE_NOOP(
             "marvkao",
             "one pack of several (-o OUT.mkpack). Different new records for one face are a\n"
             "conflict (exit status 2, nothing written) unless --prefer first|last says which "
             "wins;\n"
             "packs that start a face from different records are always a conflict"),
         false,
         RunMerge},
        {"show",
         "PACK",
         {"png", "game"},
         QT_TRANSLATE_NOOP(
             "marvkao",
             "title, author, notes and the faces of a pack; --game says for each face what apply\n"
             "would do to that game folder, --png draws each face before and after"),
         true,
         RunShow},
    };
    // The same table on each call, which is what lets FindCommand hand out the address of a row.
    return table;
}

// Looks a name up without its dashes, by exact text, as a name or an alias: "o" and "output" both
// give the "output" row. The first match wins, so an alias must not equal another row's name or
// alias.
const OptionSpec* FindOption(std::string_view name) {
    const auto& table = OptionTable();
    const auto found = std::find_if(table.begin(), table.end(), [&](const OptionSpec& option) {
        // Most rows have an empty alias. Without the test for it, looking up an empty name would
        // match the first such row, "names", instead of finding nothing.
        return option.name == name || (!option.alias.empty() && option.alias == name);
    });
    // Turns the iterator into a pointer to the row inside the static table; the caller does not
    // own it and must not free it.
    return found == table.end() ? nullptr : &*found;
}

// Exact text only; commands have no aliases. "help" has no row here, so it gives null just as an
// unknown command does, and a caller that accepts the word must deal with it apart from this
// lookup.
const CommandSpec* FindCommand(std::string_view name) {
    const auto& table = CommandTable();
    const auto found = std::find_if(table.begin(), table.end(), [&](const CommandSpec& command) {
        return command.name == name;
    });
    return found == table.end() ? nullptr : &*found;
}

// A closing "..." counts as a word too: merge's "PACK1 PACK2 ..." gives 3 although two packs are
// enough. Ask TakesMoreOperands before using the number as an upper limit.
std::size_t OperandCount(const CommandSpec& command) { return CountWords(command.operands, false); }

// For name's "NAMESFILE ID [NAME]" this is 2 while OperandCount is 3. The "..." is not in
// brackets, so merge gives 3 here as well; for such a command the least is OperandCount - 1, that
// is 2.
std::size_t RequiredOperandCount(const CommandSpec& command) {
    return CountWords(command.operands, true);
}

// Looks only at the end of the text, so the dots must be its last characters; dots further in
// front would count as an ordinary operand.
bool TakesMoreOperands(const CommandSpec& command) { return command.operands.ends_with("..."); }

// ParsePositiveNumber already refuses zero, signs and overflow, so only the upper limit is left to
// test. The limit itself is accepted.
std::optional<int> ParseScale(std::string_view text) {
    const std::optional<int> value = ParsePositiveNumber(text);
    if (!value || *value > kMaxContactSheetScale) return std::nullopt;
    return value;
}

std::optional<int> ParsePositiveNumber(std::string_view text) {
    // The digits are tested first because from_chars would take a leading minus sign. The empty
    // text needs its own test, since all_of is true for an empty range. Leading zeros pass: "007"
    // is 7.
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    // Stays 0 when from_chars reports an overflow, so it must not be used before the error is
    // looked at.
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "2147483648" has digits only but does not fit an int, so from_chars reports it as out of
    // range. "0" converts well and is refused by the last condition.
    if (error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}

}  // namespace marvkao::cli
