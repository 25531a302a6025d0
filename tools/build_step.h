// The data builder runs a list of steps over one source tree. Each asset kind (copied sources,
// generated textures, fonts, sounds, ...) is one step in its own file, registered by a static
// BuildStepRegistration, so a new kind joins without touching the others.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct BuildContext {
    std::filesystem::path source;   // demo/: group folders, recipes/, startup.txt
    std::filesystem::path output;   // the working folder the game runs in
    std::filesystem::path recipes;  // source / "recipes"
};

using BuildStepFunction = bool (*)(const BuildContext& context);

struct BuildStep {
    std::string name;
    // Steps run in ascending order, then by name; copying the sources is order 0.
    int order = 0;
    BuildStepFunction run = nullptr;
};

std::vector<BuildStep>& BuildSteps();

class cXmlDocument;

// Reads recipes/<file> into the document; false (reported) when it cannot be read.
bool LoadRecipes(const BuildContext& context, const std::string& file, cXmlDocument& document);

struct BuildStepRegistration {
    BuildStepRegistration(const std::string& name, int order, BuildStepFunction run) {
        BuildSteps().push_back({name, order, run});
    }
};
