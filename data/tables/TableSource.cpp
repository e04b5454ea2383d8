/*
 * Routes table text requests through one process-wide provider slot, which starts empty and is
 * replaced whole by each SetProvider call.
 */
#include "data/tables/TableSource.h"

#include <utility>

namespace zumzum {

void TableSource::SetProvider(Provider provider) {
    Current() = std::move(provider);
}

std::optional<std::string> TableSource::Fetch(std::string_view resourceId) {
    const Provider& provider = Current();
    if (!provider) return std::nullopt;
    return provider(resourceId);
}

TableSource::Provider& TableSource::Current() {
    // A function-local static is built on first use, so callers running during static
    // initialisation find it ready.
    static Provider provider;
    return provider;
}

}  // namespace zumzum
