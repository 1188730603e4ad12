// The day's free revival with the device clock moved, in the whole program
// online. A returning player past stage 30 loses survival runs and takes
// their revival offer. The first revival at the real clock is free; with
// the clock a day back the offer asks its price (the day it was used lies
// ahead of the clock) and the server charges it; with the clock a day
// forward the device offers it free, the server's day has used it already
// and refuses it so, and the offer then asks its price; back at the real
// clock the offer asks its price again.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "common_lib/layer/layer_enum.h"
#include "logic/enums.h"
#include "logic/help/help_enum.h"
#include "logic/user/user_data.h"
#include "runtime/core/loop.h"
#include "stages/game/result/revival/btn/btn_escape.h"
#include "stages/game/result/revival/chance_abstract.h"
#include "stages/game/result/survival/form_survival.h"
#include "stages/game/scene/chance_scene.h"
#include "stages/game/scene/result_scene.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/state_play.h"
#include "stages/world/hud/survival_mode_icon.h"
#include "stages/world/stage_world.h"
#include "support/app/package_offer.h"
#include "support/app/past_stage_30.h"
#include "support/app/program_restart.h"
#include "support/app/run_hands.h"
#include "support/app/whole_program.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/book_cover/book_cover.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/popups/survival_ready/survival_ready.h"
#include "ui/popups/survival_start_info/survival_start_info.h"
#include "ui/util/gpu/button.h"
#include "ui/util/gpu/text_button.h"

namespace {

using common_lib::layer::layer_enum;
using kolu_test::run_hands;
using kolu_test::whole_program;

constexpr double DAY_MS = 24.0 * 60 * 60 * 1000;
constexpr std::int64_t RUBIES = 1000;

// What one lost survival run's offer showed and sent.
struct offer_seen {
    bool free_look = false;
    // The server's "free revival used" told, and the price shown after it.
    bool told_used = false;
    bool priced_after = false;
    // revival_only_cost of each revival request the offer sent.
    std::vector<std::string> costs_sent;
};

class free_revival_clock_road_test : public kolu_test::past_stage_30_online_test {
protected:
    void log_in() {
        ASSERT_NO_FATAL_FAILURE(
            log_in_past_stage_30({logic::help::help_enum::TYPE_RANDOM_BOX, logic::help::help_enum::TYPE_FEVER},
                                 [](kolu_test::player_answers::player& io_me) { io_me.progress.ruby = std::to_string(RUBIES); }));
        real_ms_ = rt::loop::current().time().wall_ms();
    }

    // The program closed and started again with the device clock at the
    // real time plus in_shift_ms (a start begins on the real clock), and
    // logged in to a calm map.
    void restart_at(double in_shift_ms) {
        restart_online();
        rt::loop::current().time().set_wall_ms(real_ms_ + in_shift_ms);
        ASSERT_TRUE(run_hands(program).log_in_again());
        kolu_test::close_package_offer(program, 120);
        using ui::popups::book_cover::book_cover;
        if (program.run_until([] { return whole_program::popped_in<book_cover>(layer_enum::LAYER_POPUP); }, 120))
            program.tap(*whole_program::on_layer<book_cover>(layer_enum::LAYER_POPUP)->close_button());
        ASSERT_TRUE(program.run_until([] { return !run_hands::top_popup<ui::popup::gpu::popup>(); }))
            << "top " << run_hands::top_kind();
    }

    // The lobby, its start info, a survival run that ends at once, the
    // offer taken (its price confirmed), and the revived run ended on the
    // survival result; or, when in_take is false, the offer closed.
    void lose_a_survival_run(offer_seen& out_seen, bool in_take = true) {
        const std::size_t revivals_before = server->received("revival2_req").size();
        ASSERT_NO_FATAL_FAILURE(start_a_run());
        ASSERT_NO_FATAL_FAILURE(end_the_run());
        ASSERT_NO_FATAL_FAILURE(until_offer());
        out_seen.free_look = offer()->escape_button()->is_free_look();
        if (!in_take) {
            program.tap(*offer()->close_button());
        } else {
            ASSERT_NO_FATAL_FAILURE(take_the_offer());
            using ui::popups::common::common_popup;
            if (program.run_until([] { return whole_program::popped_in<common_popup>(layer_enum::LAYER_COMMON_POPUP); },
                                  120)) {
                out_seen.told_used = true;
                program.tap(*whole_program::on_layer<common_popup>(layer_enum::LAYER_COMMON_POPUP)
                                 ->button_of(common_popup::BTN_CONFIRM));
                ASSERT_TRUE(program.run_until(
                    [] { return !whole_program::popped_in<common_popup>(layer_enum::LAYER_COMMON_POPUP); }));
                program.frames(30);
                out_seen.priced_after = !offer()->escape_button()->is_free_look();
                ASSERT_NO_FATAL_FAILURE(take_the_offer());
            }
            const auto* play = &stages::game::state::state_play::getInstance();
            ASSERT_TRUE(program.run_until([&] { return play == run_state(); }, 60 * 20))
                << "revived into play; top " << run_hands::top_kind();
            ASSERT_NO_FATAL_FAILURE(end_the_run());
        }
        auto* results = run_hands::field()->result_scene();
        ASSERT_TRUE(results);
        ASSERT_TRUE(program.run_until(
            [&] {
                auto* form = results->result_survival();
                return form && form->visible();
            },
            60 * 60))
            << "the survival result; top " << run_hands::top_kind();
        const auto sent = server->received("revival2_req");
        for (std::size_t k = revivals_before; k < sent.size(); ++k)
            out_seen.costs_sent.push_back(sent[k].field("revival_only_cost").value_or(""));
    }

    std::int64_t server_rubies() const { return std::stoll(players_.find(uid_)->progress.ruby); }

    double real_ms_ = 0;

private:
    static const stages::game::brain::play_state* run_state() {
        auto screen = run_hands::field();
        return screen && screen->state_machine() ? screen->state_machine()->current_state() : nullptr;
    }
    static std::shared_ptr<stages::game::result::revival::chance_abstract> offer() {
        auto screen = run_hands::field();
        auto* chances = screen ? screen->chance_scene() : nullptr;
        return chances ? chances->revival() : nullptr;
    }

    void start_a_run() {
        using ui::popups::survival_ready::survival_ready;
        using ui::popups::survival_start_info::survival_start_info;
        auto* icon = run_hands::world()->icon_survival_mode();
        ASSERT_TRUE(icon && icon->visible());
        program.tap(*icon);
        std::shared_ptr<survival_ready> lobby;
        ASSERT_TRUE(program.run_until(
            [&] {
                run_hands(program).read_tip();
                return nullptr != (lobby = whole_program::shown_on<survival_ready>(layer_enum::LAYER_POPUP));
            },
            60 * 30))
            << "the lobby; top " << run_hands::top_kind();
        ASSERT_TRUE(program.run_until([&] { return lobby->ready_button()->btn()->enabled(); }));
        program.frames(30);
        program.tap(*lobby->ready_button()->btn());
        std::shared_ptr<survival_start_info> info;
        ASSERT_TRUE(program.run_until(
            [&] {
                run_hands(program).read_tip();
                info = whole_program::shown_on<survival_start_info>(layer_enum::LAYER_POPUP);
                return info && info->start_button()->enabled() && 0 == info->tween_state();
            },
            900))
            << "the start info; top " << run_hands::top_kind();
        program.frames(30);
        program.tap(*info->start_button()->button());
        const auto* play = &stages::game::state::state_play::getInstance();
        ASSERT_TRUE(program.run_until(
            [&] {
                run_hands(program).read_tip();
                return play == run_state();
            },
            60 * 60))
            << "the survival run in play; top " << run_hands::top_kind();
    }
    void end_the_run() { ASSERT_TRUE(run_hands::field()->set_game_end(logic::enums::DEAD_REASON_MONSTER)); }
    void until_offer() {
        ASSERT_TRUE(program.run_until(
            [&] {
                run_hands(program).read_tip();
                auto shown = offer();
                return shown && shown->visible() && shown->is_built() && 0 == shown->tween_state() &&
                       shown->escape_button() && shown->escape_button()->visible();
            },
            60 * 60))
            << "the survival revival offer; top " << run_hands::top_kind();
        program.frames(30);
    }
    // The escape, and its price confirmed when it asks one.
    void take_the_offer() {
        program.tap(*offer()->escape_button()->btn());
        using ui::popups::common_confirm::common_confirm;
        if (program.run_until([] { return run_hands::popped_top<common_confirm>(); }, 60)) {
            program.tap(*run_hands::top_popup<common_confirm>()->action_button());
            ASSERT_TRUE(program.run_until([] { return !run_hands::top_popup<common_confirm>(); }));
        }
    }
};

TEST_F(free_revival_clock_road_test, a_day_back_asks_the_price_of_the_revival_taken_free_today) {
    ASSERT_NO_FATAL_FAILURE(log_in());
    offer_seen today;
    ASSERT_NO_FATAL_FAILURE(lose_a_survival_run(today));
    EXPECT_TRUE(today.free_look);
    EXPECT_EQ(std::vector<std::string>{"0"}, today.costs_sent);
    EXPECT_EQ(RUBIES, server_rubies()) << "booked free";

    ASSERT_NO_FATAL_FAILURE(restart_at(-DAY_MS));
    offer_seen yesterday;
    ASSERT_NO_FATAL_FAILURE(lose_a_survival_run(yesterday));
    EXPECT_FALSE(yesterday.free_look) << "the day of the use lies ahead of the clock";
    EXPECT_FALSE(yesterday.told_used);
    ASSERT_EQ(1u, yesterday.costs_sent.size());
    const std::int64_t price = std::stoll(yesterday.costs_sent[0]);
    EXPECT_LT(0, price);
    EXPECT_EQ(RUBIES - price, server_rubies()) << "charged once";
    EXPECT_EQ(static_cast<double>(RUBIES - price), logic::user::user_data::getInstance().ruby());
}

TEST_F(free_revival_clock_road_test, a_day_forward_and_back_gives_no_second_free_revival) {
    ASSERT_NO_FATAL_FAILURE(log_in());
    offer_seen today;
    ASSERT_NO_FATAL_FAILURE(lose_a_survival_run(today));
    EXPECT_TRUE(today.free_look);
    EXPECT_EQ(RUBIES, server_rubies());

    ASSERT_NO_FATAL_FAILURE(restart_at(DAY_MS));
    offer_seen tomorrow;
    ASSERT_NO_FATAL_FAILURE(lose_a_survival_run(tomorrow));
    EXPECT_TRUE(tomorrow.free_look) << "a new day by the device's clock";
    EXPECT_TRUE(tomorrow.told_used) << "the server's day decides";
    EXPECT_TRUE(tomorrow.priced_after);
    ASSERT_EQ(2u, tomorrow.costs_sent.size());
    EXPECT_EQ("0", tomorrow.costs_sent[0]);
    const std::int64_t price = std::stoll(tomorrow.costs_sent[1]);
    EXPECT_LT(0, price);
    EXPECT_EQ(RUBIES - price, server_rubies()) << "the paid revival once";

    ASSERT_NO_FATAL_FAILURE(restart_at(0));
    offer_seen back;
    ASSERT_NO_FATAL_FAILURE(lose_a_survival_run(back, false));
    EXPECT_FALSE(back.free_look) << "the day of the last use lies ahead of the clock";
    EXPECT_EQ(RUBIES - price, server_rubies());
}

}  // namespace
