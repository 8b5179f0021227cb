// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/face_picture_files.h"

#include <QMimeData>
#include <QStringList>
#include <QUrl>

#include "ui/ui_texts.h"

namespace {

// A minimum width, not a limit: id 16 gives "0016", while an id of five digits keeps them all.
constexpr int kIdDigits = 4;

}  // namespace

QString SuggestedPictureName(const QString& faceFileBaseName, int faceId) {
    const QString base = faceFileBaseName.isEmpty() ? QStringLiteral("face") : faceFileBaseName;
    return QStringLiteral("%1_%2.bmp").arg(base).arg(faceId, kIdDigits, 10, QLatin1Char('0'));
}

std::optional<QString> DroppedPictureFile(const QMimeData& mimeData) {
    if (!mimeData.hasUrls()) return std::nullopt;
    const QList<QUrl> urls = mimeData.urls();
    // A drop of several files is refused whole rather than cut down to its first. isLocalFile
    // looks only at the scheme of the URL, so whether the path exists, or names a folder, is not
    // checked here.
    if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
    const QString path = urls.front().toLocalFile();
    if (path.isEmpty()) return std::nullopt;
    return path;
}

QString PictureLoadMessage(const marvkao::PictureLoadError& error) {
    // There is no default case, so a compiler that checks enum switches can report a new problem
    // left out here. The return below serves a value outside the enumerators.
    switch (error.problem) {
        case marvkao::PictureLoadProblem::WrongSize:
            return ui_text::WrongPictureSize(error.actualSize.width(), error.actualSize.height());
        case marvkao::PictureLoadProblem::TooLarge:
            return ui_text::PictureTooLarge(error.actualSize.width(), error.actualSize.height());
        case marvkao::PictureLoadProblem::CannotOpen:
            return ui_text::PictureReadFailed();
        case marvkao::PictureLoadProblem::NotAPicture:
            return ui_text::UnsupportedFormat();
    }
    return ui_text::UnsupportedFormat();
}

std::optional<QString> ApproximationMessage(const marvkao::FacePaletteMapping& mapping) {
    QStringList lines;
    if (mapping.approximatedPixels > 0)
        lines << ui_text::ApproximatedPixels(mapping.approximatedPixels);
    if (mapping.unsetPixels > 0) lines << ui_text::UnsetPixels(mapping.unsetPixels);
    // The two counts are independent: both above zero give two lines, one alone gives a single
    // line without a stray line break.
    if (lines.isEmpty()) return std::nullopt;
    return lines.join(QLatin1Char('\n'));
}
