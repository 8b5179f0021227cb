#include <cstdio>
#include <string>

#include "commands.h"
#include "face_file_access.h"
#include "imageio/face_name_text.h"
#include "output_format.h"

namespace marvkao::cli {
namespace {

// One face: id, page, slot, byte offset and name. Nothing of the faces' pictures is read.
struct ListRow {
    int id = 0;
    std::string name;  // UTF-8
};

std::string TextLine(const ListRow& row) {
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, "%7d %5d %4d %11lld  ", row.id, PageOfFace(row.id),
                  SlotOfFace(row.id), static_cast<long long>(RecordOffset(row.id)));
    return numbers + row.name;
}

std::string TsvLine(const ListRow& row) {
    return std::to_string(row.id) + "\t" + std::to_string(PageOfFace(row.id)) + "\t" +
           std::to_string(SlotOfFace(row.id)) + "\t" + std::to_string(RecordOffset(row.id)) + "\t" +
           TsvField(row.name);
}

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
            PrintLine("     id  page slot      offset  name");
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

CommandStatus RunList(const CommandLine& commandLine) {
    const std::string& faceFilePath = commandLine.operands[0];
    const auto faces = OpenFaceFile(faceFilePath);
    if (!faces) return faces.error();
    const int count = faces.value().Count();
    FaceNames names;
    if (const auto namesPath = commandLine.Value("names")) {
        auto read = ReadFaceNames(*namesPath, count);
        if (!read) return read.error();
        names = std::move(read).value();
    }
    const NameEncoding encoding = DetectNameEncoding(names.All());
    const OutputFormat format = FormatOf(commandLine);
    PrintHeader(format);
    for (int id = 1; id <= count; ++id) {
        const std::string_view nameBytes = names.Name(id);
        const ListRow row{
            id, nameBytes.empty() ? std::string() : ToUtf8(DecodeFaceName(nameBytes, encoding))};
        switch (format) {
            case OutputFormat::Text:
                PrintLine(TextLine(row));
                break;
            case OutputFormat::Tsv:
                PrintLine(TsvLine(row));
                break;
            case OutputFormat::Json:
                PrintLine(JsonLine(row, id == count));
                break;
        }
    }
    if (format == OutputFormat::Json) PrintLine("]");
    return {};
}

}  // namespace marvkao::cli
