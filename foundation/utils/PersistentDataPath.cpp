#include "foundation/utils/PersistentDataPath.h"

#include <utility>

namespace zumzum {

PersistentDataPath::Provider& PersistentDataPath::Current() {
    static Provider provider;
    return provider;
}

void PersistentDataPath::SetProvider(Provider provider) {
    Current() = std::move(provider);
}

std::string PersistentDataPath::Get() {
    return Current() ? Current()() : std::string();
}

}  // namespace zumzum
