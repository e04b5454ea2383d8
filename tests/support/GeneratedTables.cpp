#include "support/GeneratedTables.h"

#include <fstream>
#include <sstream>

#include "data/tables/TableSource.h"

namespace zumzum::test {
namespace {

// Resource ids of tables are identifiers; anything else must not reach a path.
bool IsPlainName(std::string_view id) {
    if (id.empty() || (id[0] >= '0' && id[0] <= '9')) return false;
    for (char c : id)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

}  // namespace

void GeneratedTables::Install() {
    TableSource::SetProvider(&GeneratedTables::Fetch);
}

std::optional<std::string> GeneratedTables::Fetch(std::string_view resourceId) {
    if (!IsPlainName(resourceId)) return std::nullopt;
    std::ifstream in(Folder() / (std::string(resourceId) + ".asset"), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path GeneratedTables::Folder() {
    return ZUMZUM_GENERATED_TABLES_DIR;
}

}  // namespace zumzum::test
