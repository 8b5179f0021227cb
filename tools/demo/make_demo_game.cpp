// make-demo-game OUTDIR: writes a demo game folder with the three face files and the names list,
// replacing the files of those names in OUTDIR.

#include <cstdio>
#include <string>

#include "demo/demo_faces.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-demo-game OUTDIR\n");
        return 2;
    }
    const std::string folder = argv[1];
    const auto written = marvkao::demo::WriteDemoGame(folder);
    if (!written) {
        const bool folderFailed =
            written.error() == marvkao::demo::DemoGameError::CannotCreateFolder;
        std::fprintf(stderr, "make-demo-game: cannot %s %s\n",
                     folderFailed ? "create the folder" : "write the files in", folder.c_str());
        return 1;
    }
    for (const auto& file : marvkao::demo::kDemoFaceFiles) {
        std::printf("%s/%.*s: %d faces\n", folder.c_str(), static_cast<int>(file.fileName.size()),
                    file.fileName.data(), file.faceCount);
    }
    std::printf("%s/%.*s: names list\n", folder.c_str(),
                static_cast<int>(marvkao::demo::kDemoNamesFileName.size()),
                marvkao::demo::kDemoNamesFileName.data());
    return 0;
}
