// SPDX-License-Identifier: GPL-3.0-or-later
// A child editor for the crash test: the editor window on the game stored in the settings of
// the program folder `argv[1]` draws a row into faces 2 and 4 of the first face file (through
// the session, as the painter does) and creates the file `argv[2]` once its journal of the drafts
// is on disk, written by itself. Then it goes on running until it is killed.
//
//   draft_child_editor PROGRAM_FOLDER READY_FILE

#include <QApplication>
#include <QFile>
#include <QTimer>

#include "common/platform.h"
#include "editor/draft_journal_writer.h"
#include "scribbled_face.h"
#include "scripted_prompts.h"
#include "settings/program_folder.h"
#include "ui/face_editor_dlg.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    marvkao::SetProgramFolderForTesting(argv[1]);
    const QString ready = QString::fromLocal8Bit(argv[2]);

    ScriptedPrompts prompts;
    CFaceEditorDlg editor(prompts);
    editor.show();
    QApplication::processEvents();
    for (const int id : {2, 4}) {
        if (!editor.Session().Select(id - 1)) return 3;
        const marvkao::IndexedFaceImage drawn = Scribbled(editor.WorkingPicture(), id);
        if (!editor.Session().SetDrawnPicture(drawn)) return 4;
    }
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!marvkao::platform::EntryExists(editor.DraftJournal().JournalPath())) return;
        poll.stop();
        QFile file(ready);
        file.open(QIODevice::WriteOnly);
    });
    poll.start(10);
    return QApplication::exec();
}
