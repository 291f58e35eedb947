#include "CheatWord.h"

#include <gtest/gtest.h>
#include <string>

using trelvo::CheatWord;

namespace {

struct Typing {
    std::string typed;
    std::string firesAfter; // '1' under each character after which the word is spelled
    std::string bufferAfter;
};

class CheatWordTyping : public ::testing::TestWithParam<Typing> {};

} // namespace

TEST_P(CheatWordTyping, SpellsTheWordOnlyInOrderWithinOneRunOfThree) {
    const Typing& c = GetParam();
    CheatWord cheat;
    std::string fired;
    for (char ch : c.typed)
        fired += cheat.type(static_cast<unsigned char>(ch)) ? '1' : '.';
    EXPECT_EQ(fired, c.firesAfter);
    EXPECT_EQ(cheat.buffer(), c.bufferAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, CheatWordTyping,
                         ::testing::Values(Typing{"ZOT", "..1", ""},       // the word, then emptied
                                           Typing{"zot", "...", ""},       // lower case ignored
                                           Typing{"Z1O-T", "....1", ""},   // other keys ignored
                                           Typing{"OZT", "...", ""},       // wrong order empties
                                           Typing{"OZTZOT", ".....1", ""}, // judged afresh
                                           Typing{"ZZOT", "....", "T"},    // ZZO, then T alone
                                           Typing{"ZOTZO", "..1..", "ZO"}, // keeps counting
                                           Typing{"TOZZOT", ".....1", ""}));

TEST(CheatWord, IgnoresCharactersOutsideAscii) {
    CheatWord cheat;
    EXPECT_FALSE(cheat.type(U'Ž'));
    EXPECT_FALSE(cheat.type(U'\U0001F600'));
    EXPECT_EQ(cheat.buffer(), "");
}
