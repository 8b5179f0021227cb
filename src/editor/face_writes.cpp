// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/face_writes.h"

namespace marvkao {

// Writes a planned list in order and logs each finished write in done, which becomes the result
// or, on the first failure, the list to roll back.
Result<std::vector<FaceWrite>, WritesFailure> WriteAllOrNone(
    const std::vector<PlannedWrite>& planned) {
    std::vector<FaceWrite> done;
    done.reserve(planned.size());
    for (const PlannedWrite& write : planned) {
        auto written = write.store->Write(write.id, write.record, write.expect);
        if (written) {
            done.push_back({write.store, written.value()});
            continue;
        }
        WritesFailure failure{EditorError::FromFaceFile(EditorError::SaveFailed,
                                                        write.store->Path(), written.error()),
                              {}};
        for (auto back = done.rbegin(); back != done.rend(); ++back) {
            // Each rollback expects the record its own write left, so newest first also suits a
            // face planned twice.
            if (!back->store->Write(back->step.id, back->step.before, back->step.After())) {
                // Inserting at the front restores writing order: if writes 1 and 3 stay stuck, 3
                // goes in first, then 1 before it.
                failure.stuck.insert(failure.stuck.begin(), *back);
            }
        }
        return failure;
    }
    return done;
}

}  // namespace marvkao
