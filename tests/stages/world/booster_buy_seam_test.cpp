// A booster bought where a stage is prepared and carried into its run, the
// whole program online against the stand-in game server: a returning
// player with stages 1 to 4 cleared (and the tips that would stop the road
// seen) opens stage 5's start information, taps the empty thunder slot,
// buys the first pack in the mini shop ("buy_goods_req", the items read
// back), sees the slot hold it selected with its count, starts, and the
// run carries the thunder shield; its use spends one. With a 50 % sale from
// the server the price shown, the gold tested and the gold charged halve.
#include <gtest/gtest.h>

#include <string>

#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_abstract.h"
#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/item/item_enum.h"
#include "logic/item/item_info_manager.h"
#include "logic/user/user_data.h"
#include "obj/character/hero/hero.h"
#include "obj/item/shield.h"
#include "stages/game/stage_field.h"
#include "stages/login/stage_login.h"
#include "stages/world/stage_world.h"
#include "stages/world/worldmap/stage_btn/stage_btn.h"
#include "stages/world/worldmap/worldmap.h"
#include "support/app/common_notice.h"
#include "support/app/online_program.h"
#include "support/app/package_offer.h"
#include "support/game_server/player_answers.h"
#include "support/screenshot_file.h"
#include "ui/mini_shop/mini_shop.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/help/help.h"
#include "ui/popups/start_info/btn_start.h"
#include "ui/popups/start_info/item/btn_group.h"
#include "ui/popups/start_info/ready_item/ready_item.h"
#include "ui/popups/start_info/start_info.h"
#include "ui/popups/survival_start_info/item/group/group_abstract.h"
#include "ui/popups/survival_start_info/item/slot/btn_slot_gpu.h"
#include "ui/util/gpu/button.h"
#include "ui/util/scale9_btn.h"

namespace {

using common_lib::layer::layer_enum;
using common_lib::stage::stage_enum;
using kolu_test::whole_program;
using logic::item::item_enum;
using ui::popups::survival_start_info::item::slot::btn_slot_gpu;

// The tests are put together from the step methods below. An ASSERT in a step leaves only that
// step, so the tests wrap the void ones in ASSERT_NO_FATAL_FAILURE to stop there too. The steps
// depend on each other: log in, open the items, buy, start.
class booster_buy_seam_test : public kolu_test::online_program_test {
protected:
    // The login offer the arrival shows is part of the road.
    booster_buy_seam_test() { real_money_sales = true; }

    static constexpr std::int32_t STAGE_5 = 105;
    // What the player owns at login. The expected balances are worked out from it: 5000 - 1000 =
    // 4000 at list price, 5000 - 500 = 4500 in the sale.
    static constexpr std::int64_t GOLD = 5000;

    // The player answers are installed on the server, so start_online() comes first; the login
    // that needs them follows in the test body.
    void SetUp() override {
        start_online();
        players_.install(*server);
    }
    // The world or field screen is left and two frames run while the server still answers; only
    // then is it stopped.
    void TearDown() override {
        whole_program::screens()->change_stage(stage_enum::ID_IDLE);
        program.frames(2);
        server->stop();
    }

    static std::shared_ptr<stages::login::stage_login> login() {
        return whole_program::screen<stages::login::stage_login>(stage_enum::ID_LOGIN);
    }
    static std::shared_ptr<stages::world::stage_world> world() {
        return whole_program::screen<stages::world::stage_world>(stage_enum::ID_WORLD);
    }
    using info = ui::popups::start_info::start_info;
    static std::shared_ptr<info> start_info() { return whole_program::on_layer<info>(layer_enum::LAYER_POPUP); }

    // The returning player the server knows: stages 1 to 4 cleared, the
    // tutorial's tips seen, gold to spend.
    void log_in_with_four_stages_cleared() {
        // login() is tested first because the screen may not be there yet in the early frames; the
        // button must also be visible before it can be tapped.
        ASSERT_TRUE(program.run_until([] { return login() && login()->start_button() && login()->start_button()->visible(); },
                                      2400));
        // The record must be stored under the uid the program itself uses, which is read here once
        // the start button shows. An empty one would seed a player nobody logs in as.
        uid_ = logic::user::user_data::getInstance().uid();
        ASSERT_FALSE(uid_.empty());
        kolu_test::player_answers::player seeded;
        seeded.uid = uid_;
        seeded.db_idx = 7;
        seeded.nickname = "별토끼";
        // The record keeps gold as text, hence the to_string here and in the checks of the kept
        // record.
        seeded.progress.gold = std::to_string(GOLD);
        seeded.progress.helps = {"25", "95"};
        for (std::int64_t level = 1; level <= 4; ++level) seeded.progress.stages[level] = {3000, 3};
        seeded.progress.worlds[1] = {12, true};
        // Has to happen before the start button is tapped, so that the server already knows the
        // player when the login goes on.
        players_.add_player(seeded);
        program.tap(*login()->start_button());
        // The stage id alone changes too early for the map to be used: the map must also be
        // loaded, the screen visible and its loading state complete.
        ASSERT_TRUE(program.run_until(
            [] {
                return stage_enum::ID_WORLD == whole_program::screens()->current_stage_id() && world() &&
                       world()->is_loaded_worldmap() && world()->visible() &&
                       common_lib::stage::stage_abstract::COMPLETE_LOAD == world()->loading_state();
            },
            2400));
        // The map can show before the player's record has arrived. Later checks of gold count down
        // from this value, so it must be in place first.
        ASSERT_TRUE(program.run_until([] { return GOLD == logic::user::user_data::getInstance().gold(); }))
            << "the server's record is read";
        // The login offer the arrival shows is closed as a player closes it.
        ASSERT_TRUE(kolu_test::close_package_offer(program)) << "the login offer";
        // A second for anything further to open, so that the check below sees a popup that comes
        // late.
        program.frames(60);
        auto top = ui::popup::gpu::popup_manager::getInstance().top_open_popup();
        // The message reads top->kind(), which is fine as gtest builds the message only when the
        // check fails, that is when top is set.
        ASSERT_FALSE(top) << "the map is free, not under popup " << top->kind();
    }

    // Stage 5's start information turned to its items; the thunder slot.
    std::shared_ptr<btn_slot_gpu> open_stage_5_items() {
        auto button = world()->get_worldmap()->get_stage_btn(STAGE_5);
        EXPECT_TRUE(button);
        // ASSERT cannot be used in a function that returns a value, so a missing button is
        // reported by EXPECT and the caller stops on the null.
        if (!button) return nullptr;
        button->click_btn();
        EXPECT_TRUE(program.run_until([] { return whole_program::popped_in<info>(layer_enum::LAYER_POPUP); }));
        // Frames for the popup to come to rest before the tap, and again below for the turn to the
        // items.
        program.frames(40);
        // The first press of this button only turns to the item step; start_the_run() presses the
        // same button again to begin the run.
        program.tap(*start_info()->start_button()->button());
        program.frames(40);
        return thunder_slot();
    }
    // Looks through the passive group, then the active one, and returns the first slot holding the
    // thunder item, or null. It is looked up again at each check instead of being kept, so the
    // state read belongs to the slot on the bar at that moment.
    static std::shared_ptr<btn_slot_gpu> thunder_slot() {
        const auto& bar = start_info()->item_step()->item_bar();
        for (const auto& group : {bar->passive(), bar->active()})
            for (const auto& slot : group->slots())
                if (item_enum::ITEM_THUNDER == slot->item_index()) return slot;
        return nullptr;
    }

    // The empty slot opens the mini shop; its first card is bought.
    void buy_the_first_pack(const std::string& in_shown_price) {
        auto slot = thunder_slot();
        ASSERT_TRUE(slot);
        // Ensures the tap opens the shop, and that the count of one checked at the end comes from
        // this purchase.
        ASSERT_EQ(btn_slot_gpu::TYPE_DONT_HAVE, slot->state()) << "none of it yet";
        program.tap(*slot);
        using ui::mini_shop::mini_shop;
        ASSERT_TRUE(program.run_until([] { return whole_program::popped_in<mini_shop>(layer_enum::LAYER_POPUP_ITEM_SHOP); }));
        auto shop = whole_program::on_layer<mini_shop>(layer_enum::LAYER_POPUP_ITEM_SHOP);
        // The shop must have opened for the tapped slot's item, otherwise the first card would be
        // a pack of something else.
        EXPECT_EQ(static_cast<std::uint32_t>(item_enum::ITEM_THUNDER), shop->current_item_index());
        const auto card = shop->cards()->cards()[0];
        const auto& price = card->price();
        // With a sale the price to pay stands on the badge, without one in the plain price text.
        // So the two tests read "500" from the badge or "1,000" from the text.
        const std::string shown = price->sale_badge()->visible() ? price->sale_badge()->text_field()->text()
                                                                  : price->price_text()->text();
        EXPECT_EQ(in_shown_price, shown);
        if (shop_shot_) kolu_test::save_screenshot(program.app().screenshot(), "mini_shop_road.png");
        program.tap(*card->card_button());
        // Closing the shop and reaching the server are separate waits, because the request may
        // arrive some frames after the popup has gone.
        ASSERT_TRUE(program.run_until([] { return !whole_program::on_layer<mini_shop>(layer_enum::LAYER_POPUP_ITEM_SHOP); }));
        ASSERT_TRUE(program.run_until([&] { return 1u == server->received("buy_goods_req").size(); }));
        // A request without the field gives the empty string, which fails the comparison instead
        // of throwing.
        EXPECT_EQ("50", server->received("buy_goods_req")[0].field("type").value_or(""));
        // The purchase says what was bought.
        EXPECT_NE(std::string::npos, kolu_test::confirm_common_notice(program).find("1"));
        // The slot went from TYPE_DONT_HAVE to TYPE_USED, so the bought item is selected without a
        // further tap.
        ASSERT_TRUE(program.run_until([&] { return btn_slot_gpu::TYPE_USED == thunder_slot()->state(); }))
            << "the slot holds it, selected";
        EXPECT_EQ(1u, logic::item::item_info_manager::getInstance().get_count(item_enum::ITEM_THUNDER));
    }

    // START, through the tips, until the run plays with the shield.
    void start_the_run() {
        // Counts the start event, and listens before the tap so that a start in the same frame is
        // not missed.
        int starts = 0;
        auto start_sub = logic::game::game_bus::getInstance().add_listener(logic::game::game_enum::EVENT_START,
                                                                            [&](rt::event&) { ++starts; });
        program.tap(*start_info()->start_button()->button());
        using tip_popup = ui::popups::help::help;
        // First-time tips of the item step come first, each confirmed.
        for (int tip = 0; tip < 8 && 0 == starts; ++tip) {
            if (!program.run_until([&] { return 0 < starts || whole_program::popped_in<tip_popup>(layer_enum::LAYER_HELP); }))
                break;
            // The wait may have ended on the start event, with no tip on the layer. Going on to
            // the tap would then read a null popup.
            if (0 < starts) break;
            program.frames(60);
            program.tap(*whole_program::on_layer<tip_popup>(layer_enum::LAYER_HELP)->confirm());
            program.frames(30);
        }
        // Returns at once if the loop already saw the start. The field screen is awaited
        // separately, as the event comes before the change of stage is certain.
        const bool started = program.run_until([&] { return 0 < starts; });
        ASSERT_TRUE(started);
        ASSERT_TRUE(program.run_until([] { return stage_enum::ID_FIELD == whole_program::screens()->current_stage_id(); }));
        field_ = whole_program::screen<stages::game::stage_field>(stage_enum::ID_FIELD);
        ASSERT_TRUE(field_);
    }

    // Holds the server's side of the player; the tests read it through find() to compare with what
    // the game itself shows.
    kolu_test::player_answers players_{conf::CURRENT_VERSION};
    std::string uid_;
    std::shared_ptr<stages::game::stage_field> field_;
    // Turned on by one test only, so the other does not write to the same picture file.
    bool shop_shot_ = false;
};

TEST_F(booster_buy_seam_test, a_pack_bought_from_the_empty_slot_is_carried_into_the_run_and_spent_there) {
    ASSERT_NO_FATAL_FAILURE(log_in_with_four_stages_cleared());
    ASSERT_TRUE(open_stage_5_items());
    shop_shot_ = true;
    ASSERT_NO_FATAL_FAILURE(buy_the_first_pack("1,000"));
    // The game's own balance is checked here and the server's record just below: both must say
    // 4000, so a price taken off on one side only would show.
    EXPECT_TRUE(program.run_until([] { return GOLD - 1000 == logic::user::user_data::getInstance().gold(); }))
        << "the server charged the list price and the record is read back";
    const auto kept = players_.find(uid_);
    ASSERT_TRUE(kept);
    EXPECT_EQ(std::to_string(GOLD - 1000), kept->progress.gold);

    ASSERT_NO_FATAL_FAILURE(start_the_run());
    using tip_popup = ui::popups::help::help;
    // The wait both checks and acts: it closes a tip that pauses the run, then looks at the hero
    // again. Without the tap the run would stand still until the 1800 frames, half a minute, are
    // over.
    ASSERT_TRUE(program.run_until(
        [&] {
            // A first-time tip pausing the run is read first.
            if (whole_program::popped_in<tip_popup>(layer_enum::LAYER_HELP))
                program.tap(*whole_program::on_layer<tip_popup>(layer_enum::LAYER_HELP)->confirm());
            // Fetched anew each time, as the hero or its shield may not exist in the first frames.
            auto* hero = field_->hero();
            return hero && hero->shield() && hero->shield()->visible();
        },
        60 * 30))
        << "the run carries the thunder shield";
    ASSERT_TRUE(field_->hero()->use_shield()) << "a hit takes the shield";
    // The count drops through the exchange with the server, so the request is awaited before the
    // count is.
    ASSERT_TRUE(program.run_until([&] { return !server->received("use_item_req").empty(); }));
    EXPECT_TRUE(program.run_until(
        [] { return 0u == logic::item::item_info_manager::getInstance().get_count(item_enum::ITEM_THUNDER); }))
        << "its use spent the one bought";
}

TEST_F(booster_buy_seam_test, a_half_price_sale_from_the_server_halves_the_price_shown_tested_and_charged) {
    // Added before the login, so that the sale is there when the game asks for events.
    players_.shop().add_promotion({50, 1, 50, 0, 6000});
    ASSERT_NO_FATAL_FAILURE(log_in_with_four_stages_cleared());
    // The slot and shop are opened only after the events were asked for; a shop opened earlier
    // could still show the list price.
    ASSERT_TRUE(program.run_until([&] { return !server->received("event_get_req").empty(); }));
    ASSERT_TRUE(open_stage_5_items());
    ASSERT_NO_FATAL_FAILURE(buy_the_first_pack("500"));
    EXPECT_TRUE(program.run_until([] { return GOLD - 500 == logic::user::user_data::getInstance().gold(); }));
    const auto kept = players_.find(uid_);
    ASSERT_TRUE(kept);
    EXPECT_EQ(std::to_string(GOLD - 500), kept->progress.gold);
}

}  // namespace
