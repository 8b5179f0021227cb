// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application_identity.h"

#include <QApplication>
#include <QCoreApplication>

#include "common/version.h"
#include "ui/program_icon.h"

namespace {

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Looks the text up on each call, so a translation has to be installed before the arguments are
// parsed.
QString Usage() {
    return QCoreApplication::translate(
               "main",
               "사용법: %1 [게임 폴더 | 얼굴 파일 | 그림 파일]\n"
               "게임 폴더나 얼굴 파일(KAODATA.MV, KAODATAP.MV, KAOEX.MV)을 이번 실행에 열거나,\n"
               "그림 파일을 작업 그림으로 가져옵니다. 인수가 없으면 저장된 게임 폴더를 엽니다.\n")
        .arg(FromView(marvkao::kProductName));
}

}  // namespace

void SetApplicationIdentity() {
    QApplication::setApplicationName(FromView(marvkao::kProductName));
    QApplication::setApplicationVersion(FromView(marvkao::kVersion));
    QGuiApplication::setDesktopFileName(FromView(marvkao::kApplicationId));
    QApplication::setWindowIcon(ProgramIcon());
}

// Goes left to right and returns at the first help, version or unknown option, even when a path
// came before it. Paths are only collected here; whether they exist is not checked.
std::variant<StartPath, PrintAndExit> ParseEditorArguments(
    const std::vector<std::string>& arguments) {
    std::vector<std::string> paths;  // the first is opened
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (argument == "--help" || argument == "-h")) {
            return PrintAndExit{Usage()};
        } else if (!optionsEnded && argument == "--version") {
            return PrintAndExit{FromView(marvkao::kProductName) + QLatin1Char(' ') +
                                FromView(marvkao::kVersion) + QLatin1Char('\n')};
        } else if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
            // `failed` is set here alone: main then prints to standard error and returns 2, where
            // help and version return 0.
            return PrintAndExit{QCoreApplication::translate("main", "알 수 없는 옵션: %1\n")
                                        .arg(QString::fromLocal8Bit(argument.c_str())) +
                                    Usage(),
                                true};
        } else {
            // Also takes a lone "-", an empty argument and everything after the first "--": `--
            // --help` opens a path named "--help", and a second "--" is a path too.
            paths.push_back(argument);
        }
    }
    // A desktop may pass several files (Exec=MarvKaoEdit %F): the window opens the first.
    return StartPath{paths.empty() ? std::string() : paths.front()};
}
