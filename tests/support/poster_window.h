#pragma once

// The real window with its posters, as the program has them: what the poster and print tests
// draw again.
#include "click.h"
#include "form_window.h"
#include "poster_saving.h"
#include "shown_window.h"
#include "window_settings.h"

namespace dorvanel {

struct PosterWindow {
    FormWindow window{kDorvanelWindow, Click};
    PosterSaving saving{
        window, kDorvanelWindow, {QString::fromUtf8(kDorvanelWindow.picture), kPrintPicture}};
};

} // namespace dorvanel
