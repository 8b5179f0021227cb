#include "editor/backup_changes.h"

#include "picture/face_backup.h"
#include "picture/face_file_compare.h"

namespace marvkao {

std::vector<bool> FacesChangedSinceBackup(const std::string& path) {
    const auto original = ReadFaceFileBytes(BackupPathFor(path));
    if (!original) return {};
    const auto current = ReadFaceFileBytes(path);
    if (!current) return {};
    const FaceFileComparison comparison = CompareFaceRecords(current.value(), original.value());
    std::vector<bool> changed(comparison.currentFaces, false);
    for (const ChangedFace& face : comparison.changed) {
        changed[static_cast<std::size_t>(face.id - 1)] = true;
    }
    for (std::size_t index = comparison.FacesInBoth(); index < changed.size(); ++index) {
        changed[index] = true;
    }
    return changed;
}

}  // namespace marvkao
