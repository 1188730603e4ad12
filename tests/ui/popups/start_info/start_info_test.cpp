// The start information from opening to "event_start": its two steps, the
// close and back path, the heart spent once per start (offline, online,
// refused, lost answer) and none on the tutorial stages, the order of the
// first-time helps and a start that goes on while a tutorial plays.
#include "ui/popups/start_info/start_info.h"

#include <gtest/gtest.h>

#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"

#include <tuple>

#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/help/save_data.h"
#include "logic/item/item_enum.h"
#include "logic/item/item_info_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/http_connect.h"
#include "logic/random_box/random_box_manager.h"
#include "logic/reward/local_data.h"
#include "logic/game/game_manager.h"
#include "logic/message/message_manager.h"
#include "logic/reward/reward_enum.h"
#include "logic/stage_data/local_data.h"
#include "logic/stage_data/stage_data_manager.h"
#include "runtime/io/local_store.h"
#include "start_info_fixture.h"
#include "support/readable_text.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/start_info/item/group/group_abstract.h"

namespace ui::popups::start_info {
namespace {

using logic::help::help_enum;
using logic::lang::lang_enum;
using logic::lang::text_of;

// Plays the popup through the fixture's helpers: open stops at the mission step, open_items goes
// on to the item step, and the press helpers tap its buttons. The counters starts_ and backs_ tell
// which way the popup was left, and hearts() what it cost, from five at the beginning. They run on
// through a whole test, so a second start within one test is checked against a higher count.
class start_info_test : public ui_test::start_info_fixture {
public:
    using start_info_fixture::start_info_fixture;
    // The helps are marked as seen after the fixture is up, so a start is not held back by one.
    // Tests about helps undo this with a reset of the help manager.
    void SetUp() override {
        start_info_fixture::SetUp();
        seen_all_helps();
    }
    // Frames through the 0.8 s heart flight and the hide.
    void fly() { frames(70); }
};

// The same close button has two meanings: on the item step it goes back to the missions, on the
// mission step it closes the popup. backs_ is therefore checked after both presses, 0 after the
// first and 1 after the second.
TEST_F(start_info_test, the_steps_turn_forth_and_back_and_the_last_close_raises_back_off_the_world_map) {
    auto shown = open(STAGE_PLAIN);
    ASSERT_TRUE(shown);
    EXPECT_EQ(start_info::STEP_MISSION, shown->current_step());
    EXPECT_EQ(text_of(lang_enum::TXT_READY), shown->start_button()->text());
    press_start();
    frames(20);
    EXPECT_EQ(start_info::STEP_ITEM, shown->current_step());
    EXPECT_EQ(text_of(lang_enum::TXT_START), shown->start_button()->text());
    EXPECT_TRUE(shown->item_step()->visible());
    EXPECT_FALSE(shown->mission_step()->visible());

    press_close();
    frames(20);
    EXPECT_EQ(start_info::STEP_MISSION, shown->current_step()) << "the close steps back and stays open";
    EXPECT_TRUE(shown->mission_step()->visible());
    EXPECT_FALSE(shown->item_step()->visible());
    EXPECT_EQ(0, backs_);
    press_close();
    frames(40);
    EXPECT_EQ(nullptr, popup());
    EXPECT_EQ(1, backs_) << "opened over another screen than the world map";
    EXPECT_EQ(0, starts_);
    EXPECT_EQ(5u, hearts().heart());
}

// The heart is taken at the press, but "event_start" comes after the flight. Between the two
// is_start() is already true, and that is the time in which a further press could spend a second
// heart or close the popup.
TEST_F(start_info_test, offline_a_start_spends_one_heart_flies_it_and_raises_event_start_once) {
    auto shown = open_items(STAGE_PLAIN);
    press_start();
    EXPECT_EQ(4u, hearts().heart());
    EXPECT_TRUE(shown->is_start());
    EXPECT_TRUE(shown->heart()->visible()) << "the heart flies first";
    EXPECT_EQ(0, starts_);
    // Presses during the flight do nothing.
    press_start();
    press_close();
    // Twenty frames are about 0.32 s, so the next press still falls into the 0.8 s flight, this
    // time in its middle.
    frames(20);
    press_start();
    fly();
    EXPECT_EQ(1, starts_);
    EXPECT_EQ(4u, hearts().heart());
    auto& stages = logic::stage_data::stage_data_manager::getInstance();
    ASSERT_NE(nullptr, stages.current_stage());
    EXPECT_EQ(STAGE_PLAIN, stages.current_stage()->index());
    // One play is counted, although start was pressed three times.
    EXPECT_EQ(1, stages.current_stage_play_count());
    EXPECT_EQ(nullptr, popup());
    EXPECT_EQ(0, backs_);
}

// The event takes the same way as the button: one heart, the flight, then one start. It is sent
// again while the first start is under way, and the count must stay at four hearts.
TEST_F(start_info_test, the_rented_card_offer_gone_starts_the_stage_as_the_start_button_does) {
    auto shown = open_items(STAGE_PLAIN);
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_HIDE_CARD_SUGGEST_MISSION);
    EXPECT_TRUE(shown->is_start());
    EXPECT_EQ(4u, hearts().heart());
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_HIDE_CARD_SUGGEST_MISSION);
    fly();
    EXPECT_EQ(1, starts_);
    EXPECT_EQ(4u, hearts().heart()) << "one start for a second event";
}

TEST_F(start_info_test, the_tutorial_stages_cost_no_heart_and_start_without_a_flight) {
    for (std::uint32_t stage : {STAGE_TUTORIAL_1, STAGE_TUTORIAL_21}) {
        // starts_ is not reset between the two rounds, so each round compares with the count it
        // began with.
        const int before = starts_;
        auto shown = open_items(stage);
        EXPECT_FALSE(shown->item_step()->item_bar()->visible()) << "no item choice on a tutorial stage";
        press_start();
        // No frames pass between the press and this check: without a flight the start is raised
        // within the press itself.
        EXPECT_EQ(before + 1, starts_) << stage;
        EXPECT_EQ(5u, hearts().heart()) << stage;
        // Lets the popup hide, so that the next round opens a new one and does not meet the old.
        frames(40);
        EXPECT_EQ(nullptr, popup());
    }
}

TEST_F(start_info_test, without_a_heart_the_start_is_refused_and_can_be_pressed_again) {
    // The first number is the hearts held: with 0 the start is refused, and with the 2 set further
    // down one start leaves 1.
    hearts().set_info(0, 5, 0, 0);
    auto shown = open_items(STAGE_PLAIN);
    press_start();
    // A refused start must not leave is_start() set, or the later press would be ignored like one
    // during a flight.
    EXPECT_FALSE(shown->is_start());
    EXPECT_FALSE(shown->heart()->visible());
    EXPECT_EQ(start_info::STEP_ITEM, shown->current_step()) << "it stays on the items";
    EXPECT_EQ(0, starts_);
    hearts().set_info(2, 5, 0, 0);
    press_start();
    fly();
    EXPECT_EQ(1, starts_);
    EXPECT_EQ(1u, hearts().heart());
}

// Without a heart the shop's heart tab opens; hearts waiting in the
// message box are offered first, and No still leads to the heart tab.
TEST_F(start_info_test, without_a_heart_start_offers_the_waiting_hearts_or_the_heart_shop) {
    std::vector<std::int64_t> shop_tabs;
    // Takes the place of the popup opener: shop calls are noted and answered with true without a
    // shop being opened, while other kinds go on to the real popup manager. The fallback of -1
    // cannot be mistaken for the heart tab, which is 0.
    logic::game::game_manager::getInstance().set_popup_show([&shop_tabs](unsigned in_kind, rt::payload in_arg) {
        if (ui::popup::gpu::popup_enums::POPUP_SHOP != in_kind)
            return ui::popup::gpu::popup_manager::getInstance().show(in_kind, in_arg);
        shop_tabs.push_back(in_arg.as_int(-1));
        return true;
    });
    use_kind(ui::popup::gpu::popup_enums::POPUP_MESSAGE);
    hearts().set_info(0, 5, 0, 0);
    open_items(STAGE_PLAIN);
    press_start();
    frames(2);
    // One entry with tab 0: with no heart waiting, the press leads to the shop without a question.
    EXPECT_EQ(std::vector<std::int64_t>{0}, shop_tabs) << "the heart tab at once";
    EXPECT_FALSE(message_popup());

    auto& box = logic::message::message_manager::getInstance();
    ASSERT_TRUE(box.push_data(logic::message::data::message_data(0, "a_heart", logic::reward::reward_enum::TYPE_HEART, 1, 0)));
    // No comes first and Yes second, with a new press of start before each. No adds a second 0 to
    // shop_tabs and Yes adds nothing, so the list ends as {0, 0}. A third entry would mean that
    // Yes had opened the shop as well.
    for (unsigned answer : {ui::popups::common::common_popup::BTN_CANCEL, ui::popups::common::common_popup::BTN_OK}) {
        press_start();
        ASSERT_TRUE(message_shown());
        EXPECT_EQ(text_of(lang_enum::TXT_USE_MSG_HEART_CONFIRM), message_popup()->message()->text());
        tap_on(*message_popup()->button_of(answer));
        frames(40);
    }
    EXPECT_EQ((std::vector<std::int64_t>{0, 0}), shop_tabs) << "No opens the heart tab";
    EXPECT_TRUE(frames_until([&] { return logged("35 show -"); })) << "Yes opens the message box";
    EXPECT_EQ(0, starts_);
}

// Online the popup leaves the heart to the server: the local count stays at 5 through the press
// and falls to 4 when the server's answer comes in. The first answer is made to fail, so the start
// request goes out twice while the run starts once and one heart is spent.
TEST_F(start_info_test, online_the_server_spends_the_heart_once_also_when_an_answer_is_lost) {
    server_->keep_hearts(kolu_test::game_server_hearts{5, 5, 0, 0});
    log_in();
    // Queued before the press, so that the first start request meets the error and the repeated
    // one gets a normal answer.
    server_->queue_answer("game_start_req", kolu_test::game_server_answer::error());
    open_items(STAGE_PLAIN);
    press_start();
    EXPECT_EQ(5u, hearts().heart()) << "nothing is spent here";
    fly();
    EXPECT_EQ(1, starts_) << "the run does not wait for the answer";
    // The lost answer is sent again; the server spends exactly one heart.
    auto& loop = rt::loop::current();
    // Waits until the failed answer has led to a resend timer. A due time below zero stands for no
    // timer, and one further off than the resend delay belongs to something else.
    ASSERT_TRUE(pump([&] {
        const double due = loop.next_timer_due_ms();
        return due >= 0 && due <= loop.time().now_ms() + logic::network::http_connect::RESEND_DELAY_MS;
    }));
    // The delay is turned into frames of 16 ms, with two more to make up for the rounding down.
    frames(static_cast<int>(logic::network::http_connect::RESEND_DELAY_MS / 16) + 2);
    ASSERT_TRUE(pump([] { return 4u == hearts().heart(); }));
    // Two requests but one heart update show that the repeat was answered without a second heart
    // being taken.
    EXPECT_EQ(2u, server_->received("game_start_req").size());
    EXPECT_EQ(1u, server_->received("update_heart_req").size());
    EXPECT_EQ(1, starts_);
}

// Online the server keeps the pick and gives it back at the next survival
// start; offline the store holds the only copy of a box paid for.
TEST_F(start_info_test, a_story_stages_start_lets_the_drawn_box_go_online_only) {
    auto& box = logic::random_box::random_box_manager::getInstance();
    // Any index other than -1 would do: -1 is what the manager reports once the pick is let go.
    box.set_pick_index(3);
    open(STAGE_PLAIN);
    EXPECT_EQ(3, box.pick_index());
    press_close();
    frames(40);
    // A failed ASSERT inside log_in leaves only that helper. This wrapper ends the test as well,
    // which would otherwise go on offline and report a misleading pick.
    ASSERT_NO_FATAL_FAILURE(log_in());
    open(STAGE_PLAIN);
    EXPECT_EQ(-1, box.pick_index());
}

// A start with unseen helps queues them and waits: the chosen items come first, the mission comes
// last, and the heart is spent when the last callback has run. The helps are recorded and not
// shown, so the test decides when each one closes.
TEST_F(start_info_test, the_helps_come_in_their_fixed_order_and_the_start_waits_for_the_last) {
    logic::help::help_manager::getInstance().reset();
    record_helps();
    auto shown = open_items(STAGE_SCORE);
    // Bridge and thunder chosen for the run, time stop not.
    auto& items = logic::item::item_info_manager::getInstance();
    // Items 0 and 9 give the thunder and the bridge help. Item 2 is set to another state, so its
    // help must be missing from the three.
    items.set_use_state(0, logic::item::item_enum::IS_USED_STATE);
    items.set_use_state(9, logic::item::item_enum::IS_USED_STATE);
    items.set_use_state(2, 1);
    press_start();
    ASSERT_EQ(3u, helps_.size()) << "the move-limit help waits while the mission help is unseen";
    EXPECT_EQ(help_enum::TYPE_ITEM_THUNDER, helps_[0].type);
    EXPECT_EQ(help_enum::TYPE_ITEM_BRIDGE, helps_[1].type);
    EXPECT_EQ(help_enum::TYPE_MISSION_SCORE, helps_[2].type);
    EXPECT_EQ(0, starts_);
    helps_[0].callback();
    helps_[1].callback();
    // Two of three helps are closed, and the heart is still there: the start waits for the whole
    // row, not for the first close.
    EXPECT_EQ(5u, hearts().heart()) << "not before the last help closes";
    helps_[2].callback();
    EXPECT_EQ(4u, hearts().heart());
    // A repeated close of the last help comes after the start has begun. It must not start the
    // stage or take a heart again.
    helps_[2].callback();
    fly();
    EXPECT_EQ(1, starts_) << "each callback counts once";
    EXPECT_EQ(4u, hearts().heart());
}

// Shows the help in a first run, wipes the memory as a restart does, and plays the same choice
// again. The second run must be silent because of what was read from disk.
TEST_F(start_info_test, an_items_first_use_help_shows_once_and_stays_seen_after_a_restart) {
    auto& helps = logic::help::help_manager::getInstance();
    helps.reset();
    record_helps();
    auto& items = logic::item::item_info_manager::getInstance();
    open_items(STAGE_PLAIN);
    items.set_use_state(0, logic::item::item_enum::IS_USED_STATE);
    press_start();
    ASSERT_EQ(1u, helps_.size()) << "the plain stage has no mission or move-limit help";
    EXPECT_EQ(help_enum::TYPE_ITEM_THUNDER, helps_[0].type);
    helps_[0].callback();
    fly();
    EXPECT_EQ(1, starts_);

    // A restart: what the game remembers is lost, the store on disk is not.
    rt::local_store kept(logic::help::save_data::DATA_NAME);
    ASSERT_TRUE(kept.load());
    helps.reset();
    ASSERT_TRUE(kept.flush());
    // The manager has to have forgotten the help here, or the check after the load would pass
    // without the disk being read.
    ASSERT_FALSE(helps.is_exist(help_enum::TYPE_ITEM_THUNDER));
    ASSERT_TRUE(logic::help::save_data::getInstance().load());
    EXPECT_TRUE(helps.is_exist(help_enum::TYPE_ITEM_THUNDER));

    helps_.clear();
    open_items(STAGE_PLAIN);
    // The item is chosen again for the second run. Without it no item help would be due, and an
    // empty list would prove nothing.
    items.set_use_state(0, logic::item::item_enum::IS_USED_STATE);
    press_start();
    EXPECT_TRUE(helps_.empty()) << "seen once, never again";
    fly();
    EXPECT_EQ(2, starts_);
}

// The helps are unseen and the stage has a mission help, so without the tutorial this start would
// wait. With it no help is recorded and the heart is spent at the press.
TEST_F(start_info_test, a_running_tutorial_shows_no_help_and_the_start_goes_on_at_once) {
    logic::help::help_manager::getInstance().reset();
    record_helps();
    logic::help::help_manager::getInstance().set_tutorial_check([] { return true; });
    open_items(STAGE_SCORE);
    press_start();
    EXPECT_TRUE(helps_.empty());
    EXPECT_EQ(4u, hearts().heart());
    fly();
    EXPECT_EQ(1, starts_);
}

// Opens three times: with the mission help unseen it comes before the move-limit help, once it is
// seen the move-limit help is due, and a stage without a limit or mission help has neither.
TEST_F(start_info_test, the_move_limit_help_is_due_once_the_mission_help_is_seen) {
    logic::help::help_manager::getInstance().reset();
    auto shown = open(STAGE_SCORE);
    EXPECT_EQ(help_enum::TYPE_MISSION_SCORE, shown->help_type());
    EXPECT_FALSE(shown->need_show_move_limit_help());
    press_close();
    frames(40);
    // Marks the mission help as seen without playing through it. The popup is closed before and
    // opened after, so the answer comes from a fresh opening.
    logic::help::help_manager::getInstance().push_data(help_enum::TYPE_MISSION_SCORE, false, false);
    shown = open(STAGE_SCORE);
    EXPECT_TRUE(shown->need_show_move_limit_help());
    press_close();
    frames(40);
    shown = open(STAGE_PLAIN);
    EXPECT_EQ(help_enum::TYPE_NONE, shown->help_type());
    EXPECT_FALSE(shown->need_show_move_limit_help()) << "no move limit";
}

// The heroine's view lives as long as the item step is shown: it is there after the step opens and
// gone after the close leads back to the missions, though the popup itself stays.
TEST_F(start_info_test, the_item_step_shows_the_dressed_heroine_her_costume_level_and_score_bonus) {
    auto shown = open_items(STAGE_PLAIN);
    const auto& step = shown->item_step();
    ASSERT_TRUE(step->heroine()->view()) << "made at every show of the step";
    // The default set without experience: level 1 of 39, an empty gauge, no bonus.
    EXPECT_EQ("1", step->stat_panel()->level_text()->text());
    EXPECT_DOUBLE_EQ(0, step->stat_panel()->gauge()->ratio());
    EXPECT_EQ("+0%", step->stat_panel()->score_text()->text());
    EXPECT_EQ(0xFFFFFFu, step->stat_panel()->score_text()->color()) << "a stage without score levels";
    press_close();
    frames(20);
    EXPECT_FALSE(step->heroine()->view()) << "released when the step hides";
}

TEST_F(start_info_test, a_tutorial_stage_shows_its_panel_in_place_of_the_slots_until_another_stage) {
    art_.unpack(root_, {"images/skeleton_anim/pet/cooking_front.pack", "images/skeleton_anim/pet/lock_killer_front.pack"});
    auto shown = open_items(STAGE_TUTORIAL_1);
    const auto& step = shown->item_step();
    // Held by value, so the panel can be looked at here even if the step drops it. Whether the
    // step has let go is asked from the step itself further down.
    const auto panel = step->tutorial_panel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->visible());
    EXPECT_FALSE(step->item_bar()->visible());
    EXPECT_TRUE(panel->heroine()) << "made when the panel shows";
    EXPECT_EQ(text_of(lang_enum::TXT_TUTORIAL_STAGE), panel->banner()->text()->text());
    EXPECT_TRUE(panel->companions()->visible());
    save_screenshot("start_info_step_item_tutorial.png");
    // The first close goes back to the missions, which is where the panel is dropped. The second
    // one closes the popup before the plain stage is opened.
    press_close();
    frames(20);
    EXPECT_FALSE(step->tutorial_panel()) << "let go when the step hides";
    press_close();
    frames(40);

    open_items(STAGE_PLAIN);
    EXPECT_FALSE(popup()->item_step()->tutorial_panel());
    EXPECT_TRUE(popup()->item_step()->item_bar()->visible());
}

// On the README's phone both steps read: the tabs' upright titles, the
// captions on their buttons and plates.
class start_info_small_phone_test : public start_info_test {
public:
    // Hands a narrower phone of 384 by 683 to the fixture's constructor, which start_info_test
    // inherits. SetUp then runs as for the other tests.
    start_info_small_phone_test() : start_info_test(384, 683) {}
};

TEST_F(start_info_small_phone_test, every_text_of_both_steps_reads) {
    auto shown = open(STAGE_SCORE);
    ASSERT_TRUE(shown);
    const auto capture = [this] { return phone_.app().screenshot(); };
    kolu_test::expect_readable_texts(phone_.app().stage(), *shown, capture, "the mission step");
    press_start();
    frames(60);
    save_screenshot("start_info_step_item_384.png");
    kolu_test::expect_readable_texts(phone_.app().stage(), *shown, capture, "the item step");
}

// Sets up one stage whose six items reach the different slot looks at once, then reads the texts
// of both steps and the state of the slots. The data must be complete before open, as the popup is
// built from it.
TEST_F(start_info_test, both_steps_as_a_player_sees_them) {
    // Every slot look: taken along, left home, none held, locked here and
    // not opened yet. Each item opens at its own stage level, all cleared
    // but the firework's.
    auto& progress = logic::stage_data::info::stage_info_manager::getInstance();
    // Each pair is an item and the level that opens it, kept on stage 100 + level. Item 0 at level
    // 2 uses stage 102, which gets a star and so counts as cleared. Item 7 at level 9 uses stage
    // 109, which gets none and stays unopened.
    for (auto [item, level] : {std::pair{0u, 2u}, {2u, 3u}, {3u, 4u}, {9u, 7u}, {10u, 8u}, {7u, 9u}}) {
        logic::reward::reward_data row;
        row.set_stage_lv(level);
        row.set_type(static_cast<std::uint32_t>(logic::reward::reward_enum::convert_from_item_index(item)));
        logic::reward::local_data::getInstance().add_data(&row);
        progress.get_data(100 + level)->set_level_info(static_cast<std::int32_t>(level), 0);
        if (7u != item) progress.get_data(100 + level)->set_star(1);
    }
    auto& items = logic::item::item_info_manager::getInstance();
    // Item, count held and use state. Item 0 with state 0 shows as used, item 3 with state 1 as
    // unused, and item 10 with a count of 0 as not held, whatever its state.
    for (auto [item, count, state] : {std::tuple{0u, 2u, 0u}, {3u, 4u, 1u}, {10u, 0u, 1u}, {2u, 3u, 1u}, {9u, 1u, 1u}, {7u, 2u, 1u}}) {
        items.set_count(item, count);
        items.set_use_state(item, state);
    }
    auto entry = [](std::uint32_t in_item, std::uint32_t in_use_type) {
        logic::stage_data::data::enable_item_data one;
        one.set_index(in_item);
        one.set_use_type(in_use_type);
        return one;
    };
    // The order here decides the slots within each row: 0, 3, 10 fill the passive one and 2, 7, 9
    // the active one. The use type of 1 locks item 9 on this stage, although its own stage is
    // cleared and one is held.
    logic::stage_data::local_data::getInstance().get_data_using_index(STAGE_SCORE)->set_enable_item_vec(
        {entry(0, 0), entry(3, 0), entry(10, 0), entry(2, 0), entry(7, 0), entry(9, 1)});
    art_.unpack(root_, {"images/overview_img/item/thunder.png", "images/overview_img/item/time_stop.png",
                        "images/overview_img/item/magic_dice.png", "images/overview_img/item/firework.png",
                        "images/overview_img/item/bridge.png", "images/overview_img/item/tile_minus.png",
                        "images/overview_img/star.png"});

    auto shown = open(STAGE_SCORE);
    save_screenshot("start_info_step_mission.png");
    const auto capture = [this] { return phone_.app().screenshot(); };
    kolu_test::expect_readable_texts(phone_.app().stage(), *shown, capture, "the mission step");
    press_start();
    frames(60);
    save_screenshot("start_info_step_item.png");
    kolu_test::expect_readable_texts(phone_.app().stage(), *shown, capture, "the item step");
    EXPECT_TRUE(shown->decoration());
    const auto& bar = shown->item_step()->item_bar();
    // The cast gives null if a row is not one of the titled kind, which the assertion below
    // catches before tab, band or title are used.
    const auto* passive = dynamic_cast<item::group::group_abstract*>(bar->passive().get());
    const auto* active = dynamic_cast<item::group::group_abstract*>(bar->active().get());
    ASSERT_TRUE(passive && active) << "the titled rows";
    EXPECT_TRUE(passive->tab() && passive->band());
    for (auto [row, title] : {std::pair{passive, lang_enum::TXT_ITEM_PASSIVE}, {active, lang_enum::TXT_ITEM_ACTIVE}}) {
        std::string joined = row->title()->text();
        // The title holds a line break after its characters and the language text may hold spaces.
        // Both are taken out, so that the comparison is about the characters and their order.
        std::erase(joined, '\n');
        std::string expected = text_of(title);
        std::erase(expected, ' ');
        EXPECT_EQ(expected, joined) << "the title reads down the tab, a character a line";
    }
    EXPECT_EQ(survival_start_info::item::slot::btn_slot_gpu::TYPE_USED, passive->slots()[0]->state());
    EXPECT_EQ(survival_start_info::item::slot::btn_slot_gpu::TYPE_UNUSED, passive->slots()[1]->state());
    EXPECT_EQ(survival_start_info::item::slot::btn_slot_gpu::TYPE_DONT_HAVE, passive->slots()[2]->state());
    // Slots 1 and 2 look the same for different reasons: item 7 has not been opened by its stage,
    // while item 9 is open but locked by this stage's use type.
    EXPECT_EQ(survival_start_info::item::slot::btn_slot_gpu::TYPE_LOCK, active->slots()[1]->state()) << "not opened";
    EXPECT_EQ(survival_start_info::item::slot::btn_slot_gpu::TYPE_LOCK, active->slots()[2]->state()) << "locked here";
}

}  // namespace
}  // namespace ui::popups::start_info
