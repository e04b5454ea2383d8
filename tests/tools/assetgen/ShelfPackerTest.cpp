/*
 * Packs lists of rectangles and checks the rules a sheet must keep rather than exact positions, so
 * the packing strategy has some freedom. ExpectSoundPacking holds those general rules; the later
 * tests pin the order of pieces and the handling of empty ones.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "tools/assetgen/ShelfPacker.h"

namespace {

using zumzum::PixelRect;
using zumzum::ShelfPacker;
using zumzum::ShelfPacking;

// Sizes from a fixed linear congruential sequence, so the case is the same on every run.
std::vector<PixelRect> MixedSizes(int count) {
    std::vector<PixelRect> sizes;
    std::uint32_t state = 12345;
    auto next = [&](int low, int high) {
        // Unsigned arithmetic wraps at 32 bits by definition, which keeps the sequence equal on
        // all platforms.
        state = state * 1664525u + 1013904223u;
        // The shift drops the lowest bits, which repeat quickly in such a sequence. Adding 1 to
        // the span lets high itself occur.
        return low + static_cast<int>((state >> 8) % static_cast<std::uint32_t>(high - low + 1));
    };
    // Braced initialisers are evaluated left to right, so the width is drawn before the height and
    // the sizes stay reproducible.
    for (int i = 0; i < count; ++i)
        sizes.push_back({0, 0, next(1, 400), next(1, 300)});
    return sizes;
}

// Expects pieces with an area. An empty piece gets a bare PixelRect{} as its place, which need not
// keep the piece's size and would fail here.
void ExpectSoundPacking(const std::vector<PixelRect>& pieces, const ShelfPacking& packing, int gap) {
    // Fatal, because the loop below indexes places by the piece's number.
    ASSERT_EQ(packing.places.size(), pieces.size());
    EXPECT_TRUE(std::has_single_bit(static_cast<unsigned>(packing.width))) << packing.width;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const PixelRect& place = packing.places[i];
        EXPECT_EQ(place.width, pieces[i].width) << i;
        EXPECT_EQ(place.height, pieces[i].height) << i;
        EXPECT_GE(place.x, gap) << i;
        EXPECT_GE(place.y, gap) << i;
        EXPECT_LE(place.Right() + gap, packing.width) << i;
        EXPECT_LE(place.Bottom() + gap, packing.height) << i;
        // Grown by the gap, a piece still touches no other.
        const PixelRect grown{place.x - gap, place.y - gap, place.width + 2 * gap, place.height + 2 * gap};
        // Starting at i + 1 tests each pair once, which is enough because the gap between two
        // pieces is the same from either side.
        for (std::size_t j = i + 1; j < pieces.size(); ++j)
            EXPECT_FALSE(grown.Overlaps(packing.places[j])) << i << " and " << j;
    }
}

TEST(ShelfPackerTest, PiecesLieInsideTheSheetApartFromEachOther) {
    struct Case {
        const char* name;
        std::vector<PixelRect> pieces;
        int gap;
    };
    const Case cases[] = {
        {"one piece", {{0, 0, 128, 128}}, 2},
        {"many mixed sizes", MixedSizes(200), 2},
        {"no gap", MixedSizes(60), 0},
        {"one piece wider than all the rest together", {{0, 0, 1500, 10}, {0, 0, 20, 20}, {0, 0, 30, 5}}, 3},
        {"equal heights keep their order", {{0, 0, 50, 40}, {0, 0, 60, 40}, {0, 0, 70, 40}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ShelfPacking packing = ShelfPacker::Pack(c.pieces, c.gap);
        ExpectSoundPacking(c.pieces, packing, c.gap);
        const ShelfPacking again = ShelfPacker::Pack(c.pieces, c.gap);
        EXPECT_EQ(again.places, packing.places);
        EXPECT_EQ(again.height, packing.height);
    }
}

TEST(ShelfPackerTest, TallestPiecesGoFirstAndTiesKeepTheirOrder) {
    const std::vector<PixelRect> pieces{{0, 0, 50, 10}, {0, 0, 50, 40}, {0, 0, 50, 40}, {0, 0, 50, 20}};
    const ShelfPacking packing = ShelfPacker::Pack(pieces, 1);
    // Expected order by height is 1, 2, 3, 0. Pieces 1 and 2 are both 40 high, so the one given
    // first takes the corner.
    EXPECT_EQ(packing.places[1].x, 1);
    EXPECT_EQ(packing.places[1].y, 1);
    EXPECT_LT(packing.places[1].x, packing.places[2].x);
    EXPECT_LE(packing.places[2].y, packing.places[3].y);
    EXPECT_LE(packing.places[3].y, packing.places[0].y);
}

TEST(ShelfPackerTest, EmptyPiecesTakeNoRoom) {
    const std::vector<PixelRect> pieces{{0, 0, 0, 30}, {0, 0, 64, 64}, {0, 0, 20, 0}};
    const ShelfPacking packing = ShelfPacker::Pack(pieces, 2);
    EXPECT_EQ(packing.places[0], PixelRect{});
    EXPECT_EQ(packing.places[2], PixelRect{});
    EXPECT_EQ(packing.places[1], (PixelRect{2, 2, 64, 64}));
    // The piece needs 2 + 64 + 2 = 68 both ways. The width goes up to the next power of two, 128,
    // while the height stays 68.
    EXPECT_EQ(packing.width, 128);
    EXPECT_EQ(packing.height, 68);
    EXPECT_EQ(ShelfPacker::Pack({}, 2).height, 0);
}

}  // namespace
