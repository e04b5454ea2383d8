/*
 * Keeps one store and the source reading through it as a pair behind a single pointer. Both
 * accessors go through Get, which builds the pair on demand, while UseRoot swaps the whole pair,
 * so references obtained before a swap must be fetched again.
 */
#include "foundation/resources/BuiltInResources.h"

#include <memory>

#include "foundation/resources/BuiltInSource.h"
#include "foundation/resources/DataObjectTypes.h"

namespace zumzum {
namespace {
// The store is declared first because the source binds a reference to it during construction.
struct Resources {
    explicit Resources(std::filesystem::path root) : store(std::move(root), DataObjectTypes::Registry()) {}
    engine::ResourceStore store;
    BuiltInSource source{store};
};

std::unique_ptr<Resources>& Current() {
    static std::unique_ptr<Resources> current;
    return current;
}

Resources& Get() {
    std::unique_ptr<Resources>& current = Current();
    if (!current) current = std::make_unique<Resources>(engine::ResourceStore::DefaultRoot());
    return *current;
}
}  // namespace

engine::ResourceStore& BuiltInResources::Store() {
    return Get().store;
}

AssetSource& BuiltInResources::Source() {
    return Get().source;
}

void BuiltInResources::UseRoot(std::filesystem::path root) {
    Current() = std::make_unique<Resources>(std::move(root));
}

}  // namespace zumzum
