// Object templates: instanced with the UI toolkit's components into a fresh world each time.
#include <nlohmann/json.hpp>

#include "engine/assets/TemplateInstancer.h"
#include "engine/time/Engine.h"
#include "engine/ui/UiComponentRegistration.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zumzum::fuzz::QuietLog();
    // Registered once, before the first input, so that templates can be instanced with UI
    // components.
    engine::RegisterUiComponents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The final false turns parse exceptions off; malformed text comes back as a discarded value
    // and ends the run early.
    const nlohmann::json tpl = nlohmann::json::parse(zumzum::fuzz::Text(data, size), nullptr, false);
    if (tpl.is_discarded()) return 0;
    std::vector<std::string> errors;
    engine::TemplateInstancer::Instantiate(tpl, nullptr, errors);
    engine::Engine::Get().Tick(1.0f / 60.0f);
    // Dropping the engine state after the single tick keeps one input's objects out of the next.
    engine::Engine::Reset();
    return 0;
}
