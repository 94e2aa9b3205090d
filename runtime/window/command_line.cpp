#include "command_line.h"

#include "translations.h"

#include <QString>
#include <array>

namespace dorvanel {

namespace {

struct QtOption {
    std::string_view name;                         // with one dash; Qt takes two as well
    enum Value { None, Next, NextOrJoined } value; // the next argument, or after '='
};

// Qt's own options, as QCoreApplication, QGuiApplication, QApplication and the xcb platform read
// them.
constexpr std::array kQtOptions{
    QtOption{"-platform", QtOption::Next},
    QtOption{"-platformpluginpath", QtOption::Next},
    QtOption{"-platformtheme", QtOption::Next},
    QtOption{"-plugin", QtOption::Next},
    QtOption{"-qwindowgeometry", QtOption::Next},
    QtOption{"-geometry", QtOption::Next},
    QtOption{"-qwindowtitle", QtOption::Next},
    QtOption{"-title", QtOption::Next},
    QtOption{"-qwindowicon", QtOption::Next},
    QtOption{"-icon", QtOption::Next},
    QtOption{"-session", QtOption::Next},
    QtOption{"-display", QtOption::Next},
    QtOption{"-name", QtOption::Next},
    QtOption{"-visual", QtOption::Next},
    QtOption{"-style", QtOption::NextOrJoined},
    QtOption{"-stylesheet", QtOption::NextOrJoined},
    QtOption{"-qmljsdebugger", QtOption::NextOrJoined},
    QtOption{"-reverse", QtOption::None},
    QtOption{"-testability", QtOption::None},
    QtOption{"-widgetcount", QtOption::None},
    QtOption{"-nograb", QtOption::None},
    QtOption{"-dograb", QtOption::None},
    QtOption{"-qdevel", QtOption::None},
    QtOption{"-qdebug", QtOption::None},
};

// The option an argument is, and whether it carries its value.
struct Recognised {
    const QtOption* option = nullptr;
    bool valueJoined = false;
};

Recognised recognise(std::string_view argument) {
    if (argument.starts_with("--"))
        argument.remove_prefix(1);
    for (const QtOption& option : kQtOptions) {
        if (argument == option.name)
            return {&option, false};
        if (option.value == QtOption::NextOrJoined && argument.starts_with(option.name) &&
            argument.substr(option.name.size()).starts_with('='))
            return {&option, true};
    }
    return {};
}

std::string quote(std::string_view argument) {
    std::string quoted(1, '\'');
    quoted.append(argument).push_back('\'');
    return quoted;
}

} // namespace

CommandLine CommandLine::read(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help")
            return {Request::Help, {}};
        if (argument == "--version")
            return {Request::Version, {}};
        const Recognised recognised = recognise(argument);
        const std::string quoted = quote(argument);
        if (!recognised.option)
            return {Request::Mistake, argument.starts_with('-') ? "unrecognized option " + quoted
                                                                : "unexpected argument " + quoted};
        if (recognised.option->value != QtOption::None && !recognised.valueJoined && ++i == argc)
            return {Request::Mistake, "option " + quoted + " requires a value"};
    }
    return {};
}

// Each part is looked up whole, so that a translation may word and align it as its language needs.
std::string helpText(std::string_view name, std::string_view summary,
                     const Translations& translations) {
    const QString program = QString::fromUtf8(name.data(), qsizetype(name.size()));
    const QString help =
        translations.translate("CommandLine", "Usage: %1 [OPTION]...\n").arg(program) +
        translations.translate("CommandLine", std::string(summary).c_str()) +
        QStringLiteral("\n\n") +
        translations.translate(
            "CommandLine", "      --help       display this help and exit\n"
                           "      --version    output version information and exit\n"
                           "\n"
                           "Qt's own options are taken too, among them -platform NAME "
                           "(xcb, wayland, ...),\n"
                           "-style NAME and -reverse.\n"
                           "\n"
                           "In the window: a click on the picture, F5 or the context menu's "
                           "Run starts a run;\n"
                           "Ctrl+Shift+C copies the picture, Ctrl+S saves it; once a run has "
                           "ended,\n"
                           "Ctrl+Shift+S saves that run as a movie (MP4, WebM, WebP or GIF).\n");
    return help.toStdString();
}

std::string versionText(std::string_view name, std::string_view version) {
    return std::string(name) + " " + std::string(version) + "\n";
}

} // namespace dorvanel
