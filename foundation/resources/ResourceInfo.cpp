#include "foundation/resources/ResourceInfo.h"

#include "foundation/resources/BuiltInResources.h"
#include "foundation/resources/Resource.h"

namespace zumzum {

std::shared_ptr<const ResourceInfo> ResourceInfo::GetId(std::string_view id) {
    if (!isReslove) Reslove();
    const std::shared_ptr<const ResourceInfo>* row = ListDic.Find(std::string(id));
    return row ? *row : nullptr;
}

void ResourceInfo::Reslove() {
    // The index always comes from the built-in resources, whatever the load mode.
    std::shared_ptr<Resource> resource =
        BuiltInResources::Store().LoadDataObjectAs<Resource>(Resource::kTypeName);
    if (!resource) return;
    for (const std::shared_ptr<const ResourceInfo>& row : resource->m_sheet1) {
        if (!row) return;
        ListDic.Set(row->id, row);
    }
    isReslove = true;
}

}  // namespace zumzum
