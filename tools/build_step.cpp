#include "build_step.h"

std::vector<BuildStep>& BuildSteps() {
    static std::vector<BuildStep> steps;
    return steps;
}
