// zumzum-resindex: copies an assets source tree into the runtime assets folder and writes its resource index.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "tools/resindex/ResourceIndexBuilder.h"

// Parses two required folders, lets the builder do the work, and reports from the plan it returns.
int main(int argc, char** argv) {
    CLI::App app{
        "Copies the assets and writes the resource index \"Resource\" and the folder index objects."};
    std::string sourceFolder, outputFolder;
    app.add_option("src-assets-dir", sourceFolder, "The assets source tree")->required();
    app.add_option("out-assets-dir", outputFolder, "The runtime assets folder to write")->required();
    // Returns from main on --help or a missing folder, before the builder is called.
    CLI11_PARSE(app, argc, argv);

    zumzum::ResourceIndexPlan plan = zumzum::ResourceIndexBuilder::Build(sourceFolder, outputFolder);
    // All errors are printed before the exit code is decided, so one run shows the whole list.
    for (const std::string& error : plan.errors)
        std::fprintf(stderr, "zumzum-resindex: %s\n", error.c_str());
    // A single error is enough for exit code 1, and the summary of counts is then left out.
    if (!plan.errors.empty()) return 1;
    std::printf("zumzum-resindex: %zu files, %zu ids in %zu folders written to %s\n", plan.files.size(),
                plan.rows.size(), plan.folders.size(), outputFolder.c_str());
    return 0;
}
