// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/pack_creation.h"

#include <QDateTime>

#include "common/version.h"
#include "facedata/face_names.h"
#include "facedata/face_source.h"
#include "imageio/face_name_text.h"

namespace marvkao {
namespace {

// Builds a pack from the differences between face files and their backup copies.
// PackOfChangedFaces reads the names once, then has AddChangedFaces append the changed faces of
// each file present, made by ChangedPackFace, to one list that is sorted after the last file. The
// first file that fails ends the work, and no partial pack is returned.
Status<EditorError> AddChangedFaces(const FaceSource& source, FaceFileStore& store,
                                    const PackNames& names, std::vector<PackFace>& faces) {
    const auto visit = [&](int id, const PlanarFaceImage& current,
                           const PlanarFaceImage* original) {
        // Without an original there is no base record to put in the pack, so the face is passed
        // over.
        if (original != nullptr)
            faces.push_back(ChangedPackFace(source, id, *original, current, names));
    };
    const auto compared = store.ForEachChangedAgainstBackup(1, store.Count(), visit);
    // A missing backup counts as success with nothing added; other failures stop the whole pack.
    if (!compared && compared.error().what != FaceFileProblem::BackupMissing) {
        return EditorError::FromFaceFile(EditorError::ReadFailed, store.Path(), compared.error());
    }
    return {};
}

}  // namespace

std::optional<PackNames> ReadPackNames(const std::string& path) {
    const auto entries = ReadNamesFile(path);
    if (!entries) return std::nullopt;
    std::vector<std::string_view> raw;
    for (const FaceNameEntry& entry : entries.value()) raw.push_back(entry.name);
    // The encoding is judged from all names together, so the whole list is decoded one way.
    const NameEncoding encoding = DetectNameEncoding(raw);
    PackNames names;
    names.encoding = encoding == NameEncoding::Utf8 ? "UTF-8" : "windows-949";
    for (const FaceNameEntry& entry : entries.value()) {
        // When an id occurs twice in the list, the later entry wins.
        names.byId[entry.id] = DecodeFaceName(entry.name, encoding).toStdString();
    }
    return names;
}

PackFace ChangedPackFace(const FaceSource& source, int id, const PlanarFaceImage& original,
                         const PlanarFaceImage& current, const PackNames& names) {
    PackFace face{std::string(source.fileName), id, {}, original, current};
    // The name stays empty both when the list does not apply to this file and when it has no entry
    // for the id.
    if (source.namesApplied) {
        const auto name = names.byId.find(id);
        if (name != names.byId.end()) face.name = name->second;
    }
    return face;
}

Result<FacePack, EditorError> PackOfChangedFaces(const std::string& gameFolder,
                                                 OpenFaceFiles& files, const std::string& namesPath,
                                                 const PackTexts& texts) {
    // An unreadable list does not stop the pack: its faces then have no names and nameEncoding is
    // empty.
    const PackNames names = ReadPackNames(namesPath).value_or(PackNames{});
    FacePack pack;
    for (const FaceSource* source : PresentFaceSources(gameFolder)) {
        const std::string path = SourceFileForLabel(gameFolder, source->label);
        auto store = files.Get(path);
        if (!store) {
            return EditorError::FromFaceFile(EditorError::ReadFailed, path, store.error());
        }
        if (auto added = AddChangedFaces(*source, *store.value(), names, pack.faces); !added) {
            return added.error();
        }
    }
    SortPackFaces(pack.faces);
    pack.info.title = texts.title;
    pack.info.author = texts.author;
    pack.info.notes = texts.notes;
    // Taken in UTC, so the ISO text ends in Z and does not depend on the local time zone.
    pack.info.created = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
    pack.info.programVersion = "MarvKaoEdit " + std::string(kVersion);
    pack.info.nameEncoding = names.encoding;
    return pack;
}

}  // namespace marvkao
