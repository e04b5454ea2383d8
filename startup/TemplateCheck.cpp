#include "startup/TemplateCheck.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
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
    return result;
}

}  // namespace zumzum
