// SPDX-License-Identifier: GPL-3.0-or-later
// apply and revert: a pack's faces written into (or taken back out of) a game folder's face
// files through their store, after every face has been checked.

#include "pack_commands.h"
#include "pack_files.h"
#include "pack_game_plan.h"
#include "run_language.h"

namespace marvkao::cli {
namespace {

// Runs a pack against a game folder in either direction. RunApply and RunRevert both go to
// RunPackOnGame, which loads the pack, has a plan made that gives each face an action, and counts
// those actions. The counts decide whether it stops or goes on to WriteFaces; a dry run only
// prints the plan. The plan also owns the stores through which files are checked, backed up and
// written, so it is passed on as mutable.
struct Tally {
    int toWrite = 0;
    int done = 0;
    int problems = 0;
};

// The problem count decides the exit status and whether anything is written; the other two only
// feed the closing line.
Tally Count(const GamePlan& plan) {
    Tally tally;
    for (const PlannedFace& planned : plan.faces) {
        if (planned.action == FaceAction::Write) ++tally.toWrite;
        if (planned.action == FaceAction::Nothing) ++tally.done;
        if (planned.action == FaceAction::Conflict || planned.action == FaceAction::Missing) {
            ++tally.problems;
        }
    }
    return tally;
}

std::string DoneWord(PackDirection direction) {
    return direction == PackDirection::Apply ? Tr("marvkao", "already applied")
                                             : Tr("marvkao", "already taken back");
}

// Prints one line per face in plan order. Conflict and Missing both land in the default case,
// where ProblemLine words them.
void PrintDryRun(const GamePlan& plan, PackDirection direction) {
    for (const PlannedFace& planned : plan.faces) {
        switch (planned.action) {
            case FaceAction::Write:
                PrintLine(FaceLabel(*planned.face) + ": " + Tr("marvkao", "would be written"));
                break;
            case FaceAction::Nothing:
                PrintLine(FaceLabel(*planned.face) + ": " + DoneWord(direction));
                break;
            default:
                PrintLine(ProblemLine(planned, direction));
                break;
        }
    }
}

// Every file to be written can be opened for writing and has its backup, before any face is.
CommandStatus PrepareStores(GamePlan& plan) {
    for (auto& [fileName, store] : plan.stores) {
        const bool used = std::any_of(plan.faces.begin(), plan.faces.end(), [&](const auto& p) {
            return p.action == FaceAction::Write && p.face->file == fileName;
        });
        // A file with no face to write is neither checked nor backed up, so a read-only file whose
        // faces are all done does not stop the run.
        if (!used) continue;
        if (auto writable = store.CheckWritable(); !writable) {
            return FaceFileFailure(writable.error(), store.Path()) +
                   Tr("marvkao", "; nothing written");
        }
        // A failure here may come after earlier stores have already had their backup ensured, but
        // no face has been written yet, so the message holds.
        if (auto backup = store.EnsureBackup(); !backup) {
            return FaceFileFailure(backup.error(), store.Path()) +
                   Tr("marvkao", "; nothing written");
        }
    }
    return {};
}

CommandStatus WriteFaces(GamePlan& plan, PackDirection direction) {
    // Must come before the first Write: the messages of PrepareStores say that nothing was
    // written.
    if (auto prepared = PrepareStores(plan); !prepared) return prepared;
    int written = 0;
    for (const PlannedFace& planned : plan.faces) {
        if (planned.action != FaceAction::Write) continue;
        // Applying writes the pack's `next` picture, taking back writes its `base`.
        const PlanarFaceImage& record =
            direction == PackDirection::Apply ? planned.face->next : planned.face->base;
        auto step =
            plan.stores.at(planned.face->file).Write(planned.face->id, record, planned.disk);
        // Faces written earlier are not rolled back. If the third write fails, the message reports
        // 2 faces written before it.
        if (!step) {
            return FaceFileFailure(step.error(), planned.path) +
                   Fill(Tr("marvkao", "; %1 faces were written before it"),
                        {std::to_string(written)});
        }
        ++written;
    }
    return {};
}

CommandStatus RunPackOnGame(const CommandLine& commandLine, PackDirection direction) {
    // Both operands must be present, as they are indexed without a check here; the parser compares
    // their number with the command's specification.
    const auto pack = LoadPack(commandLine.operands[0]);
    if (!pack) return pack.error();
    auto plan = PlanAgainstGame(pack.value(), commandLine.operands[1], direction);
    if (!plan) return plan.error();
    const Tally tally = Count(plan.value());
    const bool skip = commandLine.Has("skip-conflicts");
    // With 3 problems the status is kPackConflictStatus, or 0 when --skip-conflicts is given. A
    // dry run returns the same status, so a script can learn the outcome of the planning without
    // writing.
    const int status = tally.problems > 0 && !skip ? kPackConflictStatus : 0;
    // Has to return before the loop below, since PrintDryRun already prints the problem lines and
    // they would appear twice.
    if (commandLine.Has("dry-run")) {
        PrintDryRun(plan.value(), direction);
        return CommandStatus::SucceededWith(status);
    }
    for (const PlannedFace& planned : plan.value().faces) {
        if (planned.action == FaceAction::Conflict || planned.action == FaceAction::Missing) {
            PrintLine(ProblemLine(planned, direction));
        }
    }
    if (status != 0) {
        const std::string problems = std::to_string(tally.problems);
        const std::string faces = std::to_string(plan.value().faces.size());
        PrintLine(direction == PackDirection::Apply
                      ? Fill(Tr("marvkao",
                                "%1 of %2 faces cannot be applied; nothing written "
                                "(--skip-conflicts writes the rest)"),
                             {problems, faces})
                      : Fill(Tr("marvkao",
                                "%1 of %2 faces cannot be taken back; nothing written "
                                "(--skip-conflicts writes the rest)"),
                             {problems, faces}));
        // Conflicts are not reported as an error result: the lines above have explained them, and
        // only the exit status tells the caller.
        return CommandStatus::SucceededWith(status);
    }
    if (auto written = WriteFaces(plan.value(), direction); !written) return written;
    // WriteFaces succeeded for each planned write, so the planned count is also the number
    // written.
    PrintLine(
        Fill(Tr("marvkao", "wrote %n face(s), %1 %2, %3 skipped", nullptr, tally.toWrite),
             {std::to_string(tally.done), DoneWord(direction), std::to_string(tally.problems)}));
    return {};
}

}  // namespace

CommandStatus RunApply(const CommandLine& commandLine) {
    return RunPackOnGame(commandLine, PackDirection::Apply);
}

CommandStatus RunRevert(const CommandLine& commandLine) {
    return RunPackOnGame(commandLine, PackDirection::Revert);
}

}  // namespace marvkao::cli
