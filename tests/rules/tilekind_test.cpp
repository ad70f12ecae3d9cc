#include "rules/randomsource.h"
#include "rules/tilekind.h"

#include <array>
#include <gtest/gtest.h>

namespace quarnix {
namespace {

TEST(TileKind, RoundsSixRPlusOneHalfToEven) {
    struct example {
        float r;
        int kind;
    };
    const example examples[] = {
        {0.0f, 1},       {0.0833f, 1}, {0.0834f, 2}, {0.25f, 2}, // 2.5 goes down to even
        {0.2500001f, 3}, {0.75f, 6},                             // 5.5 goes up to even
        {0.7499999f, 5}, {0.9166f, 6}, {0.9167f, 7}, {1.0f - 0x1p-24f, 7},
    };
    for (const example& e : examples) {
        EXPECT_EQ(kindfromuniform(e.r), e.kind) << "r = " << e.r;
    }
}

// Every value the generator can produce, counted once: kinds 1 and 7 are exactly half as likely.
TEST(TileKind, EndKindsAreHalfAsLikelyOverTheWholeRange) {
    std::array<long, 8> counts{};
    constexpr long values = 1L << 24;
    for (long i = 0; i < values; ++i) {
        ++counts[kindfromuniform(static_cast<float>(i) * 0x1p-24f)];
    }
    EXPECT_EQ(counts[0], 0);
    for (int k = 2; k <= 6; ++k) {
        EXPECT_NEAR(static_cast<double>(counts[k]) / values, 1.0 / 6, 1e-6) << "kind " << k;
    }
    EXPECT_NEAR(static_cast<double>(counts[1]) / values, 1.0 / 12, 1e-6);
    EXPECT_NEAR(static_cast<double>(counts[7]) / values, 1.0 / 12, 1e-6);
}

// The same start and the same calls give the same values; a reseed mixes into what the
// generator has become rather than starting it afresh.
TEST(RandomSource, ReplaysFromItsStartAndMixesEachReseedIn) {
    twisterrandom random{5};
    twisterrandom twin{5};
    random.reseed(420);
    twin.reseed(420);
    std::array<float, 1000> first{};
    for (float& v : first) {
        v = random.next();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        ASSERT_EQ(twin.next(), v);
    }
    random.reseed(420);
    EXPECT_NE(random.next(), first[0]); // not back where it was

    // Both reseeds of a pair count, as in a deal: 420, then the clock second.
    const auto afterpair = [](int second) {
        twisterrandom r{5};
        r.reseed(420);
        r.reseed(second);
        return r.next();
    };
    EXPECT_EQ(afterpair(12), afterpair(12));
    EXPECT_NE(afterpair(12), afterpair(13));
    EXPECT_NE(twisterrandom{5}.next(), twisterrandom{6}.next());
}

} // namespace
} // namespace quarnix
