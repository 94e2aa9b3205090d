#pragma once

#include <QString>
#include <QStringList>

namespace dorvanel {

// The displays the environment names: DISPLAY and WAYLAND_DISPLAY, empty where unset.
struct DisplayNames {
    QString x11;
    QString wayland;

    [[nodiscard]] static DisplayNames fromEnvironment();
};

// What the user reads when Qt cannot start, from what Qt said on its way there: its earlier
// messages and its last, fatal one.
//
// Where a display could not be opened, one line each under the program's name, for the displays
// the environment names, or a single line when it names none. Anything else (a platform plugin
// that is not there or does not load) is Qt's to explain: its own lines, as it wrote them.
[[nodiscard]] QStringList explainStartFailure(const QString& programName,
                                              const QStringList& qtMessages,
                                              const QString& fatalMessage,
                                              const DisplayNames& displays);

} // namespace dorvanel
