// SPDX-License-Identifier: GPL-3.0-or-later
#include "facedata/face_source.h"

#include "common/platform.h"

namespace marvkao {

namespace {

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// A file (not a folder) of `folder` whose name matches `name` without regard to case; for the
// rare folder that holds both a sub-folder and a file of that name in different spellings.
std::optional<std::string> FindFileIgnoringCase(std::string_view folder, std::string_view name) {
    const std::optional<std::vector<std::string>> entries = platform::FolderEntryNames(folder);
    if (!entries) return std::nullopt;
    for (const std::string& entryName : *entries) {
        if (!EqualIgnoringAsciiCase(entryName, name)) continue;
        std::string path = platform::JoinPath(folder, entryName);
        if (platform::IsExistingFile(path)) return path;
    }
    return std::nullopt;
}

}  // namespace

const FaceSource* FindSourceByLabel(std::string_view label) {
    for (const FaceSource& source : FaceSources) {
        if (source.label == label) return &source;
    }
    return nullptr;
}

std::string SourceFileForLabel(std::string_view gameFolder, std::string_view label) {
    const FaceSource* source = FindSourceByLabel(label);
    if (source == nullptr) return {};
    if (auto entry = platform::FindEntryIgnoringCase(gameFolder, source->fileName)) {
        if (platform::IsExistingFile(*entry)) return *std::move(entry);
        // The entry found is a folder (never a face file): a file spelt otherwise may still be
        // there.
        if (auto file = FindFileIgnoringCase(gameFolder, source->fileName)) return *std::move(file);
    }
    return platform::JoinPath(gameFolder, source->fileName);
}

bool FileExists(const std::string& path) { return !path.empty() && platform::IsExistingFile(path); }

std::vector<const FaceSource*> PresentFaceSources(std::string_view gameFolder) {
    std::vector<const FaceSource*> present;
    for (const FaceSource& source : FaceSources) {
        if (FileExists(SourceFileForLabel(gameFolder, source.label))) present.push_back(&source);
    }
    return present;
}

}  // namespace marvkao
