// The language table reads as one Korean game: particles that the text
// layer can choose, one name for each thing, and what a text claims is
// what happens (a reward sent to the message box is not "received").
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "logic/lang/korean_particle.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "support/game_settings.h"

namespace {

using logic::lang::korean_particle;
using logic::lang::lang_enum;
using logic::lang::lang_manager;

class korean_texts_test : public ::testing::Test {
protected:
    void SetUp() override { lang_manager::getInstance().set_lang(lang_enum::LANG_CHN); }

    static std::string text(std::int32_t in_id) {
        return lang_manager::getInstance().get_text(static_cast<std::uint32_t>(in_id));
    }

    kolu_test::game_settings settings_{R"({"build_mode": "local"})"};
};

TEST_F(korean_texts_test, every_particle_pair_follows_a_word_the_text_layer_puts_in) {
    for (const lang_enum::text_id& id : lang_enum::all()) {
        const std::string line = text(*id.value);
        for (std::size_t at = 0; at < line.size(); ++at) {
            if (0 == korean_particle::pair_length(std::string_view(line).substr(at))) continue;
            // Only a filled text has its pairs chosen.
            EXPECT_NE(std::string::npos, line.find('{')) << id.name << ": " << line;
        }
    }
}

TEST_F(korean_texts_test, words_of_other_languages_and_odd_names_stay_out) {
    // Latin words the game keeps: card grades, units and badges (gold is
    // 골드 everywhere, the purchase's message as its question).
    const std::set<std::string> kept{"MAX", "NEW", "VIP", "SS", "S", "A", "B", "C", "m"};
    for (const lang_enum::text_id& id : lang_enum::all()) {
        const std::string line = text(*id.value);
        std::string word;
        for (std::size_t at = 0; at <= line.size(); ++at) {
            const char c = at < line.size() ? line[at] : ' ';
            const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
            if (letter) {
                word += c;
                continue;
            }
            if (!word.empty()) {
                EXPECT_TRUE(kept.count(word)) << id.name << " holds \"" << word << "\"";
            }
            word.clear();
        }
        // Survival mode has one name, 무한모드.
        EXPECT_EQ(std::string::npos, line.find("서바이벌")) << id.name;
        // Creatures are cakes and candles as much as bears: counted with 개,
        // except in the mission line, whose wording stays as the run has it.
        if (*id.value != lang_enum::TXT_MISSION_TILE) {
            EXPECT_EQ(std::string::npos, line.find("마리")) << id.name;
        }
    }
}

TEST_F(korean_texts_test, texts_say_what_happens) {
    struct claim {
        std::int32_t id;
        const char* says;
        const char* never;
    };
    const claim claims[] = {
        // Gifts that go to the message box are sent there, not received.
        {lang_enum::TXT_GET_REWARD_GOLD, "메시지함", "받았어요"},
        {lang_enum::TXT_GET_REWARD_RUBY, "메시지함", "받았어요"},
        {lang_enum::TXT_GET_REWARD_HEART, "메시지함", "받았어요"},
        {lang_enum::TXT_GET_REWARD_PICK_CARD_NORMAL, "메시지함", "받았어요"},
        {lang_enum::TXT_GET_REWARD_PICK_CARD_RARE, "메시지함", "받았어요"},
        {lang_enum::TXT_TICKET_SHOP_REWARD, "메시지함", "받았어요"},
        {lang_enum::TXT_ACM_TAKE_REWARD, "메시지함", "받았어요"},
        // The roulette's first visit gives crystals; a spin is not free.
        {lang_enum::TXT_TICKET_SHOP_ENTER_FIRST, "수정", "무료"},
        // The name popup also makes a first name; a refusal says why.
        {lang_enum::TXT_NICKNAME_CHANGE, "닉네임", "바꾸"},
        {lang_enum::TXT_NICKNAME_CHANGE_FAIL, "이미", "바꾸지 못"},
        // Before a run there is no record to have beaten.
        {lang_enum::TXT_BEST_SCORE_SURPASS1, "최고 점수", "갱신"},
        {lang_enum::TXT_BEST_SCORE_SURPASS2, "점수", "기록"},
        // The friend question names the player by id: it says so.
        {lang_enum::TXT_FRIEND_REQUEST_SEND, "아이디", ""},
        // Gold is 골드 in the purchase's message as in its question.
        {lang_enum::TXT_BOUGHT_GOLD, "골드를", "Gold"},
        // The id panel heads the player's own id and shares it through the
        // phone's share menu, not one messenger.
        {lang_enum::TXT_REGISTER_ID, "내 아이디", "등록"},
        {lang_enum::TXT_WECHAT_SHARE, "아이디", "위챗"},
        // Six copies or more: the card's level is already the highest, not new.
        {lang_enum::TXT_PICK_CARD_RESULT_DESC2, "강화", "새로운"},
    };
    for (const claim& c : claims) {
        const std::string line = text(c.id);
        EXPECT_NE(std::string::npos, line.find(c.says)) << line;
        if (*c.never) {
            EXPECT_EQ(std::string::npos, line.find(c.never)) << line;
        }
    }
}

}  // namespace
