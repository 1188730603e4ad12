// The cards in the whole program, as a player meets them. Online: a
// returning player whose server record has stage 20 cleared (the map's
// lessons named seen) taps the map's card icon, passes the card package
// offer the shop makes, picks a normal card, confirms it, watches the
// reveal and the flip, and equips the lock-killer the stand-in server
// draws; in stage 5 the lock-killer pet comes along and shoots a box.
// Offline: a player who wears the slow card runs a stage slower by its
// value than without it.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "logic/card/card_enum.h"
#include "logic/card/card_info_manager.h"
#include "logic/card/card_manager.h"
#include "logic/card/local_data.h"
#include "logic/help/help_enum.h"
#include "logic/tile/tile_enum.h"
#include "logic/user/user_data.h"
#include "obj/pet/pet.h"
#include "obj/pet/pet_enum.h"
#include "obj/pet/pet_list.h"
#include "obj/tile/tile.h"
#include "runtime/display/display_object.h"
#include "runtime/io/file_roots.h"
#include "stages/game/effect/bullet.h"
#include "stages/game/effect/pet_effect.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/state_play.h"
#include "stages/game/tile/container/special_tiles.h"
#include "stages/game/tile/tile_list.h"
#include "stages/game/tile/util/util_physics.h"
#include "stages/world/stage_world.h"
#include "support/app/drag_lesson_road.h"
#include "support/app/first_start_road.h"
#include "support/app/online_program.h"
#include "support/app/package_offer.h"
#include "support/app/program_restart.h"
#include "support/app/run_hands.h"
#include "support/app/seen_helps.h"
#include "support/app/whole_program.h"
#include "support/game/board_player.h"
#include "support/game_server/player_answers.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "ui/card_shop/btn/btn_pick.h"
#include "ui/hud_icon/card_icon.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/help/help.h"
#include "ui/popups/book_cover/book_cover.h"
#include "ui/card_shop/card_shop.h"
#include "ui/popups/card_pick/card_pick.h"
#include "ui/popups/card_pick_confirm/card_pick_confirm.h"
#include "ui/popups/common/common_popup.h"
#include "ui/util/gpu/button.h"
#include "ui/util/gpu/text_button.h"

namespace {

using common_lib::stage::stage_enum;
using kolu_test::run_hands;
using kolu_test::whole_program;
using logic::card::card_enum;

// The shipped cards the roads wear: the lock-killer (a companion) and the
// slow snail.
constexpr std::int32_t LOCK_KILLER_CARD = 6;
constexpr std::int32_t SLOW_CARD = 5;
constexpr std::int32_t STAGE_5 = 105;

std::shared_ptr<stages::game::stage_field> field() {
    return whole_program::screen<stages::game::stage_field>(stage_enum::ID_FIELD);
}

bool run_plays(whole_program& in_program) {
    const auto* play = &stages::game::state::state_play::getInstance();
    return in_program.run_until(
        [&] {
            auto shown = field();
            return shown && shown->state_machine() && play == shown->state_machine()->current_state();
        },
        60 * 60);
}

class card_shop_road_test : public kolu_test::online_program_test {
protected:
    // The login offer and the card shop's card package offers are on the road.
    card_shop_road_test() { real_money_sales = true; }

    void SetUp() override {
        start_online();
        players_.install(*server);
    }
    void TearDown() override {
        whole_program::screens()->change_stage(stage_enum::ID_IDLE);
        program.frames(2);
        server->stop();
    }

    // The store login's player, known to the server with stage 20
    // cleared, logged in from the login screen to the map.
    std::string log_in_past_stage_20() {
        if (!program.run_until([] { return login() && login()->start_button() && login()->start_button()->visible(); },
                               2400))
            return "";
        const std::string uid = logic::user::user_data::getInstance().uid();
        // Past stage 5 the player has read its score-mission tip too.
        auto helps = kolu_test::map_lessons_seen_on_server();
        helps.push_back(std::to_string(logic::help::to_number(logic::help::help_enum::TYPE_MISSION_SCORE)));
        if (!kolu_test::known_named_player(players_, uid, helps)) return "";
        auto record = *players_.find(uid);
        for (std::int64_t level = 1; level <= 20; ++level) record.progress.stages[level] = {10000, 3};
        record.progress.worlds[1].star = 60;
        record.progress.gold = "1000000";
        players_.add_player(record);
        program.tap(*login()->start_button());
        return map_shown() && hands_.map_loaded() ? uid : "";
    }

    // What the map opens on arrival, closed as it comes: the login's
    // package offer and the book at world 1's gate, whose last stage is
    // cleared. False when the map is still covered.
    bool close_arrival_popups() {
        using ui::popups::book_cover::book_cover;
        for (int shown = 0; shown < 4; ++shown) {
            if (kolu_test::close_package_offer(program, 180)) continue;
            auto cover = run_hands::top_popup<book_cover>();
            if (!cover) break;
            program.run_until([] { return run_hands::popped_top<book_cover>(); });
            program.tap(*cover->close_button());
            program.run_until([] { return !run_hands::top_popup<book_cover>(); });
        }
        return program.run_until([] { return !run_hands::loading_in_the_way() && !run_hands::top_popup<ui::popup::gpu::popup>(); });
    }

    kolu_test::player_answers players_{conf::CURRENT_VERSION};
    run_hands hands_{program};
};

TEST_F(card_shop_road_test, a_normal_pick_of_the_lock_killer_worn_brings_its_pet_into_stage_5_which_shoots_a_box) {
    const std::string uid = log_in_past_stage_20();
    ASSERT_FALSE(uid.empty());
    ASSERT_TRUE(close_arrival_popups());
    auto* icon = world()->icon_card_shop();
    ASSERT_TRUE(icon && icon->visible() && icon->deco()) << "the card shop opens after stage 20's star";
    program.tap(*icon->deco());
    // The package offer pops in over it at once.
    using ui::card_shop::card_shop;
    std::shared_ptr<card_shop> shop;
    ASSERT_TRUE(program.run_until([&] {
        shop = whole_program::on_layer<card_shop>(common_lib::layer::layer_enum::LAYER_POPUP_CARD_SHOP);
        return shop && shop->is_built() && shop->visible() && shop->card_layer()->visible();
    })) << "popup 4";
    ASSERT_TRUE(kolu_test::close_package_offer(program)) << "the card package offer of its opening";
    program.frames(30);

    players_.shop().set_next_card(LOCK_KILLER_CARD);
    program.tap(*shop->btn_normal()->face());
    auto confirm = hands_.popped<ui::popups::card_pick_confirm::card_pick_confirm>();
    ASSERT_TRUE(confirm) << "popup 44";
    EXPECT_EQ(card_enum::CARD_TYPE_NORMAL, confirm->pick_type());
    program.tap(*confirm->confirm_button());
    ASSERT_TRUE(program.run_until([&] { return shop->field()->visible(); }, 600)) << "the reveal plays";
    auto pick = hands_.popped<ui::popups::card_pick::card_pick>();
    ASSERT_TRUE(pick) << "popup 21";
    EXPECT_EQ(LOCK_KILLER_CARD, pick->pick_index());
    ASSERT_TRUE(program.run_until([&] { return pick->is_result_shown() && pick->equip_button()->visible(); }, 300))
        << "flipped face up";
    EXPECT_EQ(1u, logic::card::card_info_manager::getInstance().get_count(LOCK_KILLER_CARD));
    EXPECT_EQ(1, players_.cards().of(uid).copies[LOCK_KILLER_CARD]) << "the server's record holds the card";
    program.frames(30);
    program.tap(*pick->equip_button());
    auto& cards = logic::card::card_manager::getInstance();
    ASSERT_TRUE(program.run_until([&] { return LOCK_KILLER_CARD == cards.get_equip_index(card_enum::SLOT1); }, 300));
    ASSERT_TRUE(program.run_until([&] { return LOCK_KILLER_CARD == players_.cards().of(uid).slots[0]; }, 600))
        << "the server's record wears it";

    ASSERT_TRUE(program.run_until([] { return !run_hands::top_popup<ui::popups::card_pick::card_pick>(); }, 600));
    ASSERT_TRUE(program.run_until([&] { return shop->close_button()->visible(); }, 300));
    program.frames(30);
    program.tap(*shop->close_button());
    ASSERT_TRUE(hands_.map_loaded());
    ASSERT_TRUE(program.run_until([] { return !run_hands::top_popup<ui::card_shop::card_shop>(); }, 300));

    kolu_test::first_start_road road(program);
    ASSERT_TRUE(road.map_shown());
    ASSERT_EQ(1, road.start_current_stage(STAGE_5));
    ASSERT_TRUE(run_plays(program));
    auto run = field();
    const auto& pets = run->pet_list()->pets();
    ASSERT_EQ(1u, pets.size()) << "the worn companion card's pet";
    EXPECT_EQ(obj::pet::pet_enum::TYPE_LOCK_KILLER, pets[0]->type());
    EXPECT_TRUE(run->pet_list()->visible());

    // Stage 5's chapters make no boxes of their own: one is set two rows
    // above her. The player plays on while the pet aims at it and fires;
    // the box loses its life and goes.
    auto* boxes = run->tile_list()->container_special_tiles();
    const int box_col = run->hero()->current_tile_x();
    const int box_row = run->hero()->current_tile_y() + 2;
    ASSERT_TRUE(boxes->make(box_col, box_row, logic::tile::tile_enum::TILE_SPECIAL_TILE));
    std::weak_ptr<obj::tile::tile> box = boxes->get_tile(box_col, box_row);
    kolu_test::board_player board(program.app(), *run);
    bool fired = false;
    const bool gone = program.run_until(
        [&] {
            for (int i = 0; !fired && i < run->pet_effect()->num_children(); ++i)
                fired = nullptr != std::dynamic_pointer_cast<stages::game::effect::bullet>(run->pet_effect()->child_at(i));
            if (fired) return box.expired() || nullptr == boxes->get_tile(box_col, box_row);
            using tip_popup = ui::popups::help::help;
            if (whole_program::popped_in<tip_popup>(common_lib::layer::layer_enum::LAYER_HELP)) {
                program.tap(*whole_program::on_layer<tip_popup>(common_lib::layer::layer_enum::LAYER_HELP)->confirm());
                return false;
            }
            if (0 == program.app().frame_count() % run_hands::SWIPE_FRAMES)
                if (auto move = board.pick()) board.play(*move);
            return false;
        },
        60 * 30);
    EXPECT_TRUE(fired) << "the lock-killer shoots; the run ended for " << run->game_data().dead_reason();
    EXPECT_TRUE(gone) << "and its bullet breaks the box";
}

// The pick's answer is lost after the server booked it: the game sends the
// pick again with its key, the server answers it as the first, and the
// player pays 1,200 gold once for one card, with no error shown.
TEST_F(card_shop_road_test, a_pick_whose_answer_was_lost_is_paid_once_for_one_card) {
    const std::string uid = log_in_past_stage_20();
    ASSERT_FALSE(uid.empty());
    ASSERT_TRUE(close_arrival_popups());
    program.tap(*world()->icon_card_shop()->deco());
    using ui::card_shop::card_shop;
    std::shared_ptr<card_shop> shop;
    ASSERT_TRUE(program.run_until([&] {
        shop = whole_program::on_layer<card_shop>(common_lib::layer::layer_enum::LAYER_POPUP_CARD_SHOP);
        return shop && shop->is_built() && shop->visible() && shop->card_layer()->visible();
    }));
    ASSERT_TRUE(kolu_test::close_package_offer(program));
    program.frames(30);

    players_.shop().set_next_card(LOCK_KILLER_CARD);
    players_.install_losing_first_answer(*server, "buy_goods_req");
    program.tap(*shop->btn_normal()->face());
    auto confirm = hands_.popped<ui::popups::card_pick_confirm::card_pick_confirm>();
    ASSERT_TRUE(confirm);
    program.tap(*confirm->confirm_button());
    auto pick = hands_.popped<ui::popups::card_pick::card_pick>();
    ASSERT_TRUE(pick) << "the resend's answer reveals the card";
    EXPECT_EQ(LOCK_KILLER_CARD, pick->pick_index());
    const auto sent = server->received("buy_goods_req");
    ASSERT_LE(2u, sent.size()) << "sent again after the lost answer";
    for (const auto& again : sent) EXPECT_EQ(sent[0].field("unique_str"), again.field("unique_str")) << "one key";
    EXPECT_EQ(std::to_string(1000000 - 1200), players_.find(uid)->progress.gold) << "charged once";
    EXPECT_EQ(1000000 - 1200, logic::user::user_data::getInstance().gold());
    EXPECT_EQ(1, players_.cards().of(uid).copies[LOCK_KILLER_CARD]) << "one card on the server";
    EXPECT_EQ(1u, logic::card::card_info_manager::getInstance().get_count(LOCK_KILLER_CARD));
    EXPECT_FALSE(run_hands::top_popup<ui::popups::common::common_popup>()) << "no error";
}

// Offline, a returning player past world 1 plays stage 2 without a card
// and again wearing the slow card: the board runs slower by its value.
class card_speed_road_test : public ::testing::Test {
protected:
    void SetUp() override {
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        kolu_test::store_map_lessons_seen();
        program_->start();
    }
    void TearDown() override {
        whole_program::screens()->change_stage(stage_enum::ID_IDLE);
        program_->frames(2);
    }

    // The board's end speed of stage 2 once it plays, then the run won and
    // the map back; 0 when the road stopped.
    double stage_2_speed() {
        kolu_test::first_start_road road(*program_);
        if (!road.map_shown() || 1 != road.start_current_stage(102) || !run_plays(*program_)) return 0;
        const double speed = field()->tile_list()->util_physics().tile_velocity_end();
        run_hands hands(*program_);
        if (0 == hands.win_this_run() || !hands.close_to_the_map()) return 0;
        return speed;
    }

    kolu_test::resource_dirs dirs_;
    kolu_test::game_settings shipped_;
    std::unique_ptr<whole_program> program_ = std::make_unique<whole_program>();
};

TEST_F(card_speed_road_test, the_slow_card_worn_lowers_the_chapters_speed_by_its_value) {
    kolu_test::first_start_road road(*program_);
    ASSERT_TRUE(road.to_world_map());
    kolu_test::seed_world_1_cleared();
    kolu_test::restart_program(program_);
    ASSERT_TRUE(run_hands(*program_).log_in_again());
    kolu_test::close_package_offer(*program_);
    const double plain = stage_2_speed();
    ASSERT_GT(plain, 0);

    const auto* slow = logic::card::local_data::getInstance().get_data_using_index(SLOW_CARD);
    ASSERT_TRUE(slow && card_enum::ABILITY_TYPE_SUB_GAME_SPEED == slow->ability_type());
    ASSERT_TRUE(logic::card::card_info_manager::getInstance().add_count(SLOW_CARD));
    ASSERT_TRUE(logic::card::card_manager::getInstance().set_equip_index(card_enum::SLOT1, SLOW_CARD, true, true, false, false));
    const double worn = stage_2_speed();
    EXPECT_DOUBLE_EQ(plain * (1 - slow->ability_value() * 0.01), worn);
}

}  // namespace
