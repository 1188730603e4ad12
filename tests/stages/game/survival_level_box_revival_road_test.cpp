// The survival start screen's level and box, carried into a run that is
// lost and revived, in the whole program. Online: a returning player past
// stage 30 opens the lobby from the map, and on the survival start info
// buys level 2 from its locked card's detail (rubies, once), reads the
// new-level notice, opens the box slot and spends the free pick (the
// stand-in draws a fever-time box), then START. In the run a full gauge
// brings the fever, which lasts the table's seconds and the box's extra
// ones; with nobody playing she is blocked, struggles, and the chaser
// catches her; the run's one survival revival is the day's free one and
// takes her back into play; the second catch goes to the survival result
// without a second offer. Offline the same road: the level is bought on
// the device, and the box is paid in gold and picked again until it is a
// fever-time box.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "logic/game/save_data.h"
#include "logic/help/help_enum.h"
#include "logic/random_box/local_data.h"
#include "logic/random_box/random_box_enum.h"
#include "logic/random_box/random_box_manager.h"
#include "logic/survival/local_data.h"
#include "logic/survival/survival_manager.h"
#include "logic/user/user_data.h"
#include "runtime/io/local_store.h"
#include "stages/game/fever/fever_gauge.h"
#include "stages/game/fever/logic/fever_data.h"
#include "stages/game/fever/logic/local_data.h"
#include "stages/game/game_data.h"
#include "stages/game/result/revival/btn/btn_escape.h"
#include "stages/game/result/revival/chance_abstract.h"
#include "stages/game/result/survival/form_survival.h"
#include "stages/game/scene/chance_scene.h"
#include "stages/game/scene/result_scene.h"
#include "stages/game/brain.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/fever/state_fever.h"
#include "stages/game/state/state_play.h"
#include "stages/game/state/state_struggle.h"
#include "stages/world/hud/survival_mode_icon.h"
#include "stages/world/stage_world.h"
#include "support/app/first_start_road.h"
#include "support/app/past_stage_30.h"
#include "support/app/package_offer.h"
#include "support/app/program_restart.h"
#include "support/app/run_hands.h"
#include "support/app/whole_program.h"
#include "support/game_server/player_answers.h"
#include "support/screenshot_file.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/help/help.h"
#include "ui/popups/random_box_pick/btn_pick.h"
#include "ui/popups/random_box_pick/random_box_pick.h"
#include "ui/popups/survival_common_confirm/survival_common_confirm.h"
#include "ui/popups/survival_level/item.h"
#include "ui/popups/survival_level/list.h"
#include "ui/popups/survival_level/survival_level.h"
#include "ui/popups/survival_level_detail/btn_enter.h"
#include "ui/popups/survival_level_detail/survival_level_detail.h"
#include "ui/popups/survival_new_level/survival_new_level.h"
#include "ui/popups/survival_ready/survival_ready.h"
#include "ui/popups/survival_start_info/random_box/random_box.h"
#include "ui/popups/survival_start_info/survival_start_info.h"
#include "ui/popups/start_info/btn_start.h"
#include "ui/util/gpu/button.h"
#include "ui/util/gpu/text_button.h"

namespace {

using common_lib::layer::layer_enum;
using common_lib::stage::stage_enum;
using kolu_test::run_hands;
using kolu_test::whole_program;
using stages::game::result::survival::form_survival;
using ui::popups::random_box_pick::random_box_pick;
using ui::popups::survival_ready::survival_ready;
using ui::popups::survival_start_info::survival_start_info;
using level_strip = ui::popups::survival_level::survival_level;
using level_detail = ui::popups::survival_level_detail::survival_level_detail;
using level_notice = ui::popups::survival_new_level::survival_new_level;
using repick_question = ui::popups::survival_common_confirm::survival_common_confirm;
namespace fever = stages::game::state::fever;

constexpr std::uint32_t LEVEL_BOUGHT = 2;
// Box 1 of the shipped table adds three seconds to every fever.
constexpr std::int64_t FEVER_BOX = 1;
constexpr double RUBIES = 1000;
constexpr double GOLD = 20000;

std::shared_ptr<stages::world::stage_world> the_map() {
    return whole_program::screen<stages::world::stage_world>(stage_enum::ID_WORLD);
}
// Popped in, visible and still.
template <class T>
std::shared_ptr<T> settled_on(common_lib::layer::layer_id in_layer) {
    auto popup = whole_program::shown_on<T>(in_layer);
    return popup && popup->visible() && 0 == popup->tween_state() ? popup : nullptr;
}
const stages::game::brain::play_state* run_state() {
    auto screen = run_hands::field();
    return screen && screen->state_machine() ? screen->state_machine()->current_state() : nullptr;
}
bool box_is_fever_time(std::int32_t in_index) {
    const auto* row = logic::random_box::local_data::getInstance().get_data(in_index);
    return row && logic::random_box::random_box_enum::TYPE_FEVER_TIME == row->type();
}

// What the road saw, for the two ways to compare.
struct road_seen {
    double rubies_before = 0;
    double rubies_after_level = 0;
    double rubies_after_revival = 0;
    double gold_before = 0;
    double gold_after_box = 0;
    std::string notice_title;
    bool notice_is_open = false;
    std::int32_t box_in_use = logic::random_box::random_box_enum::NO_BOX;
    std::string slot_text;
    double fever_seconds = 0;
    double table_fever_seconds = 0;
    int fever_frames = 0;
    bool struggled = false;
    int offers = 0;
    bool revived_into_play = false;
    bool result_shown = false;
};

class road {
public:
    road(whole_program& io_program, bool in_online) : program_(io_program), online_(in_online) {}

    // The map's icon to the lobby, and ready to the start info.
    void open_start_info() {
        auto* icon = the_map()->icon_survival_mode();
        ASSERT_TRUE(icon && icon->visible());
        program_.tap(*icon);
        std::shared_ptr<survival_ready> lobby;
        ASSERT_TRUE(program_.run_until(
            [&] { return nullptr != (lobby = whole_program::shown_on<survival_ready>(layer_enum::LAYER_POPUP)); },
            60 * 30))
            << "the lobby; top " << run_hands::top_kind();
        ASSERT_TRUE(program_.run_until([&] { return lobby->ready_button()->btn()->enabled(); }))
            << "the season's end known";
        program_.frames(30);
        program_.tap(*lobby->ready_button()->btn());
        ASSERT_TRUE(program_.run_until(
            [&] {
                info_ = whole_program::shown_on<survival_start_info>(layer_enum::LAYER_POPUP);
                return info_ && info_->start_button()->enabled() && 0 == info_->tween_state();
            },
            900))
            << "the start info; top " << run_hands::top_kind();
        program_.frames(30);
    }

    // Level 2's locked card, its detail, the purchase and the notice.
    void buy_level(road_seen& out_seen) {
        std::shared_ptr<level_strip> strip;
        ASSERT_TRUE(program_.run_until(
            [&] { return nullptr != (strip = settled_on<level_strip>(layer_enum::LAYER_POPUP)); }, 600))
            << "the level strip under the start info; top " << run_hands::top_kind();
        program_.frames(20);
        auto card = strip->cards()->card_of(LEVEL_BOUGHT);
        ASSERT_TRUE(card) << "level 2's card";
        out_seen.rubies_before = logic::user::user_data::getInstance().ruby();
        program_.tap(*card->card_button());
        std::shared_ptr<level_detail> detail;
        ASSERT_TRUE(program_.run_until(
            [&] { return nullptr != (detail = settled_on<level_detail>(layer_enum::LAYER_POPUP)); }, 600))
            << "the locked level's detail; top " << run_hands::top_kind();
        program_.frames(10);
        ASSERT_TRUE(detail->enter()->visible()) << "a locked level can be bought";
        program_.tap(*detail->enter()->button());
        std::shared_ptr<level_notice> notice;
        ASSERT_TRUE(program_.run_until(
            [&] { return nullptr != (notice = settled_on<level_notice>(layer_enum::LAYER_POPUP_TOP)); }, 60 * 20))
            << "the new-level notice; top " << run_hands::top_kind();
        out_seen.rubies_after_level = logic::user::user_data::getInstance().ruby();
        out_seen.notice_title = notice->title()->text();
        out_seen.notice_is_open = notice->is_open();
        program_.frames(20);
        program_.tap(*notice->close_button());
        ASSERT_TRUE(program_.run_until([] {
            return !whole_program::on_layer<level_notice>(layer_enum::LAYER_POPUP_TOP);
        })) << "the notice goes once closed";
    }

    // The box slot, a pick (online the free one; offline paid, and picked
    // again until a fever-time box comes), and the popup closed.
    void pick_box(road_seen& out_seen) {
        out_seen.gold_before = logic::user::user_data::getInstance().gold();
        program_.tap(*info_->box_slot()->button());
        std::shared_ptr<random_box_pick> box;
        ASSERT_TRUE(program_.run_until(
            [&] { return nullptr != (box = settled_on<random_box_pick>(layer_enum::LAYER_POPUP)); }, 600))
            << "the random box; top " << run_hands::top_kind();
        program_.frames(10);
        ASSERT_EQ(random_box_pick::mode::pick, box->current_mode());
        program_.tap(*box->pick_button()->button());
        ASSERT_NO_FATAL_FAILURE(until_revealed(box));
        auto& boxes = logic::random_box::random_box_manager::getInstance();
        for (int again = 0; !online_ && again < 20 && !box_is_fever_time(boxes.pick_index()); ++again) {
            program_.tap(*box->pick_again_button()->button());
            std::shared_ptr<repick_question> question;
            ASSERT_TRUE(program_.run_until(
                [&] { return nullptr != (question = settled_on<repick_question>(layer_enum::LAYER_POPUP_TOP)); }, 600))
                << "a re-pick is asked first";
            program_.tap(*question->confirm_button());
            ASSERT_NO_FATAL_FAILURE(until_revealed(box));
        }
        ASSERT_TRUE(box_is_fever_time(boxes.pick_index())) << "box " << boxes.pick_index();
        out_seen.gold_after_box = logic::user::user_data::getInstance().gold();
        program_.frames(20);
        kolu_test::save_screenshot(program_.app().capture_stage(),
                                   online_ ? "survival_box_picked.png" : "survival_box_picked_offline.png");
        program_.tap(*box->confirm_button());
        ASSERT_TRUE(
            program_.run_until([] { return !whole_program::on_layer<random_box_pick>(layer_enum::LAYER_POPUP); }));
        ASSERT_TRUE(program_.run_until([&] { return info_->box_slot()->is_open(); })) << "the slot shows the box";
        out_seen.slot_text = info_->box_slot()->text();
    }

    // START, the run in play, and the box in use.
    void start(road_seen& out_seen) {
        ASSERT_TRUE(
            program_.run_until([&] { return info_->start_button()->enabled() && 0 == info_->tween_state(); }, 600));
        program_.tap(*info_->start_button()->button());
        ASSERT_TRUE(program_.run_until(
            [&] {
                run_hands(program_).read_tip();
                return &stages::game::state::state_play::getInstance() == run_state();
            },
            60 * 60))
            << "the survival run in play; top " << run_hands::top_kind();
        ASSERT_TRUE(run_hands::field()->game_data().is_survival_mode());
        out_seen.box_in_use = logic::random_box::random_box_manager::getInstance().use_index();
    }

    // Two big potions fill the gauge; the fever, counted in frames.
    void run_a_fever(road_seen& out_seen) {
        auto* gauge = run_hands::field()->fever_gauge();
        ASSERT_TRUE(gauge && gauge->visible());
        gauge->add_gauge_using_item(41);
        gauge->add_gauge_using_item(41);
        const auto* in_fever = &fever::state_fever::getInstance();
        ASSERT_TRUE(program_.run_until(
            [&] {
                run_hands(program_).read_tip();
                return in_fever == run_state();
            },
            60 * 30))
            << "the fever; top " << run_hands::top_kind() << ", state "
            << (run_state() ? typeid(*run_state()).name() : "none");
        out_seen.fever_seconds = in_fever->duration();
        out_seen.table_fever_seconds = stages::game::fever::logic::local_data::getInstance().get_data(0)->duration();
        // Frames of play: a tip met on the board (a padlock, say) holds the
        // run while it stands, and is read.
        for (int frame = 0; frame < 60 * 60 && in_fever == run_state(); ++frame) {
            const bool held = nullptr != run_hands::tip();
            run_hands(program_).read_tip();
            program_.frames(1);
            if (!held) ++out_seen.fever_frames;
        }
    }

    // Nobody plays: she is blocked, struggles and is caught; the offer is
    // the day's free revival, taken; the second catch ends on the result.
    void lose_twice(road_seen& out_seen) {
        const auto* struggle = &stages::game::state::state_struggle::getInstance();
        const auto* play = &stages::game::state::state_play::getInstance();
        ASSERT_TRUE(program_.run_until(
            [&] {
                run_hands(program_).read_tip();
                return struggle == run_state();
            },
            60 * 120))
            << "blocked; top " << run_hands::top_kind();
        out_seen.struggled = true;
        ASSERT_NO_FATAL_FAILURE(until_offer());
        ++out_seen.offers;
        program_.frames(30);
        kolu_test::save_screenshot(program_.app().capture_stage(),
                                   online_ ? "revival_survival_road.png" : "revival_survival_road_offline.png");
        program_.tap(*offer()->escape_button()->btn());
        out_seen.revived_into_play = program_.run_until([&] { return play == run_state(); }, 60 * 20);
        out_seen.rubies_after_revival = logic::user::user_data::getInstance().ruby();
        ASSERT_TRUE(out_seen.revived_into_play) << "top " << run_hands::top_kind();

        auto* results = run_hands::field()->result_scene();
        ASSERT_TRUE(results);
        ASSERT_TRUE(program_.run_until(
            [&] {
                run_hands(program_).read_tip();
                if (offer() && offer()->visible()) ++out_seen.offers;
                form_survival* form = results->result_survival();
                return form && form->visible();
            },
            60 * 180))
            << "the second catch to the survival result; top " << run_hands::top_kind();
        out_seen.result_shown = true;
    }

private:
    static std::shared_ptr<stages::game::result::revival::chance_abstract> offer() {
        auto screen = run_hands::field();
        auto* chances = screen ? screen->chance_scene() : nullptr;
        return chances ? chances->revival() : nullptr;
    }
    void until_offer() {
        ASSERT_TRUE(program_.run_until(
            [&] {
                run_hands(program_).read_tip();
                auto shown = offer();
                return shown && shown->visible() && shown->is_built() && 0 == shown->tween_state() &&
                       shown->escape_button() && shown->escape_button()->visible();
            },
            60 * 120))
            << "the survival revival offer; top " << run_hands::top_kind();
    }
    void until_revealed(const std::shared_ptr<random_box_pick>& in_box) {
        ASSERT_TRUE(
            program_.run_until([&] { return random_box_pick::mode::re_pick == in_box->current_mode(); }, 60 * 20))
            << "the box opens";
        program_.frames(30);
    }

    whole_program& program_;
    bool online_;
    std::shared_ptr<survival_start_info> info_;
};

void ride(whole_program& io_program, bool in_online, road_seen& out_seen) {
    road walk(io_program, in_online);
    ASSERT_NO_FATAL_FAILURE(walk.open_start_info());
    ASSERT_NO_FATAL_FAILURE(walk.buy_level(out_seen));
    ASSERT_NO_FATAL_FAILURE(walk.pick_box(out_seen));
    ASSERT_NO_FATAL_FAILURE(walk.start(out_seen));
    ASSERT_NO_FATAL_FAILURE(walk.run_a_fever(out_seen));
    ASSERT_NO_FATAL_FAILURE(walk.lose_twice(out_seen));
}

// What both ways agree on.
void expect_the_road(const road_seen& in_seen) {
    auto& levels = logic::survival::survival_manager::getInstance();
    EXPECT_EQ(LEVEL_BOUGHT, levels.enable_level());
    EXPECT_EQ(LEVEL_BOUGHT, levels.current_level());
    EXPECT_EQ(logic::survival::local_data::getInstance().get_data_using_level(LEVEL_BOUGHT)->name(),
              in_seen.notice_title);
    EXPECT_TRUE(in_seen.notice_is_open) << "the notice says the level opened";
    EXPECT_FALSE(in_seen.slot_text.empty());
    EXPECT_TRUE(box_is_fever_time(in_seen.box_in_use)) << "the picked box is in use for the run";
    const double extra = levels.calc_current_level_fever_time() +
                         logic::random_box::local_data::getInstance().get_data(in_seen.box_in_use)->value();
    EXPECT_LT(0, extra);
    EXPECT_DOUBLE_EQ(in_seen.table_fever_seconds + extra, in_seen.fever_seconds) << "the fever takes the extra seconds";
    // Within a fifth of a second (a tip's slide in and out holds the run a
    // few frames more); the extra seconds are a whole second or more.
    EXPECT_NEAR(in_seen.fever_seconds * 60, in_seen.fever_frames, 12) << "and lasts them";
    EXPECT_TRUE(in_seen.struggled);
    EXPECT_EQ(1, in_seen.offers) << "one survival revival a run";
    EXPECT_TRUE(in_seen.revived_into_play);
    EXPECT_DOUBLE_EQ(in_seen.rubies_after_level, in_seen.rubies_after_revival) << "the day's first revival is free";
    EXPECT_TRUE(logic::game::save_data::getInstance().did_use_revival_free_today());
    EXPECT_TRUE(in_seen.result_shown);
}

class survival_level_box_revival_road_test : public kolu_test::past_stage_30_online_test {
protected:
    // Short of level 2's conditions, with rubies, and one free box pick
    // that the stand-in answers with a fever-time box.
    void log_in() {
        // The fever is known already: its tip would hold the run while it is counted.
        ASSERT_NO_FATAL_FAILURE(
            log_in_past_stage_30({logic::help::help_enum::TYPE_RANDOM_BOX, logic::help::help_enum::TYPE_FEVER},
                                 [](kolu_test::player_answers::player& io_me) {
                                     io_me.progress.ruby = std::to_string(static_cast<std::int64_t>(RUBIES));
                                 }));
        kolu_test::player_random_box::record box;
        box.free_picks = 1;
        players_.random_box().set_record(uid_, box);
        players_.random_box().set_next_box(FEVER_BOX);
    }
    std::size_t sent(const char* in_packet) const { return server->received(in_packet).size(); }
};

TEST_F(survival_level_box_revival_road_test,
       online_a_bought_level_and_a_free_fever_box_carry_into_a_run_revived_once_for_free) {
    ASSERT_NO_FATAL_FAILURE(log_in());
    road_seen seen;
    ASSERT_NO_FATAL_FAILURE(ride(program, true, seen));
    expect_the_road(seen);

    const double price = seen.rubies_before - seen.rubies_after_level;
    EXPECT_LT(0, price) << "the level is paid";
    EXPECT_EQ(1u, sent("survival_buy_level_req"));
    const auto me = *players_.find(uid_);
    EXPECT_EQ(std::to_string(static_cast<std::int64_t>(RUBIES - price)), me.progress.ruby) << "the server charged once";
    EXPECT_EQ(LEVEL_BOUGHT, players_.survival().of(uid_).enable_level);
    EXPECT_EQ(1u, sent("random_box_free_pick_req"));
    EXPECT_DOUBLE_EQ(seen.gold_before, seen.gold_after_box) << "a free pick costs nothing";
    EXPECT_EQ(0, players_.random_box().of(uid_).free_picks);
    EXPECT_EQ(FEVER_BOX, seen.box_in_use);
    EXPECT_LE(1u, sent("random_box_use_req"));
    EXPECT_LE(1u, sent("game_end_req"));
}

class survival_level_box_revival_offline_road_test : public kolu_test::past_stage_30_offline_test {
protected:
    static void seed() {
        // The fever is known already, as online.
        seed_past_stage_30({logic::help::help_enum::TYPE_RANDOM_BOX, logic::help::help_enum::TYPE_FEVER});
        rt::local_store::group seed;
        auto& user = logic::user::user_data::getInstance();
        user.set_ruby(RUBIES);
        user.set_gold(GOLD);
        seed.commit();
    }
};

TEST_F(survival_level_box_revival_offline_road_test,
       offline_the_level_and_a_bought_fever_box_carry_into_a_run_revived_once_for_free) {
    ASSERT_TRUE(kolu_test::first_start_road(*program_).to_world_map());
    seed();
    kolu_test::restart_program(program_);
    ASSERT_TRUE(run_hands(*program_).log_in_again());
    kolu_test::close_package_offer(*program_);
    ASSERT_TRUE(program_->run_until([] { return !run_hands::top_popup<ui::popup::gpu::popup>(); }))
        << "top " << run_hands::top_kind();
    road_seen seen;
    ASSERT_NO_FATAL_FAILURE(ride(*program_, false, seen));
    expect_the_road(seen);
    EXPECT_LT(seen.rubies_after_level, seen.rubies_before) << "the level is paid on the device";
    EXPECT_LT(seen.gold_after_box, seen.gold_before) << "offline the box is bought in gold";

    // What the disk holds, as after a restart: the level and the rubies.
    const double rubies = logic::user::user_data::getInstance().ruby();
    kolu_test::restart_program(program_);
    ASSERT_TRUE(run_hands(*program_).log_in_again());
    EXPECT_EQ(LEVEL_BOUGHT, logic::survival::survival_manager::getInstance().enable_level());
    EXPECT_DOUBLE_EQ(rubies, logic::user::user_data::getInstance().ruby());
}

}  // namespace
