// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace marvkao {

// For "바뀐 얼굴 보기": which of the `count` faces from id `firstId` on of the face file at `path`
// differ from its backup copy (BackupPathFor), in id order. A face the backup does not hold (the
// file grew after the copy was taken) counts as changed. Nothing is marked when there is no
// backup or it cannot be read, nor for a face the file itself no longer holds. Only those
// records are read, never the whole files.
std::vector<bool> FacesDifferingFromBackup(const std::string& path, int firstId, int count);

}  // namespace marvkao
