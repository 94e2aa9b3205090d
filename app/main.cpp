#include "movie_saving.h"
#include "project.h"

int main(int argc, char** argv) {
    dorvanel::ProjectDescription project = dorvanel::dorvanelProject();
    project.addToWindow = dorvanel::addMovieSaving;
    return dorvanel::start(argc, argv, project);
}
