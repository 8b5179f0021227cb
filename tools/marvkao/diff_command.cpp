// SPDX-License-Identifier: GPL-3.0-or-later
#include <cerrno>

#include "command_table.h"
#include "commands.h"
#include "common/platform.h"
#include "face_file_access.h"
#include "face_selection.h"
#include "facedata/face_codec.h"
#include "facedata/face_file_store.h"
#include "imageio/face_change_sheet.h"
#include "output_format.h"
#include "picture/face_file_compare.h"
#include "run_language.h"
#include "sheet_output.h"

namespace marvkao::cli {
namespace {

// What differs among the selected faces; the faces themselves are not kept.
struct Differences {
    // Faces that both files hold with different records: the id and the number of differing
    // pixels, without the pixels. DrawChanges takes its first and last suggested ids from this
    // order.
    std::vector<ChangedFace> changed;   // in id order
    std::vector<IdRange> onlyInLonger;  // selected ids that only the longer file holds
    // The file the ids in onlyInLonger belong to. One path is enough, since only one of two files
    // can be the longer. With equal counts it is the copy's path and the list stays empty.
    std::string longerPath;
    // Bytes after the last whole face of each file. They belong to no id, so they are counted for
    // the whole file, whatever faces were selected.
    std::uint64_t currentTrailing = 0;
    std::uint64_t originalTrailing = 0;

    // Decides between exit status 0 and 1. Trailing bytes in either file are enough, even when
    // every selected face is the same.
    bool Any() const {
        return !changed.empty() || !onlyInLonger.empty() || currentTrailing != 0 ||
               originalTrailing != 0;
    }
};

// Joins `id` to the last range when it follows it.
void AddId(std::vector<IdRange>& ranges, int id) {
    // Ids must come in rising order. 16, 17, 18, 20 become the ranges 16-18 and 20-20. An id given
    // twice in a row would start a range of its own.
    if (!ranges.empty() && ranges.back().last + 1 == id) {
        ranges.back().last = id;
    } else {
        ranges.push_back({id, id});
    }
}

// Compares the selected faces a chunk at a time through the face file's owner.
Result<Differences, std::string> Compare(const FaceFileStore& current, const std::string& from,
                                         const std::string& copyPath, std::uint64_t copySize,
                                         const std::vector<IdRange>& ids) {
    Differences found;
    // The division drops an incomplete last face: a copy of ten faces and five bytes more gives 10
    // here and 5 in originalTrailing.
    const int inCopy = static_cast<int>(copySize / kPlanarFaceBytes);
    found.longerPath = current.Count() > inCopy ? current.Path() : copyPath;
    found.currentTrailing = current.SizeWhenOpened() % kPlanarFaceBytes;
    found.originalTrailing = copySize % kPlanarFaceBytes;
    for (const IdRange& range : ids) {
        // The range is passed as first id and count, not first and last. `from` goes along as the
        // user gave it and may be empty, while copyPath is the name already worked out for
        // messages.
        const auto compared = current.ForEachChangedAgainstBackup(
            range.first, static_cast<int>(range.size()),
            [&](int id, const PlanarFaceImage& now, const PlanarFaceImage* before) {
                // No record to compare with means that only the current file holds this face.
                if (before == nullptr) {
                    AddId(found.onlyInLonger, id);
                } else {
                    // The two images are reduced to a count at once, so memory use does not grow
                    // with the pixels of the faces that differ.
                    found.changed.push_back({id, CountDifferingPixels(now.data(), before->data())});
                }
            },
            from);
        // The first failure ends the comparison and drops what was found so far, so no partial
        // report is printed.
        if (!compared) return FaceFileRefusal(compared.error(), current.Path(), copyPath);
        // Faces only the copy holds.
        for (int id = std::max(range.first, current.Count() + 1);
             id <= std::min(range.last, inCopy); ++id) {
            // Ids start at 1, so Count() + 1 is the first one the current file lacks. With 10
            // faces now, 12 in the copy and the range 5-20, this adds 11 and 12. When the current
            // file is as long or longer, the loop does not run.
            AddId(found.onlyInLonger, id);
        }
    }
    return found;
}

// The common start of the lines for changed faces and for faces only one file holds, so that both
// read alike.
std::string FacePlace(int id) {
    return Fill(
        Tr("marvkao", "face %1 (page %2, slot %3)"),
        {std::to_string(id), std::to_string(PageOfFace(id)), std::to_string(SlotOfFace(id))});
}

void PrintText(const Differences& found, const std::string& currentPath,
               const std::string& originalPath) {
    for (const ChangedFace& face : found.changed) {
        // The count goes to Tr and not to Fill, because %n is Qt's plural marker and the
        // translation picks its wording by the number.
        PrintLine(FacePlace(face.id) + ": " +
                  Tr("marvkao", "%n pixel(s) differ", nullptr, face.differingPixels));
    }
    for (const IdRange& range : found.onlyInLonger) {
        for (int id = range.first; id <= range.last; ++id) {
            PrintLine(FacePlace(id) + ": " +
                      Fill(Tr("marvkao", "only in %1"), {Quoted(found.longerPath)}));
        }
    }
    // Called for both files; says nothing for a file that ends on a whole face.
    const auto noteTrailing = [](std::uint64_t bytes, const std::string& path) {
        if (bytes == 0) return;
        PrintLine(Fill(Tr("marvkao", "%1 ends in %2 bytes that make no whole face"),
                       {Quoted(path), std::to_string(bytes)}));
    };
    noteTrailing(found.currentTrailing, currentPath);
    noteTrailing(found.originalTrailing, originalPath);
}

// Every row has the five columns of the heading, so a script can split on tabs without looking at
// the kind of row. The heading is printed even when no row follows. Trailing bytes have no column
// here; they show only in the exit status.
void PrintTsv(const Differences& found) {
    PrintLine("id\tpage\tslot\tdiffering_pixels\tonly_in");
    for (const ChangedFace& face : found.changed) {
        // The tab at the end leaves only_in empty: these faces are in both files.
        PrintLine(std::to_string(face.id) + "\t" + std::to_string(PageOfFace(face.id)) + "\t" +
                  std::to_string(SlotOfFace(face.id)) + "\t" +
                  std::to_string(face.differingPixels) + "\t");
    }
    for (const IdRange& range : found.onlyInLonger) {
        for (int id = range.first; id <= range.last; ++id) {
            // The two tabs in a row leave differing_pixels empty, as there is nothing to count
            // against. Only the path goes through TsvField; the other columns are numbers.
            PrintLine(std::to_string(id) + "\t" + std::to_string(PageOfFace(id)) + "\t" +
                      std::to_string(SlotOfFace(id)) + "\t\t" + TsvField(found.longerPath));
        }
    }
}

// Prints one object in pieces. All its keys are there even when nothing differs, with empty lists
// and zeros, so a reader need not test for them.
void PrintJson(const Differences& found, const std::string& currentPath,
               const std::string& originalPath) {
    PrintLine("{\"file\": " + JsonString(currentPath) +
              ", \"against\": " + JsonString(originalPath) + ",");
    PrintLine(" \"changed\": [");
    for (std::size_t i = 0; i < found.changed.size(); ++i) {
        const ChangedFace& face = found.changed[i];
        // JSON allows no comma after the last element, so the last face goes without one.
        PrintLine("  {\"id\": " + std::to_string(face.id) +
                  ", \"page\": " + std::to_string(PageOfFace(face.id)) +
                  ", \"slot\": " + std::to_string(SlotOfFace(face.id)) +
                  ", \"differing_pixels\": " + std::to_string(face.differingPixels) + "}" +
                  (i + 1 == found.changed.size() ? "" : ","));
    }
    std::string onlyIn;
    for (const IdRange& range : found.onlyInLonger) {
        for (int id = range.first; id <= range.last; ++id) {
            // Ranges are written out as single ids: 11-13 becomes "11, 12, 13".
            onlyIn += (onlyIn.empty() ? "" : ", ") + std::to_string(id);
        }
    }
    PrintLine(" ], \"only_in_longer\": {\"file\": " + JsonString(found.longerPath) +
              ", \"ids\": [" + onlyIn + "]},");
    PrintLine(" \"trailing_bytes\": {\"file\": " + std::to_string(found.currentTrailing) +
              ", \"against\": " + std::to_string(found.originalTrailing) + "}}");
}

// Compare works on the planar records as stored; only the picture needs colour indices, so only
// changed faces are decoded.
IndexedFaceImage Decoded(const PlanarFaceImage& record) {
    IndexedFaceImage face{};
    DecodePlanarFace(record, face);
    return face;
}

// The picture of the changed faces. Refused from the count before any face is decoded when it
// would be too large, naming the ids that fit.
CommandStatus DrawChanges(const Differences& found, const FaceFileStore& current,
                          const std::string& from, const std::string& outPath, int scale) {
    // Faces that only one file holds have no pair to draw, so this can be reached although RunDiff
    // still ends with status 1. Nothing is said when the picture was meant for standard output.
    if (found.changed.empty()) {
        if (!IsStandardStream(outPath)) {
            PrintLine(Fill(Tr("marvkao", "no face that both files hold differs; %1 not written"),
                           {Quoted(outPath)}));
        }
        return {};
    }
    constexpr int kTilesPerChange = 3;
    // Whole changes only: if 100 tiles fit, that is 33 changes and the last tile stays unused.
    const std::size_t fitting = MaxContactSheetFaces({scale, kTilesPerChange}) / kTilesPerChange;
    if (found.changed.size() > fitting) {
        // The suggested range runs from the first changed id to the last that still fits. As the
        // list is in id order, it holds exactly `fitting` changed faces, however many unchanged
        // ones lie between.
        return Fill(Tr("marvkao",
                       "a picture of %1 changed faces at --scale %2 would be larger "
                       "than 32767 pixels; at most %3 fit, such as --ids %4-%5"),
                    {std::to_string(found.changed.size()), std::to_string(scale),
                     std::to_string(fitting), std::to_string(found.changed.front().id),
                     std::to_string(found.changed[fitting - 1].id)});
    }
    std::vector<FaceChange> changes;
    changes.reserve(found.changed.size());
    for (const ChangedFace& face : found.changed) {
        // The records are read again, as Compare kept only counts. Both reads have a face to find,
        // since `changed` lists only ids that both files hold.
        const auto before = current.BackupRecord(face.id, from);
        if (!before) return FaceFileRefusal(before.error(), current.Path(), from);
        const auto now = current.Record(face.id);
        if (!now) return FaceFileRefusal(now.error(), current.Path(), from);
        changes.push_back({face.id, Decoded(before.value()), Decoded(now.value())});
    }
    const auto sheet = RenderFaceChangeSheet(changes, scale);
    if (!sheet) return SheetRefusal(sheet.error(), outPath);
    // Reached only after every record was read and the sheet was drawn, so a failure before this
    // leaves outPath untouched.
    if (auto written = WriteSheet(sheet.value(), outPath); !written) return written;
    if (!IsStandardStream(outPath)) {
        PrintLine(Fill(Tr("marvkao", "drew %1 changed faces to %2"),
                       {std::to_string(changes.size()), Quoted(outPath)}));
    }
    return {};
}

}  // namespace

CommandStatus RunDiff(const CommandLine& commandLine) {
    const std::optional<std::string> scale = commandLine.Value("scale");
    const std::optional<std::string> pngPath = commandLine.Value("png");
    // The option checks come before any file is opened, so a contradictory command line is refused
    // for that reason and not for an unreadable file.
    if (scale && !pngPath) return Tr("marvkao", "diff takes --scale only with --png");
    if (pngPath && IsStandardStream(*pngPath) && FormatOf(commandLine) != OutputFormat::Text) {
        return Tr("marvkao",
                  "diff --png - writes the picture to standard output; --format cannot share it");
    }
    const std::string& currentPath = commandLine.operands[0];
    const std::string from = commandLine.Value("against").value_or(std::string());
    // `from` stays empty without --against and is passed on like that; originalPath is the name to
    // measure and to show to the user.
    const std::string originalPath = from.empty() ? currentPath + ".bak" : from;
    const auto current = FaceFileStore::Open(currentPath);
    if (!current) {
        return Fill(Tr("marvkao", "cannot read %1: %2"),
                    {Quoted(currentPath),
                     SystemReason(current.error().systemError != 0 ? current.error().systemError
                                                                   : EINVAL)});
    }
    // Cleared so that an error number left by an earlier call cannot end up as the reason in the
    // message below.
    errno = 0;
    const auto copySize = platform::ReadableFileSize(originalPath);
    if (!copySize) {
        return Fill(Tr("marvkao", "cannot read %1: %2"),
                    {Quoted(originalPath), LastSystemReason(Tr("marvkao", "not a readable file"))});
    }
    const int inCopy = static_cast<int>(copySize.value() / kPlanarFaceBytes);
    // The selection is checked against the longer file. With 10 faces now and 12 in the copy, id
    // 12 can still be chosen and is reported as held by one file only.
    const int longest = std::max(current.value().Count(), inCopy);
    const auto ids = SelectedFaces(commandLine, longest, currentPath);
    if (!ids) return ids.error();

    const auto found = Compare(current.value(), from, originalPath, copySize.value(), ids.value());
    if (!found) return found.error();
    // With the picture on standard output, the report stays off it.
    if (!pngPath || !IsStandardStream(*pngPath)) {
        // The report comes before the picture, so it has already been printed when drawing is
        // refused.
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
        // Without --scale each face pixel is drawn once. The fallback inside keeps 1 for a text
        // that ParseScale does not take.
        const int scaleValue = scale ? ParseScale(*scale).value_or(1) : 1;
        auto drawn = DrawChanges(found.value(), current.value(), from, *pngPath, scaleValue);
        // A failed picture takes precedence over the result of the comparison and ends the command
        // as an error.
        if (!drawn) return drawn;
    }
    // Differing faces are a result and not a failure, so status 1 is returned as a success without
    // a message; errors leave through the other returns and get the 2 of the command's row.
    return CommandStatus::SucceededWith(found.value().Any() ? 1 : 0);
}

}  // namespace marvkao::cli
