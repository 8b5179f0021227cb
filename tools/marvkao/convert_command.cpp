#include "commands.h"
#include "fit_options.h"
#include "imageio/face_picture_load.h"
#include "imageio/face_picture_save.h"
#include "picture_messages.h"

namespace marvkao::cli {
namespace {

CommandStatus ConvertFitted(const std::string& picturePath, const std::string& outPath,
                            const FitRequest& request) {
    const auto face = FitPicture(picturePath, request);
    if (!face) return face.error();
    const auto saved = SaveFacePicture(face.value(), ToQtPath(outPath));
    if (!saved) return "cannot write " + Quoted(outPath) + ": " + ToUtf8(saved.error().detail);
    PrintLine("converted " + Quoted(picturePath) + " to " + Quoted(outPath) + "; " +
              FitNote(request));
    return {};
}

}  // namespace

CommandStatus RunConvert(const CommandLine& commandLine) {
    const std::string& picturePath = commandLine.operands[0];
    const std::string& outPath = commandLine.operands[1];
    if (!FacePictureTypeForPath(ToQtPath(outPath))) {
        return Quoted(outPath) + " must end in .bmp or .png";
    }
    const auto fit = ReadFitRequest(commandLine);
    if (!fit) return fit.error();
    if (fit.value()) return ConvertFitted(picturePath, outPath, *fit.value());
    const auto mapped = LoadFacePicture(ToQtPath(picturePath));
    if (!mapped) return PictureLoadRefusal(mapped.error(), picturePath);
    const auto saved = SaveFacePicture(mapped.value().image, ToQtPath(outPath));
    if (!saved) return "cannot write " + Quoted(outPath) + ": " + ToUtf8(saved.error().detail);
    PrintLine("converted " + Quoted(picturePath) + " to " + Quoted(outPath) + "; " +
              MappingNote(mapped.value()));
    return {};
}

}  // namespace marvkao::cli
