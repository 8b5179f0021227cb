// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <vector>

#include "common/result.h"
#include "editor/editor_error.h"
#include "editor/write_history.h"
#include "facedata/face_file_store.h"

namespace marvkao {

// One record to write: face `id` through `store`, expecting `expect` on disk.
struct PlannedWrite {
    std::shared_ptr<FaceFileStore> store;
    int id = 0;
    PlanarFaceImage record{};
    DiskRecord expect;
};

// Why a set of writes stopped: the failure, and the writes done before it that could not be put
// back (they stay a step of the history, so that they can still be taken back).
struct WritesFailure {
    EditorError error;
    std::vector<FaceWrite> stuck;
};

// Writes `planned` in turn, whole or nothing: when one write fails, the ones written before it
// get their records back, newest first. The writes done, for one step of the write history.
Result<std::vector<FaceWrite>, WritesFailure> WriteAllOrNone(
    const std::vector<PlannedWrite>& planned);

}  // namespace marvkao
