#include "foundation/resources/Resource.h"

namespace zumzum {
namespace {
std::string Column(const nlohmann::json& row, const char* key) {
    auto value = row.find(key);
    return value == row.end() || value->is_null() ? std::string() : value->get<std::string>();
}

std::shared_ptr<const ResourceInfo> ReadRow(const nlohmann::json& row) {
    if (!row.is_object()) return nullptr;
    auto id = row.find("id");
    if (id == row.end() || !id->is_string()) return nullptr;
    auto info = std::make_shared<ResourceInfo>();
    info->id = id->get<std::string>();
    info->type = Column(row, "type");
    info->CrateonName = Column(row, "CrateonName");
    info->atlas = Column(row, "atlas");
    info->DatalithPath = Column(row, "DatalithPath");
    return info;
}
}  // namespace

std::shared_ptr<engine::DataObject> Resource::FromFields(const nlohmann::json& fields) {
    auto resource = std::make_shared<Resource>();
    for (const nlohmann::json& row : fields.at("m_sheet1").get_ref<const nlohmann::json::array_t&>())
        resource->m_sheet1.push_back(ReadRow(row));
    return resource;
}

}  // namespace zumzum
