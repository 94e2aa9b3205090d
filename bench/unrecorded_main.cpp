// dorvanel without its runs recorded for a movie: what a clicked run costs without the recorder,
// for desktop_run_bench to set the program's runs against.
#include "project.h"

int main(int argc, char** argv) {
    return dorvanel::start(argc, argv, dorvanel::dorvanelProject());
}
