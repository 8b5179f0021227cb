// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "commands.h"
#include "face_file_access.h"
#include "facedata/face_store.h"
#include "imageio/face_name_text.h"
#include "output_format.h"
#include "run_language.h"

namespace marvkao::cli {
namespace {

// One face: id, page, slot, byte offset and name. Nothing of the faces' pictures is read.
struct ListRow {
    int id = 0;
    std::string name;  // UTF-8
};

// The widths match the header that PrintHeader writes for the text form: 7, 5, 4 and 11 columns
// with one space between them, then two spaces before the name. Change one and the other has to
// follow, as do the translations of the header.
std::string TextLine(const ListRow& row) {
    // The widths are minimums, so long numbers push the line wider. Three ints of up to 11
    // characters, a long long of up to 20 and 5 spaces make 58, which still fits with the closing
    // zero.
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, "%7d %5d %4d %11lld  ", row.id, PageOfFace(row.id),
                  SlotOfFace(row.id), static_cast<long long>(RecordOffset(row.id)));
    // The name is appended outside the buffer, so its length is not bound by the 64 bytes.
    return numbers + row.name;
}

std::string TsvLine(const ListRow& row) {
    // Only the name goes through TsvField: the other fields are numbers and cannot hold a tab or a
    // line end.
    return std::to_string(row.id) + "\t" + std::to_string(PageOfFace(row.id)) + "\t" +
           std::to_string(SlotOfFace(row.id)) + "\t" + std::to_string(RecordOffset(row.id)) + "\t" +
           TsvField(row.name);
}

// JSON allows no comma after the last element of an array, so the caller has to know whether
// another row follows.
std::string JsonLine(const ListRow& row, bool last) {
    return "  {\"id\": " + std::to_string(row.id) +
           ", \"page\": " + std::to_string(PageOfFace(row.id)) +
           ", \"slot\": " + std::to_string(SlotOfFace(row.id)) +
           ", \"offset\": " + std::to_string(RecordOffset(row.id)) +
           ", \"name\": " + JsonString(row.name) + "}" + (last ? "" : ",");
}

void PrintHeader(OutputFormat format) {
    switch (format) {
        case OutputFormat::Text:
            PrintLine(Tr("marvkao", "     id  page slot      offset  name"));
            break;
        case OutputFormat::Tsv:
            PrintLine("id\tpage\tslot\toffset\tname");
            break;
        case OutputFormat::Json:
            PrintLine("[");
            break;
    }
}

}  // namespace

// The face file is opened first because its face count is handed to the reader of the names. A
// failure in either returns before anything is printed.
Result<NamedFaces, std::string> OpenNamedFaces(const CommandLine& commandLine) {
    auto faces = OpenFaceFile(commandLine.operands[0]);
    if (!faces) return faces.error();
    NamedFaces named{std::move(faces).value(), {}, NameEncoding{}};
    if (const auto namesPath = commandLine.Value("names")) {
        auto read = ReadFaceNames(*namesPath, named.faces.Count());
        if (!read) return read.error();
        named.names = std::move(read).value();
    }
    // One encoding is detected from all the names together and kept, so NameText decodes them all
    // the same way. Without --names this runs on the empty default list.
    named.encoding = DetectNameEncoding(named.names.Names());
    return named;
}

std::string NamedFaces::NameText(int id) const {
    // An unnamed face gives an empty text here and is still listed, with an empty name column.
    const std::string_view nameBytes = names.Name(id);
    return nameBytes.empty() ? std::string() : ToUtf8(DecodeFaceName(nameBytes, encoding));
}

// Prints the header and then the rows whose id passes `wanted`, in ascending id order. The filter
// is asked before the name is decoded.
void PrintFaceLines(const CommandLine& commandLine, const NamedFaces& named,
                    const std::function<bool(int)>& wanted) {
    const OutputFormat format = FormatOf(commandLine);
    PrintHeader(format);
    // A JSON row learns whether it is the last only when the next wanted face comes or none does.
    std::optional<ListRow> pendingJsonRow;
    for (int id = 1; id <= named.faces.Count(); ++id) {
        if (!wanted(id)) continue;
        const ListRow row{id, named.NameText(id)};
        switch (format) {
            case OutputFormat::Text:
                PrintLine(TextLine(row));
                break;
            case OutputFormat::Tsv:
                PrintLine(TsvLine(row));
                break;
            case OutputFormat::Json:
                // With faces 3, 7 and 9 wanted, row 3 is printed when 7 arrives and row 7 when 9
                // arrives, both with a comma; row 9 is left for after the loop.
                if (pendingJsonRow) PrintLine(JsonLine(*pendingJsonRow, false));
                pendingJsonRow = row;
                break;
        }
    }
    // Still empty when no face was wanted or the form is not JSON. An empty JSON listing is then
    // "[" and "]", which is a valid empty array.
    if (pendingJsonRow) PrintLine(JsonLine(*pendingJsonRow, true));
    if (format == OutputFormat::Json) PrintLine("]");
}

CommandStatus RunList(const CommandLine& commandLine) {
    const auto named = OpenNamedFaces(commandLine);
    if (!named) return named.error();
    PrintFaceLines(commandLine, named.value(), [](int) { return true; });
    return {};
}

}  // namespace marvkao::cli
