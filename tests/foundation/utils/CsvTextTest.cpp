#include "foundation/utils/CsvText.h"

#include <gtest/gtest.h>

#include "foundation/utils/Commonfun.h"
#include "support/TextEnumeration.h"

namespace zumzum {
namespace {

struct CsvCase {
    const char* line;
    std::vector<std::string> fields;
};

TEST(CsvText, QuotedFieldsMayHoldCommas) {
    const CsvCase cases[] = {
        {"abc", {"abc"}},
        {"", {""}},
        {"a,b,c", {"a", "b", "c"}},
        {"a,", {"a", ""}},
        {",a", {"", "a"}},
        {"a,\"b,c\",d", {"a", "b,c", "d"}},
        {"a,\"b\"", {"a", "b"}},
        {"a,\"b,c\"", {"a", "b,c"}},
        {"\"b,c\",d", {"b,c", "d"}},
        {"\"b,c\",", {"b,c", ""}},
        {"\"x\",\"y,z\",w", {"x", "y,z", "w"}},
        // A line made of one quoted field, and a quote left open, end at that field.
        {"\"b,c\"", {"b,c"}},
        {"a,\"b,c", {"a", "b,c"}},
        {"\"", {"\""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Commonfun::ResolveCSV(c.line), c.fields) << c.line;
}

TEST(CsvText, EveryShortLineGivesFieldsNoLongerThanItself) {
    test::ForEachText("\",a", 8, [](std::string_view line) {
        std::size_t total = 0;
        for (const auto& field : Commonfun::ResolveCSV(line))
            total += field.size();
        EXPECT_LE(total, line.size()) << line;
    });
}

}  // namespace
}  // namespace zumzum
