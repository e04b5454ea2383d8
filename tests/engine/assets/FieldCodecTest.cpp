/*
 * Reads JSON values through FieldCodec into integers, enums, floats and vectors, mostly at the
 * edges of their ranges. A codec reports refusal by returning false, which the Read helper turns
 * into an empty optional. The vector and colour cases call the codec directly, to see what happens
 * to a target that already has a value.
 */
#include "engine/assets/FieldCodec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

using nlohmann::json;

template <class V>
std::optional<V> Read(const json& j) {
    V value{};
    if (!engine::FieldCodec<V>::Read(j, value)) return std::nullopt;
    return value;
}

enum class Side : std::int8_t { Left, Right };

TEST(FieldCodec, IntegersTakeOnlyNumbersTheirTypeHolds) {
    // Fractions are cut toward zero before the range is judged: 2147483647.5 becomes 2147483647
    // and fits, 2147483648.0 doesn't. The smallest int is written as a subtraction because
    // 2147483648 itself is too large for an int literal.
    const struct {
        json value;
        std::optional<int> read;
    } cases[] = {
        {5, 5},
        {2147483647, 2147483647},
        {-2147483648LL, -2147483647 - 1},
        {2147483648LL, std::nullopt},
        {-2147483649LL, std::nullopt},
        {json::parse("18446744073709551615"), std::nullopt},
        {3.9, 3},
        {-3.9, -3},
        {2147483647.5, 2147483647},
        {2147483648.0, std::nullopt},
        {1e30, std::nullopt},
        {-1e300, std::nullopt},
        {"5", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read<int>(c.value), c.read) << c.value.dump();
    EXPECT_EQ(Read<unsigned>(json(-1)), std::nullopt);
    // Cutting -0.5 toward zero gives 0, which an unsigned holds, unlike -1.
    EXPECT_EQ(Read<unsigned>(json(-0.5)), 0u);
    EXPECT_EQ(Read<std::int64_t>(json(9.3e18)), std::nullopt);
    EXPECT_EQ(Read<std::uint64_t>(json::parse("18446744073709551615")), UINT64_MAX);
}

TEST(FieldCodec, EnumsTakeIntegersInTheirUnderlyingRange) {
    EXPECT_EQ(Read<Side>(json(1)), Side::Right);
    // Side is stored in an int8_t, which ends at 127; a plain cast would quietly turn 300 into 44.
    EXPECT_EQ(Read<Side>(json(300)), std::nullopt);
    EXPECT_EQ(Read<Side>(json(10000000000LL)), std::nullopt);
    // Enums are stricter than ints: a floating-point number is refused even when it is whole.
    EXPECT_EQ(Read<Side>(json(1.0)), std::nullopt);
}

TEST(FieldCodec, FloatsTakeFiniteNumbersInRangeAndVectorsAreReadWholeOrNotAtAll) {
    EXPECT_EQ(Read<float>(json(1.5)), 1.5f);
    EXPECT_EQ(Read<float>(json(1e39)), std::nullopt);
    EXPECT_EQ(Read<double>(json(1e300)), 1e300);
    engine::Vector3 position{7, 8, 9};
    // The first component is fine and the second is too large for a float. The target must keep
    // all its old values, so nothing may be written until every component has been read.
    EXPECT_FALSE(engine::FieldCodec<engine::Vector3>::Read(json::array({1, 1e39}), position));
    EXPECT_EQ(position, (engine::Vector3{7, 8, 9}));
    engine::Color color{0.5f, 0.5f, 0.5f, 0.5f};
    EXPECT_FALSE(engine::FieldCodec<engine::Color>::Read(json::array({1, 0, "red"}), color));
    EXPECT_EQ(color, (engine::Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(engine::FieldCodec<engine::Color>::Read(json::array({1, 0, 0}), color));
    // A missing alpha becomes 1; the 0.5 already in the target isn't kept.
    EXPECT_EQ(color, (engine::Color{1, 0, 0, 1}));
}

}  // namespace
