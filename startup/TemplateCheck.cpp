#include "startup/TemplateCheck.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/resources/LoadManager.h"
#include "foundation/resources/ResourceInfo.h"
#include "foundation/resources/ResourceType.h"

namespace zumzum {

StepResult InstanceObjectTemplates() {
    std::vector<std::string> templates;
    for (const auto& [id, row] : ResourceInfo::ListDic) {
        ResourceType kind = ResourceTypeOfText(row->type);
        if (kind == ResourceType::Stamplets || kind == ResourceType::FBX) templates.push_back(id);
    }
    StepResult result;
    LoadProblems problems;
    for (const std::string& id : templates) {
        problems.Subject(id);
        engine::GameObject* copy = LoadManager::Load(id);
        result.Record("object template", id, copy != nullptr, problems);
        if (copy) engine::Object::Destroy(copy);
    }
    // The copies go now, not at the first frame's end: until then their components (the layer roots, the
    // avatar) would stand in for the scene's own.
    engine::World::Current().FlushDestroyed();
    return result;
}

}  // namespace zumzum
