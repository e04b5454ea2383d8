#include "foundation/resources/ResourceLoadType.h"

#include "foundation/resources/BuiltInResources.h"

namespace zumzum {

ResourceLoadType* ResourceLoadType::i() {
    if (!isReady) {
        isReady = true;
        Instance = BuiltInResources::Store().LoadDataObjectAs<ResourceLoadType>(kTypeName);
    }
    return Instance.get();
}

std::shared_ptr<engine::DataObject> ResourceLoadType::FromFields(const nlohmann::json& fields) {
    auto settings = std::make_shared<ResourceLoadType>();
    settings->AndroidURL = fields.value("AndroidURL", std::string());
    settings->IOSURL = fields.value("IOSURL", std::string());
    return settings;
}

}  // namespace zumzum
