/*
 * Turns what Qt logged before a failed start into what the user reads. When an earlier message
 * shows the X11 or Wayland plugin failing to open its display, the lines are rewritten under the
 * program's name, one per failed display and without repeats; otherwise Qt's messages and its
 * fatal one pass through as they are.
 */
#include "start_failure.h"

#include <algorithm>

namespace dorvanel {

namespace {

// What Qt's platform plugins say when their display will not open.
const QLatin1String kX11Refused("could not connect to display");
const QLatin1String kWaylandRefused("Failed to create wl_display");

// libwayland's own choice when WAYLAND_DISPLAY is unset.
const QLatin1String kDefaultWaylandDisplay("wayland-0");

QString unopenedDisplay(const QString& message, const DisplayNames& displays) {
    // An X refusal with DISPLAY unset gives no line here; if no other message gives one, the
    // fallback at the end explains it.
    if (message.contains(kX11Refused) && !displays.x11.isEmpty())
        return QStringLiteral("cannot open the display %1").arg(displays.x11);
    if (message.contains(kWaylandRefused)) {
        const QString name = displays.wayland.isEmpty() ? kDefaultWaylandDisplay : displays.wayland;
        return QStringLiteral("cannot open the Wayland display %1").arg(name);
    }
    return {};
}

bool isDisplayRefusal(const QString& message) {
    return message.contains(kX11Refused) || message.contains(kWaylandRefused);
}

} // namespace

DisplayNames DisplayNames::fromEnvironment() {
    return {qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY")};
}

QStringList explainStartFailure(const QString& programName, const QStringList& qtMessages,
                                const QString& fatalMessage, const DisplayNames& displays) {
    // Only the earlier messages are searched, not the fatal one, to decide whether a display was
    // refused.
    const bool refused = std::any_of(qtMessages.begin(), qtMessages.end(), isDisplayRefusal);
    if (!refused)
        return qtMessages + QStringList{fatalMessage};
    const auto said = [&](const QString& text) {
        return programName + QStringLiteral(": ") + text;
    };
    if (displays.x11.isEmpty() && displays.wayland.isEmpty())
        return {said(QStringLiteral(
            "no display to show the window on (neither WAYLAND_DISPLAY nor DISPLAY is set)"))};
    QStringList lines;
    for (const QString& message : qtMessages) {
        const QString cause = unopenedDisplay(message, displays);
        // Checking the prefixed line drops repeats, so two refusals of the same display give a
        // single line.
        if (!cause.isEmpty() && !lines.contains(said(cause)))
            lines.append(said(cause));
    }
    // Qt tried X as a fallback only, and it was the only display it tried.
    if (lines.isEmpty())
        lines.append(said(QStringLiteral("cannot open an X display: DISPLAY is not set")));
    return lines;
}

} // namespace dorvanel
