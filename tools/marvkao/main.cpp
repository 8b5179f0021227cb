// SPDX-License-Identifier: GPL-3.0-or-later
// marvkao: the command-line tool for face files.

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "command_line.h"
#include "command_table.h"
#include "commands.h"
#include "common/platform.h"
#include "common/version.h"
#include "run_language.h"
#include "usage_text.h"

namespace {

using marvkao::cli::CommandLine;

// Fonts for the contact sheet need a GUI application; a command-line tool has no screen.
void UseOffscreenPlatformUnlessChosen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

// Qt's own remarks and what the image libraries say through it (libpng's "libpng error: ..."
// for a picture cut short, the missing XDG_RUNTIME_DIR under the offscreen platform) are not
// results of the command: the command says what failed in its own line. MARVKAO_QT_MESSAGES=1
// shows them, for debugging.
void KeepQtRemarksOffStandardError() {
    if (!qEnvironmentVariableIsEmpty("MARVKAO_QT_MESSAGES")) return;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

std::unique_ptr<QCoreApplication> MakeApplication(const CommandLine& commandLine, int& argc,
                                                  char** argv) {
    if (commandLine.command->needsGui) {
        UseOffscreenPlatformUnlessChosen();
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

}  // namespace

int main(int argc, char** argv) {
    // UTF-8 on Windows from the wide command line (a Korean folder name survives), the bytes as
    // given elsewhere.
    const std::vector<std::string> arguments = marvkao::platform::CommandLineArguments(argc, argv);
    marvkao::cli::ChooseLanguage();
    const auto commandLine = marvkao::cli::ParseCommandLine(arguments);
    if (!commandLine) {
        const marvkao::cli::CommandLineFault fault = commandLine.error();
        marvkao::cli::PrintFailure(fault.message);
        return fault.command != nullptr ? fault.command->failureStatus : 1;
    }
    if (commandLine.value().help) {
        const marvkao::cli::CommandSpec* command = commandLine.value().command;
        marvkao::cli::PrintLine(command != nullptr ? marvkao::cli::CommandUsageText(*command)
                                                   : marvkao::cli::UsageText());
        return 0;
    }
    if (commandLine.value().version) {
        marvkao::cli::PrintLine("marvkao " + std::string(marvkao::kVersion));
        return 0;
    }

    KeepQtRemarksOffStandardError();
    // Qt sees only the program name: every other argument is ours.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    const auto application = MakeApplication(commandLine.value(), qtArgc, qtArgv);
    marvkao::cli::InstallQtLanguage();
    const marvkao::cli::CommandStatus outcome =
        commandLine.value().command->run(commandLine.value());
    if (!outcome) {
        if (outcome.error().empty()) return 1;
        marvkao::cli::PrintFailure(outcome.error());
        return commandLine.value().command->failureStatus;
    }
    return outcome.exitStatus();
}
