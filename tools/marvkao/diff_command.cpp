#include <cstring>

#include "command_table.h"
#include "commands.h"
#include "face_selection.h"
#include "facedata/face_codec.h"
#include "imageio/face_change_sheet.h"
#include "output_format.h"
#include "picture/face_backup.h"
#include "picture/face_file_compare.h"
#include "record_stream.h"
#include "sheet_output.h"

namespace marvkao::cli {
namespace {

// What differs among the selected faces; the faces themselves are not kept.
struct Differences {
    std::vector<ChangedFace> changed;   // in id order
    std::vector<IdRange> onlyInLonger;  // selected ids that only the longer file holds
    std::string longerPath;
    std::uint64_t currentTrailing = 0;
    std::uint64_t originalTrailing = 0;

    bool Any() const {
        return !changed.empty() || !onlyInLonger.empty() || currentTrailing != 0 ||
               originalTrailing != 0;
    }
};

Result<Differences, std::string> Compare(RecordStream& current, RecordStream& original,
                                         const std::vector<IdRange>& ids) {
    Differences found;
    const int both = std::min(current.Count(), original.Count());
    found.longerPath = current.Count() > original.Count() ? current.Path() : original.Path();
    found.currentTrailing = current.TrailingBytes();
    found.originalTrailing = original.TrailingBytes();
    for (const IdRange& range : ids) {
        for (int id = range.first; id <= std::min(range.last, both); ++id) {
            const std::uint8_t* now = current.Record(id);
            const std::uint8_t* before = original.Record(id);
            if (now == nullptr || before == nullptr) {
                return "cannot read face " + std::to_string(id) + " of " +
                       Quoted(now == nullptr ? current.Path() : original.Path());
            }
            if (std::memcmp(now, before, kPlanarFaceBytes) != 0) {
                found.changed.push_back({id, CountDifferingPixels(now, before)});
            }
        }
        if (range.last > both)
            found.onlyInLonger.push_back({std::max(range.first, both + 1), range.last});
    }
    return found;
}

std::string FacePlace(int id) {
    return "face " + std::to_string(id) + " (page " + std::to_string(PageOfFace(id)) + ", slot " +
           std::to_string(SlotOfFace(id)) + ")";
}

void PrintText(const Differences& found, const std::string& currentPath,
               const std::string& originalPath) {
    for (const ChangedFace& face : found.changed) {
        PrintLine(FacePlace(face.id) + ": " + std::to_string(face.differingPixels) +
                  (face.differingPixels == 1 ? " pixel differs" : " pixels differ"));
    }
    for (const IdRange& range : found.onlyInLonger) {
        for (int id = range.first; id <= range.last; ++id) {
            PrintLine(FacePlace(id) + ": only in " + Quoted(found.longerPath));
        }
    }
    const auto noteTrailing = [](std::uint64_t bytes, const std::string& path) {
        if (bytes == 0) return;
        PrintLine(Quoted(path) + " ends in " + std::to_string(bytes) +
                  " bytes that make no whole face");
    };
    noteTrailing(found.currentTrailing, currentPath);
    noteTrailing(found.originalTrailing, originalPath);
}

void PrintTsv(const Differences& found) {
    PrintLine("id\tpage\tslot\tdiffering_pixels\tonly_in");
    for (const ChangedFace& face : found.changed) {
        PrintLine(std::to_string(face.id) + "\t" + std::to_string(PageOfFace(face.id)) + "\t" +
                  std::to_string(SlotOfFace(face.id)) + "\t" +
                  std::to_string(face.differingPixels) + "\t");
    }
    for (const IdRange& range : found.onlyInLonger) {
        for (int id = range.first; id <= range.last; ++id) {
            PrintLine(std::to_string(id) + "\t" + std::to_string(PageOfFace(id)) + "\t" +
                      std::to_string(SlotOfFace(id)) + "\t\t" + TsvField(found.longerPath));
        }
    }
}

void PrintJson(const Differences& found, const std::string& currentPath,
               const std::string& originalPath) {
    PrintLine("{\"file\": " + JsonString(currentPath) +
              ", \"against\": " + JsonString(originalPath) + ",");
    PrintLine(" \"changed\": [");
    for (std::size_t i = 0; i < found.changed.size(); ++i) {
        const ChangedFace& face = found.changed[i];
        PrintLine("  {\"id\": " + std::to_string(face.id) +
                  ", \"page\": " + std::to_string(PageOfFace(face.id)) +
                  ", \"slot\": " + std::to_string(SlotOfFace(face.id)) +
                  ", \"differing_pixels\": " + std::to_string(face.differingPixels) + "}" +
                  (i + 1 == found.changed.size() ? "" : ","));
    }
    std::string onlyIn;
    for (const IdRange& range : found.onlyInLonger) {
        for (int id = range.first; id <= range.last; ++id) {
            onlyIn += (onlyIn.empty() ? "" : ", ") + std::to_string(id);
        }
    }
    PrintLine(" ], \"only_in_longer\": {\"file\": " + JsonString(found.longerPath) +
              ", \"ids\": [" + onlyIn + "]},");
    PrintLine(" \"trailing_bytes\": {\"file\": " + std::to_string(found.currentTrailing) +
              ", \"against\": " + std::to_string(found.originalTrailing) + "}}");
}

IndexedFaceImage DecodedFace(RecordStream& file, int id) {
    IndexedFaceImage face{};
    PlanarFaceImage planar{};
    if (const std::uint8_t* record = file.Record(id)) {
        std::memcpy(planar.data(), record, kPlanarFaceBytes);
        DecodePlanarFace(planar, face);
    }
    return face;
}

// The picture of the changed faces. Refused from the count before any face is decoded when it
// would be too large, naming the ids that fit.
CommandStatus DrawChanges(const Differences& found, RecordStream& current, RecordStream& original,
                          const std::string& outPath, int scale) {
    if (found.changed.empty()) {
        if (!IsStandardStream(outPath)) {
            PrintLine("no face that both files hold differs; " + Quoted(outPath) + " not written");
        }
        return {};
    }
    constexpr int kTilesPerChange = 3;
    const std::size_t fitting = MaxContactSheetFaces({scale, kTilesPerChange}) / kTilesPerChange;
    if (found.changed.size() > fitting) {
        return "a picture of " + std::to_string(found.changed.size()) +
               " changed faces at --scale " + std::to_string(scale) +
               " would be larger than 32767 pixels; at most " + std::to_string(fitting) +
               " fit, such as --ids " + std::to_string(found.changed.front().id) + "-" +
               std::to_string(found.changed[fitting - 1].id);
    }
    std::vector<FaceChange> changes;
    changes.reserve(found.changed.size());
    for (const ChangedFace& face : found.changed) {
        changes.push_back({face.id, DecodedFace(original, face.id), DecodedFace(current, face.id)});
    }
    const auto sheet = RenderFaceChangeSheet(changes, scale);
    if (!sheet) return SheetRefusal(sheet.error(), outPath);
    if (auto written = WriteSheet(sheet.value(), outPath); !written) return written;
    if (!IsStandardStream(outPath)) {
        PrintLine("drew " + std::to_string(changes.size()) + " changed faces to " +
                  Quoted(outPath));
    }
    return {};
}

}  // namespace

CommandStatus RunDiff(const CommandLine& commandLine) {
    const std::optional<std::string> scale = commandLine.Value("scale");
    const std::optional<std::string> pngPath = commandLine.Value("png");
    if (scale && !pngPath) return std::string("diff takes --scale only with --png");
    if (pngPath && IsStandardStream(*pngPath) && FormatOf(commandLine) != OutputFormat::Text) {
        return std::string(
            "diff --png - writes the picture to standard output; --format "
            "cannot share it");
    }
    const std::string& currentPath = commandLine.operands[0];
    const std::string originalPath =
        commandLine.Value("against").value_or(BackupPathFor(currentPath));
    auto current = RecordStream::Open(currentPath);
    if (!current) return current.error();
    auto original = RecordStream::Open(originalPath);
    if (!original) return original.error();
    const int longest = std::max(current.value().Count(), original.value().Count());
    const auto ids = SelectedFaces(commandLine, longest, currentPath);
    if (!ids) return ids.error();

    const auto found = Compare(current.value(), original.value(), ids.value());
    if (!found) return found.error();
    // With the picture on standard output, the report stays off it.
    if (!pngPath || !IsStandardStream(*pngPath)) {
        switch (FormatOf(commandLine)) {
            case OutputFormat::Text:
                PrintText(found.value(), currentPath, originalPath);
                break;
            case OutputFormat::Tsv:
                PrintTsv(found.value());
                break;
            case OutputFormat::Json:
                PrintJson(found.value(), currentPath, originalPath);
                break;
        }
    }
    if (pngPath) {
        const int scaleValue = scale ? ParseScale(*scale).value_or(1) : 1;
        auto drawn =
            DrawChanges(found.value(), current.value(), original.value(), *pngPath, scaleValue);
        if (!drawn) return drawn;
    }
    return CommandStatus::SucceededWith(found.value().Any() ? 1 : 0);
}

}  // namespace marvkao::cli
