/*
 * Runs tables of inputs through the helpers for weighted drawing, rounding, parsing and table
 * texts, with the stress on the edges: zero weights, halves, overflow and malformed text.
 */
#include <climits>

#include "framework/FloatExtension.h"
#include "framework/RandomExtension.h"
#include "framework/StringExtension.h"
#include "support/EngineTest.h"

namespace qingya {
namespace {

using Extensions = EngineTest;

TEST_F(Extensions, AWeightOfZeroOrLessIsNeverDrawn) {
  // The draw is a share of the sum of the positive weights. With 0, 3, 0, 1 the sum is 4: 0.75
  // gives 3, which still falls to index 1, and 0.76 gives 3.04, which falls to index 3. With
  // nothing to draw the index is 0.
  const struct {
    std::vector<float> weights;
    float draw;
    int index;
  } cases[] = {{{0, 3, 0, 1}, 0, 1},
               {{0, 3, 0, 1}, 0.75f, 1},
               {{0, 3, 0, 1}, 0.76f, 3},
               {{0, 3, 1, 0}, 1, 2},
               {{-1, 2}, 1, 1},
               {{0, 0}, 1, 0},
               {{}, 1, 0}};
  for (const auto& each : cases) {
    Random::Script({each.draw});
    EXPECT_EQ(RandomExtension::GetRandomIndex(each.weights), each.index)
        << testing::PrintToString(each.weights);
  }
}

TEST_F(Extensions, RoundingGoesToEvenAndSaturates) {
  // Casting NaN or a float beyond the range of int is undefined in C++, so these values need
  // results of their own.
  const std::pair<float, int> cases[] = {{0.5f, 0},    {1.5f, 2},       {2.5f, 2},        {-1.5f, -2},
                                         {2.4999f, 2}, {3e9f, INT_MAX}, {-3e9f, INT_MIN}, {NAN, 0}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(FloatExtension::ToInt32(value), rounded) << value;
}

TEST_F(Extensions, NumbersAreShownRoundedAsTheyRead) {
  // -0.0125 is -1.25% and rounds away from zero, unlike the halves above; a result of zero loses
  // its minus sign.
  const std::pair<const char*, const char*> percentages[] = {
      {"0.155", "15.5%"}, {"0.1234", "12.3%"}, {"0.5", "50%"}, {"-0.0125", "-1.3%"},
      {"-0.0001", "0%"},  {"15.5%", "15.5%"},  {"25%", "25%"}, {"3", "3"}};
  for (const auto& [cell, shown] : percentages) EXPECT_EQ(StringExtension::ToPercentage(cell), shown);

  // 10050 gives 1.005, which binary floating point holds slightly too low, yet it has to round up
  // to 1.01.
  const std::pair<int, const char*> powers[] = {
      {9999, "9999"}, {10000, "1万"}, {10050, "1.01万"}, {123456, "12.35万"}, {-20000, "-20000"}};
  for (const auto& [power, shown] : powers) EXPECT_EQ(StringExtension::ToFiveNum(power), shown);
}

TEST_F(Extensions, OnlyAWholeNumberParses) {
  EXPECT_EQ(StringExtension::ToInt(" +12"), 12);
  // Empty text is 0 as a float but an error as an int.
  EXPECT_EQ(StringExtension::ToFloat(""), 0);
  EXPECT_EQ(StringExtension::ToFloat("2.5%"), 0.025f);
  for (const char* text : {"", "1.5", "3x", "+-3", "99999999999"})
    EXPECT_THROW(StringExtension::ToInt(text), std::invalid_argument) << text;
  EXPECT_THROW(StringExtension::ToFloat("nan"), std::invalid_argument);
}

TEST_F(Extensions, TableTextsAreUnescapedAndFilled) {
  // The plain space turns into a no-break space, and an escaped punctuation mark stands for
  // itself.
  EXPECT_EQ(StringExtension::ToConversionSpace(R"(甲 乙\n\u4e19\!)"), "甲\u00a0乙\n丙!");
  EXPECT_EQ(StringExtension::Format("{1}得{0}枚{{丹}}", 3, "你"), "你得3枚{丹}");
}

TEST_F(Extensions, ASlipInATableTextIsReportedAndShownAsItStands) {
  EXPECT_EQ(StringExtension::ToUnescape(R"(甲\q\)"), R"(甲\q\)");
  EXPECT_TRUE(TakeError("unknown escape"));
  EXPECT_EQ(StringExtension::Format("{0}与{1}{", 1), "1与{1}{");
  EXPECT_TRUE(TakeError("has no value"));
}

}  // namespace
}  // namespace qingya
