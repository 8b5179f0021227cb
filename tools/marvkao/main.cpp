// marvkao: the command-line tool for face files.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTranslator>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "command_line.h"
#include "command_table.h"
#include "commands.h"
#include "common/version.h"
#include "usage_text.h"

namespace {

using marvkao::cli::CommandLine;

// Fonts for the contact sheet need a GUI application; a command-line tool has no screen.
void UseOffscreenPlatformUnlessChosen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

// Qt's own remarks, such as the missing XDG_RUNTIME_DIR under the offscreen platform, are not
// results of the command and would break the promise of one line on standard error when it
// fails. Only Qt's critical and fatal messages pass; MARVKAO_QT_MESSAGES=1 shows all of them.
void KeepQtRemarksOffStandardError() {
    if (!qEnvironmentVariableIsEmpty("MARVKAO_QT_MESSAGES")) return;
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        }
    });
}

std::unique_ptr<QCoreApplication> MakeApplication(const CommandLine& commandLine, int& argc,
                                                  char** argv) {
    if (commandLine.command->needsGui) {
        UseOffscreenPlatformUnlessChosen();
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

// The tool speaks English; its translation gives counted texts their plural forms ("1 pixel",
// "4 pixels").
void InstallTextForms(QTranslator& translator) {
    if (translator.load(QStringLiteral(":/i18n/marvkao_en.qm"))) {
        QCoreApplication::installTranslator(&translator);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto commandLine = marvkao::cli::ParseCommandLine(arguments);
    if (!commandLine) {
        marvkao::cli::PrintFailure(commandLine.error());
        return 1;
    }
    if (commandLine.value().help) {
        marvkao::cli::PrintLine(marvkao::cli::UsageText());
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
    QTranslator textForms;
    InstallTextForms(textForms);
    const marvkao::cli::CommandStatus outcome =
        commandLine.value().command->run(commandLine.value());
    if (!outcome) {
        marvkao::cli::PrintFailure(outcome.error());
        return 1;
    }
    return outcome.exitStatus();
}
