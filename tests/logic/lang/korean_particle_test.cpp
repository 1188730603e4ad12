#include "logic/lang/korean_particle.h"

#include <gtest/gtest.h>

#include <string>

#include "logic/lang/lang_format.h"

namespace {

using logic::lang::korean_particle;
using logic::lang::lang_format;

// Each case: a text with a pair after its placeholder, the word put in, and the sentence read.
TEST(korean_particle, chooses_each_pair_after_the_word_put_in) {
    struct particle_case {
        const char* text;
        const char* word;
        const char* expected;
    };
    const particle_case cases[] = {
        // 을/를: final consonant or not.
        {"{0}을(를) 받았어요!", "500골드", "500골드를 받았어요!"},
        {"{0}을(를) 받았어요!", "별사탕", "별사탕을 받았어요!"},
        {"{0}를(을) 입고", "기사 옷", "기사 옷을 입고"},
        // 이/가, 은/는, 와/과.
        {"{0}이(가) 열렸어요", "무한모드", "무한모드가 열렸어요"},
        {"{0}이(가) 열렸어요", "드레스룸", "드레스룸이 열렸어요"},
        {"{0}은(는)", "콜루", "콜루는"},
        {"{0}은(는)", "곰돌이 책", "곰돌이 책은"},
        {"{0}와(과) 함께", "친구", "친구와 함께"},
        {"{0}와(과) 함께", "곰", "곰과 함께"},
        // (으)로: ㄹ takes 로 like a vowel; other finals take 으로.
        {"{0}(으)로 갈아입기", "마법사", "마법사로 갈아입기"},
        {"{0}(으)로 갈아입기", "겨울", "겨울로 갈아입기"},
        {"{0}(으)로 갈아입기", "기사복", "기사복으로 갈아입기"},
        {"{0}을(를) 받았어요!", "겨울", "겨울을 받았어요!"},
        // Numbers as they are read: 일 이 삼 … and 십 백 천 만.
        {"레벨 {0}을(를)", "1", "레벨 1을"},
        {"레벨 {0}을(를)", "2", "레벨 2를"},
        {"레벨 {0}을(를)", "13", "레벨 13을"},
        {"레벨 {0}을(를)", "5", "레벨 5를"},
        {"레벨 {0}(으)로", "7", "레벨 7로"},
        {"레벨 {0}(으)로", "3", "레벨 3으로"},
        {"레벨 {0}(으)로", "9", "레벨 9로"},
        {"{0}을(를)", "10", "10을"},
        {"{0}을(를)", "4,000", "4,000을"},
        {"{0}을(를)", "10,000", "10,000을"},
        {"{0}을(를)", "0", "0을"},
        // Latin letters by their names; marks at the end are not read.
        {"{0}을(를)", "Gold", "Gold를"},
        {"{0}(으)로", "Girl", "Girl로"},
        {"{0}을(를)", "Team", "Team을"},
        {"{0}을(를)", "(곰돌이)", "(곰돌이)를"},
        {"{0}을(를)", "\"별\"", "\"별\"을"},
        // A word whose end cannot be read keeps the pair; so does an empty word.
        {"{0}을(를)", "\xE2\x98\x85", "\xE2\x98\x85을(를)"},
        {"{0}을(를)", "", "을(를)"},
        // A pair inside the word itself is the player's text and stays.
        {"{0}님", "을(를)", "을(를)님"},
    };
    for (const particle_case& c : cases) EXPECT_EQ(c.expected, lang_format::fill(c.text, {c.word})) << c.text << " / " << c.word;
}

TEST(korean_particle, reads_the_end_of_a_word) {
    using ending = korean_particle::ending;
    EXPECT_EQ(ending::vowel, korean_particle::ending_of("골드"));
    EXPECT_EQ(ending::rieul, korean_particle::ending_of("달"));
    EXPECT_EQ(ending::consonant, korean_particle::ending_of("별사탕 "));
    EXPECT_EQ(ending::consonant, korean_particle::ending_of("100"));  // 백
    EXPECT_EQ(ending::vowel, korean_particle::ending_of("1000000000000"));  // 조
    EXPECT_EQ(ending::unknown, korean_particle::ending_of(" "));
    EXPECT_EQ(0u, korean_particle::pair_length("을 (를)"));
    EXPECT_EQ(std::string("(을)"), korean_particle::choose("(을)", ending::vowel));
}

}  // namespace
