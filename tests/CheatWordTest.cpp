#include "CheatWord.h"

#include <cctype>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

using trelvo::CheatWord;

namespace {

struct Typing {
    std::string typed;
    std::string firesAfter; // '1' under each character after which the word is spelled
    std::string bufferAfter;
};

// Shown as what was typed, wherever Google Test names a case.
void PrintTo(const Typing& typing, std::ostream* out) {
    *out << '"' << typing.typed << '"';
}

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

INSTANTIATE_TEST_SUITE_P(
    Cases, CheatWordTyping,
    ::testing::Values(Typing{"ZOT", "..1", ""},       // the word, then emptied
                      Typing{"zot", "...", ""},       // lower case ignored
                      Typing{"Z1O-T", "....1", ""},   // other keys ignored
                      Typing{"OZT", "...", ""},       // wrong order empties
                      Typing{"OZTZOT", ".....1", ""}, // judged afresh
                      Typing{"ZZOT", "....", "T"},    // ZZO, then T alone
                      Typing{"ZOTZO", "..1..", "ZO"}, // keeps counting
                      Typing{"TOZZOT", ".....1", ""}),
    // Named by what is typed, with every character that is no letter or digit spelled out.
    [](const ::testing::TestParamInfo<Typing>& info) {
        std::string name;
        for (char ch : info.param.typed)
            name += std::isalnum(static_cast<unsigned char>(ch)) ? std::string(1, ch) : std::string("_");
        return "typed_" + name;
    });

TEST(CheatWord, IgnoresCharactersOutsideAscii) {
    CheatWord cheat;
    EXPECT_FALSE(cheat.type(U'Ž'));
    EXPECT_FALSE(cheat.type(U'\U0001F600'));
    EXPECT_EQ(cheat.buffer(), "");
}
