#include "click.h"
#include "start.h"
#include "window_settings.h"

int main(int argc, char** argv) {
    const dorvanel::ProjectDescription project{
        .startUpForm = dorvanel::kDorvanelWindow,
        .click = dorvanel::Click,
        .applicationName = "dorvanel",
        .organisationName = "none",
        .version = DORVANEL_VERSION, // from the build
        .desktopFileName = "dorvanel",
    };
    return dorvanel::start(argc, argv, project);
}
