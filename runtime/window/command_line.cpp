/*
 * Reads the command line before Qt does. The program's own GNU-style options are parsed and
 * checked, Qt's options are recognised and skipped along with their values, and --help or
 * --version stop the reading at once. The first argument that is none of these gives a Mistake
 * with a GNU-style message. helpText builds the translated usage text from the help texts' parts,
 * and versionText builds the version line.
 */
#include "command_line.h"

#include "translations.h"

#include <QString>
#include <QtGlobal>
#include <array>

namespace dorvanel {

namespace {

// One of Qt's options and how it takes its value, so that read can skip that value.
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

// A leading double dash is cut to one, so "--style=x" matches like "-style=x". A joined value
// needs '=' right after the name: "-stylesheet=a.qss" does not match -style, because "sheet"
// follows the name, and it matches -stylesheet later in the list.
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
    // Not a Qt option: the option is null.
    return {};
}

// Wraps the argument in single quotes for the messages: foo becomes 'foo'.
std::string quote(std::string_view argument) {
    std::string quoted(1, '\'');
    quoted.append(argument).push_back('\'');
    return quoted;
}

// The program's option an argument names, and the value joined to it by '=', if any.
struct Named {
    const ProgramOption* option = nullptr;
    std::optional<std::string_view> joined;
};

// Only arguments that begin with two dashes can name program options, and the name is what lies
// before the first '='. "--size=3" gives the name size and the joined value 3. "--size=" gives an
// empty joined value, which still counts as given.
Named findOption(std::string_view argument, std::span<const ProgramOption> options) {
    if (!argument.starts_with("--"))
        return {};
    argument.remove_prefix(2);
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    for (const ProgramOption& option : options) {
        if (name == option.name)
            return {&option, equals == std::string_view::npos
                                 ? std::nullopt
                                 : std::optional(argument.substr(equals + 1))};
    }
    return {};
}

// A Mistake carrying the message and no options.
CommandLine mistaken(std::string what) {
    return {CommandLine::Request::Mistake, std::move(what), {}};
}

} // namespace

CommandLine CommandLine::read(int argc, const char* const* argv,
                              std::span<const ProgramOption> options) {
    CommandLine read;
    // The first --help, --version or mistake met decides the result; Run comes back only when none
    // of them is met. Since --help is tested first, it wins over a program option of the same
    // name.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help")
            return {Request::Help, {}, {}};
        if (argument == "--version")
            return {Request::Version, {}, {}};
        const std::string quoted = quote(argument);
        if (const Named named = findOption(argument, options); named.option) {
            const ProgramOption& option = *named.option;
            const std::string dashed = quote(std::string("--") + option.name);
            std::optional<std::string_view> value = named.joined;
            if (option.value == ProgramOption::Value::None && value)
                return mistaken("option " + dashed + " doesn't allow an argument");
            // A required value that is not joined is taken from the next argument, whatever it
            // looks like: "--out --help" takes --help as the value of out.
            if (option.value == ProgramOption::Value::Required && !value) {
                if (++i == argc)
                    return mistaken("option " + dashed + " requires an argument");
                value = argv[i];
            }
            // The check sees only a value that was given; an optional option without one is stored
            // as nullopt.
            if (value && option.check) {
                if (const std::string wrong = option.check(*value); !wrong.empty())
                    return mistaken("invalid argument " + quote(*value) + " for " + dashed + ": " +
                                    wrong);
            }
            // A repeated option overwrites the earlier one, so the last one given counts.
            read.given[option.name] = value ? std::optional<std::string>(*value) : std::nullopt;
            continue;
        }
        const Recognised recognised = recognise(argument);
        // Neither kind of option: a leading dash makes it an unknown option, and anything else is
        // a stray argument.
        if (!recognised.option)
            return mistaken(argument.starts_with('-') ? "unrecognized option " + quoted
                                                      : "unexpected argument " + quoted);
        // A Qt option whose value is not joined consumes the next argument: "-platform xcb" skips
        // xcb. If nothing follows, the value is missing.
        if (recognised.option->value != QtOption::None && !recognised.valueJoined && ++i == argc)
            return mistaken("option " + quoted + " requires a value");
    }
    return read;
}

// Each part is looked up whole, so that a translation may word and align it as its language needs.
std::string helpText(std::string_view name, const HelpTexts& texts,
                     const Translations& translations) {
    const QString program = QString::fromUtf8(name.data(), qsizetype(name.size()));
    // Every piece is looked up in the "CommandLine" context, the same one the markers and the
    // option help use.
    const auto translated = [&translations](std::string_view text) {
        return translations.translate("CommandLine", std::string(text).c_str());
    };
    QString help =
        translated(QT_TRANSLATE_NOOP("CommandLine", "Usage: %1 [OPTION]...\n")).arg(program) +
        translated(texts.summary) + QStringLiteral("\n\n");
    for (const ProgramOption& option : texts.options)
        help += translated(option.help);
    help += translated(QT_TRANSLATE_NOOP(
        "CommandLine", "      --help                   display this help and exit\n"
                       "      --version                output version information and exit\n"
                       "\n"
                       "Qt's own options are taken too, among them -platform NAME "
                       "(xcb, wayland, ...),\n"
                       "-style NAME and -reverse.\n"));
    // The blank line before the window paragraphs is added only when there are any.
    if (!texts.window.empty())
        help += QStringLiteral("\n");
    for (const WindowHelp& paragraph : texts.window) {
        const QString text = translated(paragraph.text);
        // A paragraph with a names function gets the names, joined by the translated separator, in
        // its %1; any other paragraph is used as translated.
        help += paragraph.names ? text.arg(paragraph.names().join(
                                      translated(QT_TRANSLATE_NOOP("CommandLine", ", "))))
                                : text;
    }
    return help.toStdString();
}

// The name, a space, the version and a line break.
std::string versionText(std::string_view name, std::string_view version) {
    return std::string(name) + " " + std::string(version) + "\n";
}

} // namespace dorvanel
