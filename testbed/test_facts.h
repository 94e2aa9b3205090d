#pragma once

// What the tests and the benchmarks agree on about the program they work, each written once.
#include "form.h"
#include "program.h"

#include <QPoint>
#include <QRgb>

namespace dorvanel {

// A point of the drawing area, clear of the fields, where the tests click to start a run.
inline constexpr QPoint kClickPoint(500, 400);

// The colour the tests draw with, as the screen shows it and as the handler names it.
inline constexpr QRgb kGreen = 0xFF00FF00;
inline constexpr ColourValue kGreenValue = 0x00FF00;

// The window's application id on Wayland: Qt gives it the desktop file's name, the program's.
inline constexpr const char* kAppId = kProgramName;

// Qt's platform for tests without a display, which still renders fonts and images as a screen.
inline constexpr char kOffscreenPlatform[] = "offscreen";

} // namespace dorvanel
