#pragma once
// Builds a table's data object from its text, driven by the record class's field list. Defined outside the
// class so that a generated table can instantiate it once.
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/tables/TableAssetParser.h"
#include "data/tables/TableLayoutOf.h"

namespace zumzum {

template <class Info, class Data>
class TableAssetReader {
  public:
    /// The data object of the text; throws TableAssetError when the text is not in the written form.
    static std::unique_ptr<Data> Read(std::string_view text);

  private:
    static void Fill(std::vector<Info>& rows, ParsedSheet& sheet);
    static void Assign(Info& row, const TableColumn<Info>& column, TableValue&& value);
};

template <class Info, class Data>
std::unique_ptr<Data> TableAssetReader<Info, Data>::Read(std::string_view text) {
    const auto& fields = Info::Fields();
    std::vector<StoredField> stored;
    stored.reserve(fields.size());
    for (const auto& field : fields)
        stored.push_back({field.name, field.Kind()});
    auto sheets = TableAssetParser::Parse(text, Info::kTableName, stored, kTableLayoutOf<Data>);

    auto data = std::make_unique<Data>();
    if constexpr (SingleSheetData<Data>) {
        Fill(data->m_sheet1, sheets[0]);
    } else {
        data->table.resize(sheets.size());
        for (std::size_t s = 0; s < sheets.size(); ++s)
            Fill(data->table[s].list, sheets[s]);
    }
    return data;
}

template <class Info, class Data>
void TableAssetReader<Info, Data>::Fill(std::vector<Info>& rows, ParsedSheet& sheet) {
    const auto& fields = Info::Fields();
    rows.reserve(sheet.size());
    for (auto& record : sheet) {
        Info& row = rows.emplace_back();
        for (std::size_t f = 0; f < fields.size(); ++f)
            Assign(row, fields[f].column, std::move(record[f]));
    }
}

template <class Info, class Data>
void TableAssetReader<Info, Data>::Assign(Info& row, const TableColumn<Info>& column, TableValue&& value) {
    std::visit(
        [&](auto member) {
            using Member = std::remove_reference_t<decltype(row.*member)>;
            row.*member = std::get<Member>(std::move(value));
        },
        column);
}

}  // namespace zumzum
