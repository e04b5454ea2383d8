/*
 * Runs the start in two stages and turns the outcome into a StartExit. StartEssentials prepares
 * types, assets folder and player store and stops at the first failure, which reaches it as an
 * exception. CheckGameData then loads the data and gathers failures as lists, so that they can all
 * be told. Progress goes to standard output and failures to standard error.
 */
#include "startup/GameStart.h"

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/player/LocalData.h"
#include "engine/device/DataFolder.h"
#include "foundation/resources/LoadMode.h"
#include "foundation/resources/ResourceLoadType.h"
#include "startup/AssetsFolderCheck.h"
#include "startup/GameTypes.h"
#include "startup/SettingsCheck.h"
#include "startup/StartFailure.h"
#include "startup/TableCheck.h"
#include "startup/TemplateCheck.h"

namespace zumzum {
namespace {

void Say(const std::string& line) {
    std::printf("zumzum: %s\n", line.c_str());
    // Output to a pipe or file is buffered, so without the flush a line could appear late or be
    // lost in a crash.
    std::fflush(stdout);
}

void Complain(const std::string& line) {
    std::fprintf(stderr, "zumzum: %s\n", line.c_str());
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text.append(text.empty() ? "" : ", ").append(name);
    return text;
}

// The folder is set before the store is opened. Any standard exception is turned into a
// StartFailure, the one type StartEssentials catches.
void OpenPlayerStore(const std::filesystem::path& chosen) {
    try {
        engine::DataFolder::SetPath(chosen);
        LocalData::OpenStore();
        Say("player store ready in " + engine::DataFolder::Path().string());
    } catch (const std::exception& error) {
        throw StartFailure(StartExit::PlayerStoreUnusable,
                           std::string("cannot open the player's store: ") + error.what());
    }
}

// Says what a step loaded; false (each failure told) when something did not load.
bool Report(const StepResult& step, std::string_view loadedLine) {
    for (const std::string& failure : step.failures)
        Complain(failure);
    if (!step.failures.empty()) return false;
    Say(std::string(loadedLine));
    return true;
}

}  // namespace

// The order matters for what a failure leaves undone: with no usable assets folder the result is
// GameDataUnusable and the player's store is not opened. Exceptions other than StartFailure pass
// through to the caller.
StartExit StartEssentials(const StartOptions& options) {
    try {
        RegisterGameTypes();
        Say("assets folder " + UseAssetsFolder(options.assetsDir).string());
        OpenPlayerStore(options.dataDir);
    } catch (const StartFailure& failure) {
        Complain(failure.what());
        return failure.Exit();
    }
    return StartExit::Ready;
}

StartExit CheckGameData() {
    // All three loads run before anything is reported, so a failure in the settings does not hide
    // one in the tables or templates.
    const StepResult settings = LoadSettingsObjects();
    const StepResult tables = LoadConfigurationTables();
    const StepResult templates = InstanceObjectTemplates();
    // The pairs refer to the results above without copying them. The texts are built even for a
    // failed step, but Report prints them only for a step without failures.
    const std::pair<const StepResult&, std::string> steps[] = {
        {settings, "resource load mode " + std::string(ToString(ResourceLoadType::m_type)) +
                       "; loaded the settings objects " + Joined(settings.loaded)},
        {tables, "loaded every configuration table (" + std::to_string(tables.loaded.size()) + ")"},
        {templates,
         "instanced every object template of the index (" + std::to_string(templates.loaded.size()) + ")"}};
    bool ready = true;
    // Report stands on the left of the && so that it runs for each step; on the right it would be
    // skipped after the first failure.
    for (const auto& [step, loadedLine] : steps)
        ready = Report(step, loadedLine) && ready;
    if (!ready) return StartExit::GameDataUnusable;
    Say("the home screens are not built yet: the launch goes straight to a stage.");
    return StartExit::Ready;
}

StartExit StartGame(const StartOptions& options) {
    if (StartExit essentials = StartEssentials(options); essentials != StartExit::Ready) return essentials;
    return CheckGameData();
}

}  // namespace zumzum
