// A table's data object as the game reads it: the text goes to the reader of the shipped table its "m_Name"
// line names (the first table when it names none), which reads it or refuses it, and does nothing else.
#include <string_view>

#include "data/tables/ShippedTableList.h"
#include "data/tables/TableAssetError.h"
#include "data/tables/TableAssetReader.h"
#include "fuzz/FuzzInput.h"

namespace {

constexpr std::string_view kNameLine = "\n  m_Name: ";

std::string_view NamedTable(std::string_view text) {
    const std::size_t at = text.find(kNameLine);
    if (at == std::string_view::npos) return {};
    const std::string_view rest = text.substr(at + kNameLine.size());
    return rest.substr(0, rest.find('\n'));
}

template <class Info, class Data>
void Read(const zumzum::ConfigTable<Info, Data>*, std::string_view text) {
    try {
        zumzum::TableAssetReader<Info, Data>::Read(text);
    } catch (const zumzum::TableAssetError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zumzum::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = zumzum::fuzz::Text(data, size);
    const std::string_view name = NamedTable(text);
    bool read = false;
    zumzum::ShippedTables::ForEach([&]<class Info>() {
        if (read || name != Info::kTableName) return;
        read = true;
        Read(static_cast<const Info*>(nullptr), text);
    });
    if (!read) Read(static_cast<const zumzum::AwardInfo*>(nullptr), text);
    return 0;
}
