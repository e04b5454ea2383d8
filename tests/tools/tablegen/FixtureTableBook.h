#pragma once
// The workbook behind FixtureTableInfo.gen.h: every stored column type, an unstored one, and three sheets
// with a repeated id in the first and an id shared by the first two.
#include "support/FixtureWorkbook.h"

namespace zumzum::test {

/// The comment of m_Name: quotes and backslashes that generated source must escape.
inline constexpr const char* kQuotedComment = "名字 \"quoted\" C:\\dir\\";

FixtureWorkbook FixtureTableBook();

}  // namespace zumzum::test
