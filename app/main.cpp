/*
 * Starts the runtime with dorvanel's project, after adding the executable's own command-line
 * options, help paragraphs and window features.
 */
#include "project.h"
#include "window_features.h"

int main(int argc, char** argv) {
    dorvanel::ProjectDescription project = dorvanel::dorvanelProject();
    project.options = dorvanel::WindowFeatures::options();
    project.windowHelp = dorvanel::WindowFeatures::help();
    project.addToWindow = dorvanel::addWindowFeatures;
    return dorvanel::start(argc, argv, project);
}
