#include "start.h"

#include "command_line.h"
#include "start_failure.h"
#include "translations.h"
#include "window_actions.h"

#include <QApplication>
#include <QLocale>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace dorvanel {

namespace {

// Qt's own messages while it connects to the display. They are held back: when the connection
// fails, Qt says so in several lines and then aborts, and the user should read the cause instead.
QStringList startUpMessages;

[[noreturn]] void endStartUp(const QString& fatalMessage) {
    const QStringList lines =
        explainStartFailure(QCoreApplication::applicationName(), startUpMessages, fatalMessage,
                            DisplayNames::fromEnvironment());
    for (const QString& line : lines)
        std::fprintf(stderr, "%s\n", qUtf8Printable(line));
    std::fflush(stderr);
    std::_Exit(1);
}

void holdStartUpMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg)
        endStartUp(message);
    startUpMessages.append(qFormatLogMessage(type, context, message));
}

std::unique_ptr<QApplication> connectToDisplay(int& argc, char** argv) {
    const QtMessageHandler previous = qInstallMessageHandler(holdStartUpMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const QString& message : std::exchange(startUpMessages, {}))
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    return application;
}

// Qt 6.4's Wayland platform can hang as the application is destroyed: the main thread may prepare
// a read of the connection for the first of its two event threads just as that thread is told to
// quit, which it then does without cancelling the read; the second thread waits for that read in
// wl_display_read_events forever, and the application's destructor waits for the second thread.
// So on Wayland the program ends once its window is gone and its output is written, without
// taking the connection down: the compositor frees all that was the program's when its socket
// closes. The sanitizer build still checks for leaks, as at an ordinary exit.
bool teardownMayHang() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

[[noreturn]] void endWithoutTeardown(int status) {
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}

// --help and --version, answered on stdout; a write that fails (a closed pipe, a full disk) is
// an error, as in GNU programs.
int answer(const std::string& text, const char* name) {
    errno = 0;
    std::fputs(text.c_str(), stdout);
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    std::fprintf(stderr, "%s: cannot write to standard output: %s\n", name,
                 errno != 0 ? std::strerror(errno) : "a write failed");
    return 1;
}

int sayMistake(const char* name, const std::string& mistake) {
    std::fprintf(stderr, "%s: %s (try '%s --help')\n", name, mistake.c_str(), name);
    return kUsageStatus;
}

} // namespace

int start(int& argc, char** argv, const ProjectDescription& project) {
    // Before the application, which --help does without; the locale's own, not the default's.
    Translations translations = Translations::load(QLocale::system().uiLanguages(),
                                                   QString::fromUtf8(project.applicationName),
                                                   QString::fromUtf8(project.translationsFolder));
    const CommandLine commandLine = CommandLine::read(argc, argv, project.options);
    switch (commandLine.request) {
    case CommandLine::Request::Help: {
        std::vector<WindowHelp> window{WindowActions::help()};
        window.insert(window.end(), project.windowHelp.begin(), project.windowHelp.end());
        return answer(helpText(project.applicationName, {project.summary, project.options, window},
                               translations),
                      project.applicationName);
    }
    case CommandLine::Request::Version:
        return answer(versionText(project.applicationName, project.version),
                      project.applicationName);
    case CommandLine::Request::Mistake:
        return sayMistake(project.applicationName, commandLine.mistake);
    case CommandLine::Request::Run:
        break;
    }

    QCoreApplication::setApplicationName(QString::fromUtf8(project.applicationName));
    QCoreApplication::setOrganizationName(QString::fromUtf8(project.organisationName));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(project.version));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(project.desktopFileName));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    const auto application = connectToDisplay(argc, argv);
    translations.install();
    int status = 0;
    {
        FormWindow window(project.startUpForm, project.click);
        QGuiApplication::setWindowIcon(window.windowIcon());
        std::unique_ptr<QObject> additions;
        try {
            if (project.addToWindow)
                additions = project.addToWindow(window, project.startUpForm, commandLine.given);
        } catch (const CommandLineMistake& mistake) {
            status = sayMistake(project.applicationName, mistake.what());
        }
        if (status == 0) {
            if (!window.isVisible())
                window.show();
            status = QApplication::exec();
        }
    }
    if (teardownMayHang())
        endWithoutTeardown(status);
    return status;
}

} // namespace dorvanel
