/*
 * Copies the parsed pack list into a new object that is returned only when complete, so a throw
 * midway hands out no partial manifest.
 */
#include "foundation/resources/CrateonManifest.h"

namespace zumzum {

std::shared_ptr<engine::DataObject> CrateonManifest::FromFields(const nlohmann::json& fields) {
    auto manifest = std::make_shared<CrateonManifest>();
    // Binds to the parsed array in place, without copying it.
    for (const nlohmann::json& pack : fields.at("packs").get_ref<const nlohmann::json::array_t&>())
        manifest->packs.push_back(
            Pack{.name = pack.at("name").get<std::string>(),
                 .dependencies = pack.value("dependencies", std::vector<std::string>{})});
    return manifest;
}

}  // namespace zumzum
