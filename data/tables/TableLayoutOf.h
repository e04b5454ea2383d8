#pragma once
// Which layout a generated data object has: the older single-sheet tables hold their rows in `m_sheet1`.
#include "data/tables/format/TableLayout.h"

namespace zumzum {

template <class Data>
concept SingleSheetData = requires(Data& data) {
    data.m_sheet1;
};

template <class Data>
inline constexpr TableLayout kTableLayoutOf =
    SingleSheetData<Data> ? TableLayout::SingleSheet : TableLayout::Sheets;

}  // namespace zumzum
