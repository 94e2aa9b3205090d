// dorvanel without its runs recorded for a movie: what a clicked run costs without the recorder,
// for desktop_run_bench to set the program's runs against. It links the program's own code,
// recorder included, so that the two differ in what runs and not in where their code lies.
#include "project.h"
#include "window_features.h"

int main(int argc, char** argv) {
    // Referred to, so linked as in the program; never added to the window.
    [[maybe_unused]] static const auto volatile linked = &dorvanel::addWindowFeatures;
    return dorvanel::start(argc, argv, dorvanel::dorvanelProject());
}
