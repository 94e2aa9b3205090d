#include "click.h"
#include "movie_saving.h"
#include "program.h"
#include "start.h"
#include "window_settings.h"

int main(int argc, char** argv) {
    const dorvanel::ProjectDescription project{
        .startUpForm = dorvanel::kDorvanelWindow,
        .click = dorvanel::Click,
        .applicationName = dorvanel::kProgramName,
        .organisationName = "none",
        .version = dorvanel::kShownVersion,
        .summary = "Shows a night photograph; a click on it runs a drawing animation over it.",
        .desktopFileName = dorvanel::kProgramName,
        .addToWindow = dorvanel::addMovieSaving,
    };
    return dorvanel::start(argc, argv, project);
}
