/*
 * Keeps the step list that registrations fill, and loads recipe documents for the steps.
 */
#include "build_step.h"

#include <cstdio>

#include "core/files/file_stream.h"
#include "core/xml/xml_document.h"
#include "platform/native_path.h"

std::vector<BuildStep>& BuildSteps() {
    // Created on the first call, so static registrations in other files can add to it whatever
    // order they are initialised in.
    static std::vector<BuildStep> steps;
    return steps;
}

bool LoadRecipes(const BuildContext& context, const std::string& file, cXmlDocument& document) {
    const std::filesystem::path recipe = context.recipes / file;
    cFileStream stream(platform::ToProgramPath(recipe.string()), kOpenExisting, kAccessRead,
                       kShareRead);
    if (stream.IsOpen() && document.LoadFile(stream)) return true;
    std::fprintf(stderr, "data_builder: cannot read %s\n", recipe.c_str());
    return false;
}
