/*
 * Checks how a record is filled from a dictionary of texts. PropertiesOf pairs names with typed
 * pointers into the record, and ReSolveValue parses each matching text by the pointer's type and
 * writes through it, so the record must outlive the list.
 */
#include "foundation/utils/PropertyValues.h"

#include <gtest/gtest.h>

#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"
#include "support/LogCapture.h"

namespace zumzum {
namespace {

struct Record {
    int level = 0;
    std::string name;
    bool unlocked = false;
    float speed = 0;
};

std::vector<NamedProperty> PropertiesOf(Record& r) {
    return {{"level", &r.level}, {"name", &r.name}, {"unlocked", &r.unlocked}, {"speed", &r.speed}};
}

TEST(PropertyValues, EachKeySetsThePropertyOfThatNameByItsType) {
    Record record;
    StringDictionary values;
    values.Set("level", "12");
    values.Set("name", "Slime King");
    values.Set("unlocked", "1");
    values.Set("speed", "2.5");
    values.Set("unknown", "9");
    // Names match by exact case: if "Level" counted as "level", the result would be 99.
    values.Set("Level", "99");
    CommonFunction::ReSolveValue(PropertiesOf(record), values);
    EXPECT_EQ(record.level, 12);
    EXPECT_EQ(record.name, "Slime King");
    EXPECT_TRUE(record.unlocked);
    EXPECT_FLOAT_EQ(record.speed, 2.5f);
}

TEST(PropertyValues, BadNumbersGiveZeroWithTheFacadesFloatLine) {
    // All fields start non-zero, so the zeros below show that bad text overwrites the old value.
    // Only the float logs a line.
    Record record{5, "x", true, 1};
    StringDictionary values;
    values.Set("level", "five");
    values.Set("unlocked", "true");
    values.Set("speed", "fast");
    test::LogCapture log;
    Commonfun::ReSolveValue(PropertiesOf(record), values);
    EXPECT_EQ(record.level, 0);
    EXPECT_FALSE(record.unlocked);
    EXPECT_EQ(record.speed, 0);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text, "尝试将 \"fast\" <string>强转<float>失败   ");
}

}  // namespace
}  // namespace zumzum
