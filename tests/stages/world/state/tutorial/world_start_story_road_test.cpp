// The world-start stories on the real map, offline, reached as a player
// reaches them: every stage before the world cleared and the world
// unlocked, the map shown. World 2's arrival (type 4) and world 4's
// (type 9) each walk their steps in order, taking a tap on the mask only
// where they wait for one: the friends gather, the world's ghost comes
// up and talks, and the story closes on the start info of the world's
// first stage, marking its help flag once. The ghost stands wholly on the
// screen, clear of the HUD, under the bubble that points at it. A story
// cut short replays from its first step at the next show; one told plays
// no more.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <set>
#include <utility>
#include <vector>

#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/stage_data/info/stage_info_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/world/connection_data.h"
#include "logic/world/data/world_data.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/local_data.h"
#include "stages/world/hud/dress_room_btn.h"
#include "stages/world/hud/event_btn.h"
#include "stages/world/hud/icon_abstract.h"
#include "stages/world/hud/menu_str.h"
#include "stages/world/hud/ranking_btn.h"
#include "stages/world/stage_world.h"
#include "stages/world/world_fixture.h"
#include "stages/world/worldmap/character.h"
#include "stages/world/worldmap/map/deco/chaser.h"
#include "stages/world/worldmap/map/deco/deco.h"
#include "stages/world/worldmap/map/map_abstract.h"
#include "stages/world/worldmap/map/world4.h"
#include "support/recorded_story.h"
#include "support/tutorial_art.h"
#include "tutorial/logic/tutorial_entries.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/logic/type/world2/type_world2_start.h"
#include "tutorial/logic/type/world4/type_world4_start.h"
#include "tutorial/logic/type/world7/type_world7_start.h"
#include "tutorial/logic/type/world8/type_world8_start.h"
#include "tutorial/ui/tools/narration.h"
#include "tutorial/ui/tools/talk_msg.h"
#include "tutorial/ui/tutorial.h"
#include "ui/figure/friend/companion.h"
#include "ui/figure/friend/friend_list.h"
#include "ui/popup/gpu/popup_enums.h"

namespace world_test {
namespace {

using tutorial::logic::tutorial_enum;
using L = logic::lang::lang_enum;

// Sets the offline map up for the world-start stories and records what they do. Popup requests
// land in popups_, the steps shown and the states asked for land in log_, and play_through drives
// a story while a test looks at each step. The tests then compare both records with what the story
// should have left behind.
struct world_start_story_road_test : world_fixture {
    void SetUp() override {
        world_fixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be asked
        // for here before going on.
        if (HasFatalFailure()) return;
        logic::game::game_manager::getInstance().init_frame_calculator();
        ASSERT_EQ("", kolu_test::unpack_tutorial_art(dirs_.cache()));
        // The scripts, as the program gives them when it starts.
        tutorial::logic::tutorial_entries::install();
        // The first map visit's intro is told before any world's arrival.
        logic::help::help_manager::getInstance().push_data(logic::help::help_enum::TYPE_STORY_INTRO, false, false);
        ASSERT_TRUE(load_tables());
        // Takes the place of the real popup display: a request is kept with its argument, in the
        // order asked, and answered with true. That lets the tests count the start infos and read
        // which stage each was asked for.
        logic::game::game_manager::getInstance().set_popup_show([this](unsigned in_kind, rt::payload in_argument) {
            popups_.emplace_back(in_kind, std::move(in_argument));
            return true;
        });
        // Recording is set up before a test opens the map, because a story can start on that very
        // show and its first steps must be in the log too.
        log_.record<tutorial::logic::type::world2::type_world2_start>(tutorial_enum::TYPE_WORLD2_START);
        log_.record<tutorial::logic::type::world4::type_world4_start>(tutorial_enum::TYPE_WORLD4_START);
        log_.record<tutorial::logic::type::world7::type_world7_start>(tutorial_enum::TYPE_WORLD7_START);
        log_.record<tutorial::logic::type::world8::type_world8_start>(tutorial_enum::TYPE_WORLD8_START);
    }
    static tutorial::logic::tutorial_manager& lessons() { return tutorial::logic::tutorial_manager::getInstance(); }
    void tap_screen() {
        // The tap point is given in the layout's own units and scaled to the device: at a ratio of
        // 2, (300, 700) is pressed at (600, 1400). Down and up share the point, so it counts as a
        // tap and not a drag.
        const double ratio = phone_.app().ratio();
        phone_.app().app().pointer_down(300 * ratio, 700 * ratio);
        phone_.app().app().pointer_up(300 * ratio, 700 * ratio);
    }
    // Takes the story on the way its step waits: a tap where it listens to
    // the mask, else the frames its delay or the map's state takes. The
    // steps shown, in order since the test's start (or its last clear);
    // in_at_step looks at each once it shows.
    std::vector<std::uint32_t> play_through(std::function<void(std::uint32_t)> in_at_step = {}) {
        log_.at_step = std::move(in_at_step);
        // The turn limit keeps a stuck story from hanging the run. The loop then ends with the
        // story still playing, and the caller's comparison of steps shows how far it came.
        for (int turn = 0; turn < 3000 && lessons().is_playing(); ++turn) {
            auto* overlay = lessons().tutorial();
            // The overlay may be missing or still loading while the story already counts as
            // playing. Such turns just let a frame pass, and no tap is spent before the mask
            // listens.
            if (overlay && overlay->is_loaded() && overlay->listens_to_mask()) {
                tap_screen();
                phone_.step_ms(2);
            } else {
                phone_.frame();
            }
        }
        // The callbacks capture the test's locals by reference, so none may stay in the log after
        // this call returns.
        log_.at_step = {};
        // The log is handed back whole and is not emptied here, so a second play in the same test
        // needs log_.clear() first.
        return log_.shown;
    }
    static bool told(logic::help::help_type in_help) { return logic::help::help_manager::getInstance().is_exist(in_help); }
    std::size_t start_infos() const {
        std::size_t count = 0;
        // Each comparison adds 1 for a start info and 0 for any other popup.
        for (const auto& [kind, argument] : popups_) count += ui::popup::gpu::popup_enums::POPUP_START_INFO == kind;
        return count;
    }
    rt::payload start_info() const {
        // The first start info asked for is returned, or an empty payload if there was none. The
        // tests assert a count of exactly one before they trust it.
        for (const auto& [kind, argument] : popups_)
            if (ui::popup::gpu::popup_enums::POPUP_START_INFO == kind) return argument;
        return {};
    }
    static std::string text(std::int32_t in_id) { return logic::lang::text_of(in_id); }
    // Reads through the overlay without a check, so this and bubble_up belong in a step callback,
    // while the overlay is up.
    static std::string bubble_down() { return lessons().tutorial()->talk_msg_down()->text()->text(); }
    static std::string bubble_up() { return lessons().tutorial()->talk_msg_up()->text()->text(); }
    // A speaker of the map stands wholly on the screen, no HUD control drawn
    // over it, and the down bubble's pointer ends on top of it.
    static void expect_seen_and_pointed_at(const rt::display_object& in_speaker) {
        // Every rectangle below is taken in the screen's space, since bodies, controls and
        // pointers have different parents and could not be compared in their own coordinates.
        const auto* space = screen().get();
        const rt::rect body = in_speaker.bounds_in(space);
        // An empty rectangle overlaps nothing, so without this stop a speaker that has no size
        // would pass the HUD checks below.
        ASSERT_FALSE(body.empty());
        EXPECT_GE(body.x, 0);
        EXPECT_GE(body.y, 0);
        EXPECT_LE(body.right(), logic::enums::WIDTH);
        EXPECT_LE(body.bottom(), logic::enums::HEIGHT);
        std::vector<const rt::display_object*> hud = {screen()->btn_dress_room(), screen()->btn_ranking(),
                                                      screen()->btn_event(), screen()->get_menu_str()};
        for (const auto& icon : screen()->icon_vec()) hud.push_back(icon.get());
        for (const auto* control : hud) {
            // Controls that are absent or hidden cannot cover the speaker and are left out.
            if (!control || !control->visible()) continue;
            const rt::rect over = body.intersection(control->bounds_in(space));
            EXPECT_TRUE(over.empty()) << "a HUD control at (" << over.x << ", " << over.y << ") covers "
                                      << over.width << " x " << over.height << " of the speaker";
        }
        const rt::rect tip = lessons().tutorial()->talk_msg_down()->pointer()->bounds_in(space);
        // The pointer's end is taken as the middle of its bottom edge. It must fall in the middle
        // half of the body: for a speaker at x 200 with width 120, between 230 and 290.
        const double tip_x = tip.x + tip.width / 2;
        EXPECT_GE(tip_x, body.x + body.width / 4) << "the pointer ends over the speaker's middle";
        EXPECT_LE(tip_x, body.right() - body.width / 4);
        // The tolerance runs both ways: with the speaker's top at 400, the pointer may end
        // anywhere from 370 to 430.
        EXPECT_NEAR(body.y, tip.bottom(), 30) << "and just above the speaker";
    }

    // The bubble shown covers no speaker of the map but the one its pointer
    // ends on (the one whose top, or whose feet for a bubble below, lies
    // nearest the pointer's end): the heroine, the friends, a ghost shown.
    static void expect_bubble_clear_of_the_others(const std::vector<const rt::display_object*>& in_speakers) {
        const auto* space = screen().get();
        const auto* overlay = lessons().tutorial();
        // Without a loaded overlay there is no bubble to measure, and the check passes with
        // nothing compared.
        if (!overlay || !overlay->is_loaded()) return;
        for (const auto* bubble : {overlay->talk_msg_down().get(), overlay->talk_msg_up().get()}) {
            if (!bubble || !bubble->visible() || !bubble->pointer()) continue;
            const bool points_down = bubble == overlay->talk_msg_down().get();
            const rt::rect area = bubble->bounds_in(space);
            const rt::rect tip = bubble->pointer()->bounds_in(space);
            // The down bubble's pointer ends at its lower edge and the up bubble's at its upper
            // edge, so the end is compared with a speaker's top in the first case and with the
            // feet in the second.
            const double end_x = tip.x + tip.width / 2, end_y = points_down ? tip.bottom() : tip.y;
            // Only speakers that can be seen count. Null entries, hidden figures and those faded
            // to alpha 0 drop out, so a caller may list a ghost that is not there at the moment.
            std::vector<rt::rect> shown;
            for (const auto* speaker : in_speakers)
                if (speaker && speaker->visible() && speaker->alpha() > 0) shown.push_back(speaker->bounds_in(space));
            auto miss = [&](const rt::rect& in_body) {
                // A speaker whose width does not span the pointer's end gets a distance too large
                // to win. With the end at (320, 500), a body from x 280 to 360 with its top at 510
                // misses by 10, while one from 400 to 480 gets 1e9 even if its top is at 500.
                if (end_x < in_body.x || end_x > in_body.right()) return 1e9;
                return std::abs((points_down ? in_body.y : in_body.bottom()) - end_y);
            };
            // With no speaker shown this is shown.end(), and the loop below has nothing to visit.
            const auto pointed = std::min_element(
                shown.begin(), shown.end(), [&](const rt::rect& a, const rt::rect& b) { return miss(a) < miss(b); });
            for (auto each = shown.begin(); each != shown.end(); ++each) {
                // Compares positions in the list and not rectangles, so that only the one speaker
                // pointed at is excused, even if another has equal bounds.
                if (each == pointed) continue;
                const rt::rect over = area.intersection(*each);
                EXPECT_TRUE(over.empty()) << "the bubble at (" << area.x << ", " << area.y << ") " << area.width << " x "
                                          << area.height << " covers " << over.width << " x " << over.height
                                          << " of a speaker at (" << each->x << ", " << each->y << ") " << each->width
                                          << " x " << each->height;
            }
        }
    }

    // The popups asked for since the test's start, by kind and argument. Nothing empties the list,
    // so start_infos() counts over the whole test.
    std::vector<std::pair<unsigned, rt::payload>> popups_;
    // Holds the steps shown and the pairs of step and state, along with the callback that
    // play_through lends it.
    kolu_test::story_log log_;
};

TEST_F(world_start_story_road_test, world_2s_arrival_gathers_the_friends_brings_the_ghost_and_opens_stage_21s_start_info) {
    // The progress is written before the map opens, because it is the map's show that decides
    // whether a story starts.
    kolu_test::reach_world(2);
    const auto& world2 = kolu_test::world_of_level(2);
    ASSERT_NO_FATAL_FAILURE(open());
    // Makes sure the player really stands before world 2's first stage, so that a failure below
    // speaks of the story and not of the setup.
    ASSERT_EQ(world2.root_stage()->index(), map()->current_challenge_stage_index());
    ASSERT_TRUE(lessons().is_playing(tutorial_enum::TYPE_WORLD2_START)) << "the map's show starts it";
    EXPECT_FALSE(map()->touchable()) << "the map cannot be touched while it runs";

    // The map is looked up by the world's index, which is not the level 2 that world_of_level
    // takes.
    auto* chaser = map()->get_map_using_world_index(world2.index())->chaser();
    ASSERT_NE(chaser, nullptr);
    // The checks in the callback run only for steps that show. A step that never came would skip
    // its checks silently, and the comparison of all steps afterwards is what catches that.
    const auto shown = play_through([&](std::uint32_t in_step) {
        auto* overlay = lessons().tutorial();
        // Looked at one step late on purpose: the state that places the characters is asked for in
        // step 1, so its result is read when step 2 shows.
        if (2 == in_step) { EXPECT_TRUE(map()->friend_list()->visible()) << "the friends came at step 1"; }
        if (1 == in_step) {
            EXPECT_EQ(overlay->narration()->text()->text(),
                      logic::lang::lang_format::fill(text(L::TXT_TUTO_WORLD2_START_1),
                                                     {logic::world::info::world_info_manager::getInstance().get_world_name(2)}));
        }
        if (3 == in_step) {
            save_shot("tuto_world2_arrival_ghost.png");
            EXPECT_EQ(bubble_down(), text(L::TXT_TUTO_WORLD2_START_2)) << "the ghost speaks";
            EXPECT_FALSE(chaser->is_moving()) << "it came up beside her and stopped";
            expect_seen_and_pointed_at(*chaser->figure());
        }
        if (4 == in_step) {
            save_shot("tuto_world2_arrival_kolu.png");
            EXPECT_EQ(bubble_up(), text(L::TXT_TUTO_WORLD2_START_3)) << "the heroine answers";
        }
        if (6 == in_step) { EXPECT_EQ(bubble_up(), text(L::TXT_TUTO_WORLD2_START_5)) << "the cook"; }
        // Step 16 is the last one before STATE_SHOW_START_INFO in step 17, so a start info asked
        // for too early is caught here.
        if (16 == in_step) { EXPECT_EQ(0u, start_infos()) << "not before its last step"; }
    });
    // The whole list is compared, so a step skipped, repeated or out of order fails.
    EXPECT_EQ(kolu_test::steps_to(18), shown);
    // Each pair is the step and the state it asked for. The order matters: the characters are
    // placed, then the ghost comes, and the start info closes the story.
    EXPECT_EQ(log_.states, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{
                           {1, tutorial_enum::STATE_WORLDMAP_SET_CHARACTER_POS},
                           {2, tutorial_enum::STATE_APPEAR_GHOST},
                           {17, tutorial_enum::STATE_SHOW_START_INFO}}));
    EXPECT_TRUE(told(logic::help::help_enum::TYPE_STORY_WORLD2_START));
    ASSERT_EQ(1u, start_infos()) << "the story ends on the start info";
    const rt::payload asked = start_info();
    EXPECT_EQ(world2.index(), asked["world_index"].as_int(-1));
    EXPECT_EQ(world2.root_stage()->index(), asked["stage_index"].as_int(-1));
    // The popup carries a stage index, which is not the stage's level, so it is turned into one
    // before it is compared with STAGE_DRAG_MODE.
    EXPECT_EQ(tutorial_enum::STAGE_DRAG_MODE,
              logic::stage_data::info::stage_info_manager::getInstance().get_level(
                  static_cast<std::uint32_t>(asked["stage_index"].as_int(-1))));
    EXPECT_TRUE(map()->touchable()) << "the map is the player's again";
    EXPECT_FALSE(map()->friend_list()->visible());

    // Told: the map shown again tells it no more.
    ASSERT_TRUE(screens()->change_stage(stage_enum::ID_IDLE));
    frames(2);
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_FALSE(lessons().is_playing());
}

// The other way into the same story: the map is already on screen when the world is unlocked, so
// the event has to start it and not the map's show.
TEST_F(world_start_story_road_test, world_2_unlocked_on_the_shown_map_starts_its_arrival_with_the_heroines_walk) {
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_FALSE(lessons().is_playing());
    // The progress moves on before the event goes out, so whoever handles the event already finds
    // world 2 reached.
    kolu_test::reach_world(2);
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_UNLOCK_WORLD);
    ASSERT_TRUE(lessons().is_playing(tutorial_enum::TYPE_WORLD2_START)) << "her walk to world 2 asks for it";
    auto* hero = map()->get_character();
    EXPECT_TRUE(hero->is_moving());
    // Starts as false, so the expectation below also fails if step 1 never shows.
    bool walked_in_step_0 = false;
    const auto shown = play_through([&](std::uint32_t in_step) {
        if (1 == in_step) walked_in_step_0 = !hero->is_moving();
    });
    EXPECT_TRUE(walked_in_step_0) << "step 0 holds the map for the 2 s of her walk";
    EXPECT_EQ(kolu_test::steps_to(18), shown);
    EXPECT_TRUE(told(logic::help::help_enum::TYPE_STORY_WORLD2_START));
    EXPECT_EQ(1u, start_infos());
}

TEST_F(world_start_story_road_test, world_4s_arrival_brings_zerizov_and_takes_him_away_before_the_start_info) {
    kolu_test::reach_world(4);
    const auto& world4 = kolu_test::world_of_level(4);
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(lessons().is_playing(tutorial_enum::TYPE_WORLD4_START));
    // The cast gives null if the map found is of another class. It has to be checked here, since
    // the callback and the alpha check at the end go through map4.
    auto* map4 = dynamic_cast<stages::world::worldmap::map::world4*>(map()->get_map_using_world_index(world4.index()));
    ASSERT_NE(map4, nullptr);
    const auto* friends = map()->friend_list();
    const auto shown = play_through([&](std::uint32_t in_step) {
        // The lock killer speaks from under her feet, clear of the cook just
        // above her and of the others.
        if (15 == in_step || 33 == in_step) {
            // The helper's failures point at its own lines, the same for both steps, so the trace
            // tells which step failed.
            SCOPED_TRACE("step " + std::to_string(in_step));
            expect_bubble_clear_of_the_others(
                {map()->get_character(), friends->get_item(ui::figure::friend_::friend_list::TYPE_COOK).get(),
                 friends->get_item(ui::figure::friend_::friend_list::TYPE_LOCK_KILLER).get(), map4->zerizov().get()});
        }
        if (7 == in_step) {
            save_shot("tuto_world4_arrival_zerizov.png");
            EXPECT_EQ(bubble_down(), text(L::TXT_TUTO_WORLD4_START_6)) << "Zerizov speaks";
            // A fatal failure here leaves only the callback: it guards the lines below it for this
            // step, while the story plays on.
            ASSERT_NE(map4->zerizov(), nullptr);
            EXPECT_TRUE(map4->zerizov()->visible());
            expect_seen_and_pointed_at(*map4->zerizov());
            const rt::rect hero = map()->get_character()->bounds_in(screen().get());
            // y grows downwards, so the smaller value stands higher: a top at 300 is above one at
            // 420.
            EXPECT_LT(map4->zerizov()->bounds_in(screen().get()).y, hero.y) << "he stands above her";
        }
        if (5 == in_step) {
            save_shot("tuto_world4_arrival_cook.png");
            EXPECT_EQ(bubble_up(), text(L::TXT_TUTO_WORLD4_START_5)) << "the cook";
        }
        if (15 == in_step) {
            save_shot("tuto_world4_arrival_lock_killer.png");
            EXPECT_EQ(bubble_up(), text(L::TXT_TUTO_WORLD4_START_14)) << "the lock killer";
        }
        // The narration is a template with the world's name filled in, so the expected text is
        // built the same way and holds in whichever language is loaded.
        if (35 == in_step) {
            EXPECT_EQ(lessons().tutorial()->narration()->text()->text(),
                      logic::lang::lang_format::fill(text(L::TXT_TUTO_WORLD4_START_33),
                                                     {logic::world::info::world_info_manager::getInstance().get_world_name(4)}));
        }
    });
    EXPECT_EQ(kolu_test::steps_to(38), shown);
    // Unlike world 2's ghost, this one is also sent away, in step 31, well before the start info
    // in step 37.
    EXPECT_EQ(log_.states, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{
                           {1, tutorial_enum::STATE_WORLDMAP_SET_CHARACTER_POS},
                           {6, tutorial_enum::STATE_APPEAR_GHOST},
                           {31, tutorial_enum::STATE_DISAPPEAR_GHOST},
                           {37, tutorial_enum::STATE_SHOW_START_INFO}}));
    // Read once the story is over, when the fade begun in step 31 must have run to exactly 0.
    EXPECT_DOUBLE_EQ(0, map4->zerizov()->alpha()) << "he faded away";
    EXPECT_TRUE(told(logic::help::help_enum::TYPE_STORY_WORLD4_START));
    ASSERT_EQ(1u, start_infos());
    EXPECT_EQ(world4.root_stage()->index(), start_info()["stage_index"].as_int(-1));
}

// This story has no ghost: it asks for just two states, the placing of the characters and the
// start info, and the talk is between the heroine and her companions.
TEST_F(world_start_story_road_test, world_7s_arrival_talks_in_the_snow_beside_the_companions_and_opens_the_first_stage) {
    kolu_test::reach_world(7);
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(lessons().is_playing(tutorial_enum::TYPE_WORLD7_START));
    const auto shown = play_through([&](std::uint32_t in_step) {
        if (3 == in_step) {
            save_shot("tuto_world7_arrival_cook.png");
            EXPECT_EQ(bubble_down(), text(L::TXT_TUTO_WORLD7_START_3)) << "the cook";
            EXPECT_TRUE(map()->friend_list()->visible()) << "beside her";
        }
        if (5 == in_step) { EXPECT_EQ(bubble_up(), text(L::TXT_TUTO_WORLD7_START_5)) << "the heroine"; }
        // Step 11 is the last before the start info in step 12, so a help flag set any earlier
        // than the end shows up here.
        if (11 == in_step) {
            EXPECT_FALSE(told(logic::help::help_enum::TYPE_STORY_WORLD7_START)) << "marked at its end";
        }
    });
    EXPECT_EQ(kolu_test::steps_to(13), shown);
    EXPECT_EQ(log_.states, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{
                           {1, tutorial_enum::STATE_WORLDMAP_SET_CHARACTER_POS},
                           {12, tutorial_enum::STATE_SHOW_START_INFO}}));
    EXPECT_TRUE(told(logic::help::help_enum::TYPE_STORY_WORLD7_START));
    ASSERT_EQ(1u, start_infos());
    // The start info must name the first stage of the world just reached, read from the same
    // tables the story uses.
    EXPECT_EQ(kolu_test::world_of_level(7).root_stage()->index(), start_info()["stage_index"].as_int(-1));
}

// Here too no ghost appears. The three speakers are the heroine, the cook and the lock killer, in
// steps 3, 4 and 5, and each bubble is checked against the two who are silent.
TEST_F(world_start_story_road_test, world_8s_arrival_talks_among_the_pumpkins_and_opens_the_first_stage) {
    kolu_test::reach_world(8);
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(lessons().is_playing(tutorial_enum::TYPE_WORLD8_START));
    const auto* hero = map()->get_character();
    const auto* friends = map()->friend_list();
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(friends, nullptr);
    using ui::figure::friend_::friend_list;
    const auto cook = friends->get_item(friend_list::TYPE_COOK);
    const auto lock_killer = friends->get_item(friend_list::TYPE_LOCK_KILLER);
    const auto shown = play_through([&](std::uint32_t in_step) {
        if (3 == in_step) {
            save_shot("tuto_world8_arrival_kolu.png");
            EXPECT_EQ(bubble_down(), text(L::TXT_TUTO_WORLD8_START_3)) << "the heroine, under her bubble";
            EXPECT_TRUE(friends->visible()) << "the companions beside her";
        }
        if (4 == in_step) { EXPECT_EQ(bubble_up(), text(L::TXT_TUTO_WORLD8_START_4)) << "the cook, over his"; }
        if (5 == in_step) { EXPECT_EQ(bubble_up(), text(L::TXT_TUTO_WORLD8_START_5)) << "the lock killer"; }
        // One list serves all three steps, because the helper works out from the pointer who is
        // speaking and excuses that one.
        if (3 <= in_step && in_step <= 5) expect_bubble_clear_of_the_others({hero, cook.get(), lock_killer.get()});
        // The companion who speaks stands on the screen, the bubble's
        // pointer ending over him.
        const auto* speaker = 4 == in_step ? cook.get() : 5 == in_step ? lock_killer.get() : nullptr;
        // Null except in steps 4 and 5, where a companion speaks through the up bubble. The
        // heroine's step 3 uses the down bubble and is left to the check above.
        if (speaker) {
            const rt::rect body = speaker->bounds_in(screen().get());
            EXPECT_GE(body.x, 0);
            EXPECT_LE(body.right(), logic::enums::WIDTH);
            const rt::rect tip = lessons().tutorial()->talk_msg_up()->pointer()->bounds_in(screen().get());
            // Looser than expect_seen_and_pointed_at: the pointer may end anywhere over the
            // companion's width, not just its middle half.
            const double tip_x = tip.x + tip.width / 2;
            EXPECT_GE(tip_x, body.x) << "step " << in_step;
            EXPECT_LE(tip_x, body.right()) << "step " << in_step;
            // This bubble hangs below its speaker, so the pointer's top is held against the feet:
            // with the feet at 600, it may lie from 560 to 640.
            EXPECT_NEAR(body.bottom(), tip.y, 40) << "step " << in_step;
        }
        if (4 == in_step) save_shot("tuto_world8_arrival_cook.png");
        // Step 7 comes right before the closing step 8, so the flag must still be unset.
        if (7 == in_step) {
            EXPECT_FALSE(told(logic::help::help_enum::TYPE_STORY_WORLD8_START)) << "marked at its end";
        }
    });
    EXPECT_EQ(kolu_test::steps_to(9), shown);
    EXPECT_EQ(log_.states, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{
                           {1, tutorial_enum::STATE_WORLDMAP_SET_CHARACTER_POS},
                           {8, tutorial_enum::STATE_SHOW_START_INFO}}));
    EXPECT_TRUE(told(logic::help::help_enum::TYPE_STORY_WORLD8_START));
    ASSERT_EQ(1u, start_infos());
    EXPECT_EQ(kolu_test::world_of_level(8).root_stage()->index(), start_info()["stage_index"].as_int(-1));
}

TEST_F(world_start_story_road_test, world_8s_arrival_is_not_told_once_its_first_stage_is_cleared_even_unseen) {
    kolu_test::reach_world(8);
    const auto* root = kolu_test::world_of_level(8).root_stage();
    // Gives the world's first stage a result before the map opens, while the story's own help flag
    // stays unset. The two can then be told apart as reasons for not playing.
    logic::stage_data::info::stage_info_manager::getInstance()
        .get_data(static_cast<std::uint32_t>(root->index()))
        ->set_info(100, 1);
    ASSERT_NO_FATAL_FAILURE(open());
    // A few frames pass first, so that a story starting a little after the show would be noticed
    // too.
    frames(3);
    EXPECT_FALSE(lessons().is_playing());
    // The flag is still unset, so it was the cleared stage that kept the story away and not a mark
    // of having been told.
    EXPECT_FALSE(told(logic::help::help_enum::TYPE_STORY_WORLD8_START));
}

TEST_F(world_start_story_road_test, a_story_cut_short_replays_from_its_first_step_and_marks_nothing) {
    kolu_test::reach_world(2);
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(lessons().is_playing(tutorial_enum::TYPE_WORLD2_START));
    // Ending the story inside the callback makes is_playing() false, which also ends
    // play_through's loop. The steps it returns are not needed here.
    play_through([](std::uint32_t in_step) {
        // The program is closed in the middle of the ghost's talk.
        if (9 == in_step) lessons().end();
    });
    // Both belong to the story's end, so a story stopped at step 9 may have left neither.
    EXPECT_FALSE(told(logic::help::help_enum::TYPE_STORY_WORLD2_START));
    EXPECT_EQ(0u, start_infos());

    ASSERT_TRUE(screens()->change_stage(stage_enum::ID_IDLE));
    frames(2);
    // Without this the second play would be listed after the steps of the first, and the
    // comparison with a whole story would fail. popups_ needs no clearing, as it was just found to
    // hold no start info.
    log_.clear();
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(lessons().is_playing(tutorial_enum::TYPE_WORLD2_START));
    EXPECT_EQ(kolu_test::steps_to(18), play_through()) << "whole, from its first step";
    EXPECT_TRUE(told(logic::help::help_enum::TYPE_STORY_WORLD2_START));
    // Counted over both plays, so it also shows that the one cut short added none.
    EXPECT_EQ(1u, start_infos());
}

}  // namespace
}  // namespace world_test
