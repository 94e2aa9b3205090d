#include "click.h"
#include "start.h"
#include "window_settings.h"

int main(int argc, char** argv) {
    const dorvanel::ProjectDescription project{
        .startUpForm = dorvanel::kDorvanelWindow,
        .click = dorvanel::Click,
        .applicationName = "dorvanel",
        .organisationName = "none",
        .version = "1.00",
        .desktopFileName = "dorvanel",
    };
    return dorvanel::start(argc, argv, project);
}
