// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/face_pack_commands.h"

#include <cstring>

#include "editor/pack_application.h"
#include "editor/pack_creation.h"
#include "facedata/face_names.h"
#include "settings/program_files.h"
#include "ui/editor_actions.h"
#include "ui/face_editor_dlg.h"
#include "ui/file_failure_text.h"
#include "ui/file_system_text.h"
#include "ui/pack_apply_window.h"
#include "ui/ui_texts.h"
#include "ui/user_prompts.h"

namespace {

using marvkao::PackLoadError;
using marvkao::PackProblem;

QString PackFilter() { return FacePackCommands::tr("얼굴 묶음 (*.mkpack)"); }

// Why a pack file cannot be used, for the line under the message.
QString PackLoadReason(const PackLoadError& error) {
    // A file that could not be read or is too large is answered here; NotAPack goes on to the
    // second switch, since only then does the pack's own problem matter.
    switch (error.kind) {
        case PackLoadError::Unreadable:
            // Without a system error number there is no system text to show, so a general sentence
            // takes its place.
            return error.systemError != 0 ? QString::fromLocal8Bit(std::strerror(error.systemError))
                                          : FacePackCommands::tr("읽을 수 있는 파일이 아닙니다.");
        case PackLoadError::TooLarge:
            return FacePackCommands::tr("얼굴 묶음이라기에는 너무 큰 파일입니다.");
        case PackLoadError::NotAPack:
            break;
    }
    const QString detail = QString::fromStdString(error.pack.detail);
    switch (error.pack.what) {
        case PackProblem::NotZip:
        case PackProblem::Damaged:
            return FacePackCommands::tr("ZIP 파일이 아니거나 잘린 파일입니다.");
        case PackProblem::NewerVersion:
            return FacePackCommands::tr(
                       "더 새로운 프로그램이 만든 묶음입니다 (형식 %1). 프로그램을 새로 "
                       "설치하세요.")
                .arg(detail);
        case PackProblem::HashMismatch:
            return FacePackCommands::tr("얼굴 %1의 기록이 묶음의 해시와 맞지 않습니다.")
                .arg(detail);
        // The remaining problems share one sentence naming the detail, or the manifest when there
        // is none.
        default:
            return FacePackCommands::tr("얼굴 묶음의 내용이 잘못되었습니다 (%1).")
                .arg(detail.isEmpty() ? QStringLiteral("manifest.json") : detail);
    }
}

}  // namespace

// Needs a window whose actions and session already exist, because both are used here. As its
// child, this object is deleted with the window.
FacePackCommands::FacePackCommands(CFaceEditorDlg& window, UserPrompts& prompts)
    : QObject(&window), m_window(window), m_prompts(prompts) {
    window.Actions().OnTriggered(EditorCommand::ApplyFacePack, [this] { OnApplyPack(); });
    window.Actions().OnTriggered(EditorCommand::CreateFacePack, [this] { OnCreatePack(); });
    // A pack is shown against one game folder: another folder closes its window.
    connect(&window.Session(), &marvkao::FaceEditorSession::sourcesChanged, this, [this] {
        // The pointer turns null by itself when the window is deleted, so this test also covers
        // one that is gone.
        if (m_applyWindow) m_applyWindow->close();
    });
}

FacePackCommands::~FacePackCommands() = default;

void FacePackCommands::OnApplyPack() {
    const std::optional<QString> chosen = m_prompts.ChooseOpenFile(&m_window, PackFilter());
    if (!chosen) return;
    marvkao::FaceEditorSession& session = m_window.Session();
    const std::string path = ToFileSystemPath(*chosen);
    auto opened = marvkao::PackApplication::Open(path, session.GameFolder(), session.OpenFiles());
    if (!opened) {
        const auto& error = opened.error();
        // Open() fails either over the pack or over another file. Without a pack error,
        // fileFailure is read with no further test, so one of the two has to be set.
        if (error.pack) {
            m_prompts.ShowMessage(&m_window, tr("얼굴 묶음을 열 수 없습니다."),
                                  *chosen + QLatin1Char('\n') + PackLoadReason(*error.pack));
        } else {
            m_prompts.ShowMessage(&m_window, ui_text::NamesReadFailed(),
                                  FileFailureDetails(*error.fileFailure));
        }
        return;
    }
    // The earlier window is closed only now that the new pack has opened; a cancelled choice or a
    // pack that fails to open leaves it as it was.
    if (m_applyWindow) m_applyWindow->close();
    m_applyWindow = new PackApplyWindow(std::move(opened).value(), session, m_prompts, &m_window);
    // A widget with a parent is otherwise drawn inside it. The flag is set before show(), because
    // changing window flags hides a widget.
    m_applyWindow->setWindowFlag(Qt::Window);
    m_applyWindow->show();
}

void FacePackCommands::OnCreatePack() {
    marvkao::FaceEditorSession& session = m_window.Session();
    // The faces first: without any there is nothing to ask about.
    auto pack =
        marvkao::PackOfChangedFaces(session.GameFolder(), session.OpenFiles(),
                                    marvkao::ProgramDataFilePath(marvkao::kNamesFileName), {});
    if (!pack) {
        m_prompts.ShowMessage(&m_window, ui_text::NamesReadFailed(),
                              FileFailureDetails(pack.error()));
        return;
    }
    if (pack.value().faces.empty()) {
        m_prompts.ShowMessage(&m_window,
                              tr("백업 파일과 다른 얼굴이 없어 얼굴 묶음을 만들지 않았습니다."));
        return;
    }
    const auto details = m_prompts.AskPackDetails(&m_window);
    if (!details) return;
    // The pack was built with empty details; they are filled in here, before it is saved.
    pack.value().info.title = details->title.toStdString();
    pack.value().info.author = details->author.toStdString();
    pack.value().info.notes = details->notes.toStdString();
    const auto chosen =
        m_prompts.ChooseSaveFile(&m_window, PackFilter(), QStringLiteral("faces.mkpack"));
    // No pack file has been written up to this point, so cancelling either question leaves none
    // behind.
    if (!chosen) return;
    const auto saved = marvkao::SaveFacePackFile(pack.value(), ToFileSystemPath(*chosen));
    if (!saved) {
        m_prompts.ShowMessage(&m_window, ui_text::SaveFailed(),
                              *chosen + QLatin1Char('\n') + saved.error().reason);
        return;
    }
    // %n takes the count and lets a translation choose its plural form.
    m_prompts.ShowMessage(&m_window, tr("얼굴 %n개를 얼굴 묶음으로 저장했습니다.", nullptr,
                                        static_cast<int>(pack.value().faces.size())));
}
