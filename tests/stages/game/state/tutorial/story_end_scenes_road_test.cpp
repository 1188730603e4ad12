// The story scenes of worlds 2 to 8 on the real game screen, offline,
// reached as a player reaches them: a shipped stage won with stars starts
// its world's (or its stage's) end story, the carpet brings the story's
// scene down and brakes to rest there, and the story walks its steps in
// order through the real states, taking a tap on the mask only where it
// waits for one, detouring through a first clear's gift box, and closing
// on the result with its help flag marked once. World 3's boss opens with
// Zizi's walk, chase and the run, at every start until world 3 is won. A
// story cut short marks nothing and plays whole the next time.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "../game_end/end_fixture.h"
#include "logic/enums.h"
#include "logic/game/game_end_data.h"
#include "logic/game/game_manager.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/reward/local_data.h"
#include "logic/reward/reward_data.h"
#include "logic/reward/reward_enum.h"
#include "logic/tile/tile_enum.h"
#include "logic/stage_data/info/stage_info_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/stage_data_enum.h"
#include "logic/world/connection_data.h"
#include "logic/world/data/world_data.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/local_data.h"
#include "obj/character/runaway/zizi.h"
#include "stages/game/game_end/game_end.h"
#include "stages/game/game_end/obj/gate.h"
#include "stages/game/game_end/scene/jack_home.h"
#include "stages/game/game_end/scene/normal.h"
#include "stages/game/scene/bg_scene.h"
#include "stages/game/state/game_end/end_walk.h"
#include "stages/game/state/game_end/state_move_carpet.h"
#include "stages/game/state/game_end/state_result.h"
#include "stages/game/state/game_end/state_stop_hero.h"
#include "stages/game/state/state_play.h"
#include "support/recorded_story.h"
#include "support/tutorial_art.h"
#include "tutorial/logic/tutorial_entries.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/logic/type/world2/type_world2_end.h"
#include "tutorial/logic/type/world3/type_world3_end_ready.h"
#include "tutorial/logic/type/world4/type_world4_end.h"
#include "tutorial/logic/type/world5/type_world5_end.h"
#include "tutorial/logic/type/world5/type_world5_miss.h"
#include "tutorial/logic/type/world6/type_world6_end_ready.h"
#include "tutorial/logic/type/world6/type_world6_end_result.h"
#include "tutorial/logic/type/world6/type_world6_find_flower.h"
#include "tutorial/logic/type/world6/type_world6_go_nightmare.h"
#include "tutorial/logic/type/world6/type_world6_lily.h"
#include "tutorial/logic/type/world6/type_world6_penny.h"
#include "tutorial/logic/type/world7/type_world7_charlie.h"
#include "tutorial/logic/type/world7/type_world7_end_ready.h"
#include "tutorial/logic/type/world7/type_world7_end_result.h"
#include "tutorial/logic/type/world7/type_world7_jack.h"
#include "tutorial/logic/type/world7/type_world7_tom1.h"
#include "tutorial/logic/type/world7/type_world7_tom2.h"
#include "tutorial/logic/type/world7/type_world7_tom3.h"
#include "tutorial/logic/type/world7/type_world7_tom4.h"
#include "tutorial/logic/type/world8/type_world8_end_ready.h"
#include "tutorial/logic/type/world8/type_world8_end_result.h"
#include "tutorial/logic/type/world8/type_world8_pumpkin_1.h"
#include "tutorial/logic/type/world8/type_world8_pumpkin_2.h"
#include "tutorial/logic/type/world8/type_world8_pumpkin_3.h"
#include "tutorial/logic/type/world8/type_world8_witch.h"
#include "tutorial/logic/type/world8/type_world8_zizi.h"
#include "ui/figure/friend/friend_list.h"
#include "tutorial/ui/tools/talk_msg.h"
#include "tutorial/ui/tutorial.h"
#include "ui/figure/friend/lily.h"
#include "ui/gpu/decoration.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/new_item/new_item_gpu.h"

namespace {

using logic::enums;
using tutorial::logic::tutorial_enum;
using logic::help::help_type;
namespace end_state = stages::game::state::game_end;

// A story scene at the end of a stage: the stage, the story it starts, its
// steps, its help flag and the states it raises by step.
struct end_story {
    // Also the name of the row's test instance and, unless shot is set, the middle of its
    // screenshot's file name. gtest accepts letters, digits and underscores here, and two rows of
    // one suite may not share a name.
    const char* name;
    // What the tutorial manager must report as playing once the stage is won. The checks for
    // single scenes also branch on it.
    std::uint32_t type;
    // The count of steps a full telling shows. The last entry in states sits at steps - 1:
    // world_2_end has 9 steps and stops the hero at step 8.
    std::uint32_t steps;
    // Must still be unset at step steps - 2 and set once the story is over. While it is set,
    // winning the stage again gives the usual ending.
    help_type help;
    // Pairs of step and state, compared with the log entry by entry, so their order counts. A list
    // of pairs and not a map, because one step can raise two states: world_6_find_flower has two
    // at step 22.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> states;
    std::int32_t world_level;  // its boss stage; 0: by stage level
    // Read when world_level is 0. It is a stage level, not an index; stage_of turns it into the
    // index that win takes.
    std::int32_t stage_level;
    // Has to be a step the story reaches. With a number past the end no picture is taken, and
    // nothing else in the test fails for it.
    std::uint32_t shot_step;  // the step the test's screenshot shows
    // The default lets a row leave the field out and still have a null here, which the test reads
    // as "build the name from the row's".
    const char* shot = nullptr;  // its file; none: tuto_<name>.png
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of end_story.
// With it a failing instance prints as its name and not as a dump of the struct's bytes.
std::ostream& operator<<(std::ostream& in_out, const end_story& in_story) { return in_out << in_story.name; }

using E = tutorial_enum;
using H = logic::help::help_enum;

// The four misses differ just in where the run begins. With 5 the pairs fall on steps 1, 2, 5 and
// 6 of a 7-step story; the fourth miss passes 6 and ends on step 7 of 8.
std::vector<std::pair<std::uint32_t, std::uint32_t>> miss_states(std::uint32_t in_run_step) {
    return {{1, E::STATE_KOLU_QUESTION},
            {2, E::STATE_RESULT_GO_TO_REWARD},
            {in_run_step, E::STATE_RESULT_MOVE},
            {in_run_step + 1, E::STATE_RESULT_STOP_HERO}};
}

// A pumpkin fades in, the friends wonder, it wonders at them, fades, and
// they wonder again before the run.
std::vector<std::pair<std::uint32_t, std::uint32_t>> pumpkin_states(std::uint32_t in_question_step,
                                                                    std::uint32_t in_run_step) {
    // Two steps place the whole list, the rest is counted from them. For pumpkin 1, (10, 18) gives
    // 1, 2, 10, 12, 13, 18 and 19; for pumpkin 3, (9, 18) gives 1, 2, 9, 11, 12, 18 and 19. The
    // last one must equal the row's steps - 1.
    return {{1, E::STATE_APPEAR_GHOST},
            {2, E::STATE_KOLU_AND_FRIENDS_QUESTION},
            {in_question_step, E::STATE_CARD_SHOP_FROG_QUESTION},
            {in_question_step + 2, E::STATE_DISAPPEAR_GHOST},
            {in_question_step + 3, E::STATE_KOLU_AND_FRIENDS_QUESTION},
            {in_run_step, E::STATE_RESULT_MOVE},
            {in_run_step + 1, E::STATE_RESULT_STOP_HERO}};
}

// One test instance per row. Read the first as: nine steps, the move with the reward at step 4,
// the hero stopped at step 8, played on world 2's boss stage, screenshot at step 2 into
// tuto_world_2_end.png. The bosses' opening stories are not rows, since they play before the run;
// they have tests of their own further down.
const end_story END_STORIES[] = {
    {"world_2_end", E::TYPE_WORLD2_END, 9, H::TYPE_STORY_WORLD2_END,
     {{4, E::STATE_RESULT_MOVE_WITH_REWARD}, {8, E::STATE_RESULT_STOP_HERO}}, 2, 0, 2},
    {"world_4_end", E::TYPE_WORLD4_END, 22, H::TYPE_STORY_WORLD4_END,
     {{4, E::STATE_APPEAR_GHOST}, {12, E::STATE_DISAPPEAR_GHOST}, {16, E::STATE_RESULT_MOVE}, {21, E::STATE_RESULT_STOP_HERO}},
     4, 0, 5},
    {"world_5_end", E::TYPE_WORLD5_END, 33, H::TYPE_STORY_WORLD5_END,
     {{1, E::STATE_APPEAR_GHOST},
      {2, E::STATE_KOLU_AND_FRIENDS_QUESTION},
      {13, E::STATE_DISAPPEAR_GHOST},
      {18, E::STATE_RESULT_GO_TO_REWARD},
      {23, E::STATE_MOVE_TO_JACK_DOOR},
      {24, E::STATE_OPEN_JACK_DOOR},
      {25, E::STATE_KOLU_AND_FRIENDS_HIDE},
      {32, E::STATE_RESULT_STOP_HERO}},
     5, 0, 5},
    {"world_5_miss_1", E::TYPE_WORLD5_MISS1, 7, H::TYPE_STORY_WORLD5_MISS1, miss_states(5), 0, E::STAGE_WORLD5_MISS1, 4},
    {"world_5_miss_2", E::TYPE_WORLD5_MISS2, 7, H::TYPE_STORY_WORLD5_MISS2, miss_states(5), 0, E::STAGE_WORLD5_MISS2, 4},
    {"world_5_miss_3", E::TYPE_WORLD5_MISS3, 7, H::TYPE_STORY_WORLD5_MISS3, miss_states(5), 0, E::STAGE_WORLD5_MISS3, 4},
    {"world_5_miss_4", E::TYPE_WORLD5_MISS4, 8, H::TYPE_STORY_WORLD5_MISS4, miss_states(6), 0, E::STAGE_WORLD5_MISS4, 5},
    {"world_6_lily", E::TYPE_WORLD6_LILY, 49, H::TYPE_STORY_WORLD6_LILY,
     {{1, E::STATE_APPEAR_GHOST}, {2, E::STATE_KOLU_AND_FRIENDS_QUESTION}, {47, E::STATE_RESULT_MOVE},
      {48, E::STATE_RESULT_STOP_HERO}},
     0, E::STAGE_WORLD6_APPEAR_LILY, 4},
    {"world_6_penny", E::TYPE_WORLD6_PENNY, 48, H::TYPE_STORY_WORLD6_PENNY,
     {{1, E::STATE_APPEAR_GHOST},
      {2, E::STATE_KOLU_AND_FRIENDS_QUESTION},
      {6, E::STATE_LILY_MOVE_TO_PENNY},
      {41, E::STATE_DISAPPEAR_GHOST},
      {46, E::STATE_RESULT_MOVE},
      {47, E::STATE_RESULT_STOP_HERO}},
     0, E::STAGE_WORLD6_APPEAR_PENNY, 4},
    {"world_6_find_flower", E::TYPE_WORLD6_FIND_FLOWER, 27, H::TYPE_STORY_WORLD6_FIND_FLOWER,
     {{1, E::STATE_APPEAR_GHOST},
      {2, E::STATE_KOLU_AND_FRIENDS_QUESTION},
      {5, E::STATE_LILY_TAKE_FLOWER},
      {6, E::STATE_LILY_CHANGE},
      {22, E::STATE_KOLU_AND_FRIENDS_HIDE},
      {22, E::STATE_DISAPPEAR_GHOST},
      {26, E::STATE_RESULT_STOP_HERO}},
     0, E::STAGE_WORLD6_FIND_FLOWER, 7},
    {"world_6_go_nightmare", E::TYPE_WORLD6_GO_NIGHTMARE, 32, H::TYPE_STORY_WORLD6_GO_NIGHTMARE,
     {{5, E::STATE_RICHARD_TALK_SHOW},
      {6, E::STATE_RICHARD_TALK_HIDE},
      {8, E::STATE_RICHARD_TALK_SHOW},
      {9, E::STATE_RICHARD_TALK_HIDE},
      {11, E::STATE_RICHARD_TALK_SHOW},
      {12, E::STATE_RICHARD_TALK_HIDE},
      {14, E::STATE_APPEAR_GHOST},
      {17, E::STATE_RICHARD_TALK_SHOW},
      {18, E::STATE_RICHARD_TALK_SHOW},
      {19, E::STATE_RICHARD_TALK_SHOW},
      {20, E::STATE_RICHARD_TALK_HIDE},
      {25, E::STATE_RUN_TO_NIGHTMARE},
      {31, E::STATE_RESULT_STOP_HERO}},
     0, E::STAGE_WORLD6_GO_NIGHTMARE, 17},
    {"world_6_end", E::TYPE_WORLD6_END_RESULT, 27, H::TYPE_STORY_WORLD6_END_RESULT,
     {{1, E::STATE_KOLU_QUESTION},
      {5, E::STATE_APPEAR_GHOST},
      {15, E::STATE_DISAPPEAR_GHOST},
      {18, E::STATE_TAKE_LETTER},
      {19, E::STATE_KOLU_AND_FRIENDS_HIDE},
      {26, E::STATE_RESULT_STOP_HERO}},
     6, 0, 6},
    {"world_7_jack", E::TYPE_WORLD7_JACK, 39, H::TYPE_STORY_WORLD7_JACK,
     {{1, E::STATE_APPEAR_GHOST},
      {2, E::STATE_KOLU_AND_FRIENDS_QUESTION},
      {32, E::STATE_DISAPPEAR_GHOST},
      {35, E::STATE_RESULT_MOVE},
      {38, E::STATE_RESULT_STOP_HERO}},
     0, E::STAGE_WORLD7_JACK, 4},
    {"world_7_tom_1", E::TYPE_WORLD7_TOM1, 22, H::TYPE_STORY_WORLD7_TOM1,
     {{1, E::STATE_APPEAR_GHOST},
      {2, E::STATE_KOLU_AND_FRIENDS_QUESTION},
      {8, E::STATE_DISAPPEAR_GHOST},
      {18, E::STATE_RESULT_MOVE},
      {21, E::STATE_RESULT_STOP_HERO}},
     0, E::STAGE_WORLD7_TOM1, 4},
    {"world_7_tom_2", E::TYPE_WORLD7_TOM2, 13, H::TYPE_STORY_WORLD7_TOM2,
     {{5, E::STATE_DISAPPEAR_GHOST}, {9, E::STATE_RESULT_MOVE}, {12, E::STATE_RESULT_STOP_HERO}}, 0, E::STAGE_WORLD7_TOM2, 1},
    {"world_7_tom_3", E::TYPE_WORLD7_TOM3, 16, H::TYPE_STORY_WORLD7_TOM3,
     {{5, E::STATE_DISAPPEAR_GHOST}, {10, E::STATE_RESULT_MOVE}, {15, E::STATE_RESULT_STOP_HERO}}, 0, E::STAGE_WORLD7_TOM3, 7},
    {"world_7_tom_4", E::TYPE_WORLD7_TOM4, 40, H::TYPE_STORY_WORLD7_TOM4,
     {{6, E::STATE_TOM_WARM},
      {7, E::STATE_KOLU_AND_FRIENDS_QUESTION},
      {22, E::STATE_MOVE_COMPASS},
      {23, E::STATE_HIDE_COMPASS},
      {27, E::STATE_DISAPPEAR_GHOST},
      {36, E::STATE_RESULT_MOVE},
      {39, E::STATE_RESULT_STOP_HERO}},
     0, E::STAGE_WORLD7_TOM4, 8},
    {"world_7_charlie", E::TYPE_WORLD7_CHARLIE, 33, H::TYPE_STORY_WORLD7_CHARLIE,
     {{1, E::STATE_KOLU_AND_FRIENDS_QUESTION},
      {28, E::STATE_MOVE_CHARLIE},
      {29, E::STATE_RESULT_MOVE},
      {32, E::STATE_RESULT_STOP_HERO}},
     0, E::STAGE_WORLD7_CHARLIE, 2},
    {"world_7_end", E::TYPE_WORLD7_END_RESULT, 8, H::TYPE_STORY_WORLD7_END_RESULT,
     {{4, E::STATE_RESULT_MOVE}, {7, E::STATE_RESULT_STOP_HERO}}, 7, 0, 2},
    {"world_8_zizi", E::TYPE_WORLD8_ZIZI, 14, H::TYPE_STORY_WORLD8_ZIZI,
     {{12, E::STATE_RESULT_MOVE}, {13, E::STATE_RESULT_STOP_HERO}}, 0, E::STAGE_WORLD8_ZIZI, 2},
    {"world_8_pumpkin_1", E::TYPE_WORLD8_PUMPKIN1, 20, H::TYPE_STORY_WORLD8_PUMPKIN1,
     pumpkin_states(10, 18), 0, E::STAGE_WORLD8_PUMPKIN1, 4},
    {"world_8_pumpkin_2", E::TYPE_WORLD8_PUMPKIN2, 22, H::TYPE_STORY_WORLD8_PUMPKIN2,
     pumpkin_states(12, 20), 0, E::STAGE_WORLD8_PUMPKIN2, 4},
    {"world_8_pumpkin_3", E::TYPE_WORLD8_PUMPKIN3, 20, H::TYPE_STORY_WORLD8_PUMPKIN3,
     pumpkin_states(9, 18), 0, E::STAGE_WORLD8_PUMPKIN3, 4},
    {"world_8_witch", E::TYPE_WORLD8_WITCH, 40, H::TYPE_STORY_WORLD8_WITCH,
     {{1, E::STATE_APPEAR_GHOST},
      {2, E::STATE_KOLU_AND_FRIENDS_QUESTION},
      {32, E::STATE_DISAPPEAR_GHOST},
      {36, E::STATE_RESULT_MOVE},
      {39, E::STATE_RESULT_STOP_HERO}},
     0, E::STAGE_WORLD8_WITCH, 4, "tuto_world8_witch.png"},
    {"world_8_end", E::TYPE_WORLD8_END_RESULT, 38, H::TYPE_STORY_WORLD8_END_RESULT,
     {{13, E::STATE_WORLD8_END_RESULT_KOLU_GO_TO_ZIZI},
      {17, E::STATE_WORLD8_END_RESULT_ZIZI_RUNAWAY},
      {32, E::STATE_RESULT_MOVE},
      {37, E::STATE_RESULT_STOP_HERO}},
     8, 0, 15},
};

// The figure of a world 7 or 8 scene standing in the end scene, and
// whether it waits hidden until it fades in at step 1.
bool has_end_figure(std::uint32_t in_type) {
    // Both ranges rest on the order of the enumerators: a story type numbered between the ends of
    // a range counts as having such a figure, and the test then demands one in its end scene.
    return (E::TYPE_WORLD7_TOM1 <= in_type && in_type <= E::TYPE_WORLD7_CHARLIE) ||
           (E::TYPE_WORLD8_PUMPKIN1 <= in_type && in_type <= E::TYPE_WORLD8_WITCH);
}
// A narrower set than has_end_figure: Tom's later scenes and Charlie's are left out, because there
// the figure already stands in view when the scene comes to rest.
bool figure_fades_in(std::uint32_t in_type) {
    return E::TYPE_WORLD7_TOM1 == in_type || (E::TYPE_WORLD8_PUMPKIN1 <= in_type && in_type <= E::TYPE_WORLD8_WITCH);
}
// The boss's opening story that a world's end story marks with its own.
help_type opening_marked_with(std::uint32_t in_type) {
    // Zero stands for "no opening to check", and callers test for it before asking told(). World
    // 6's end story marks its opening too, but that is checked in other tests and so has no line
    // here.
    if (E::TYPE_WORLD7_END_RESULT == in_type) return H::TYPE_STORY_WORLD7_END_READY;
    if (E::TYPE_WORLD8_END_RESULT == in_type) return H::TYPE_STORY_WORLD8_END_READY;
    return help_type{0};
}

// Shared by the table-driven suites and the single tests. The usual course is win(), then a check
// that the story plays, then play_through(), which taps and steps frames while log_ collects steps
// and states. To play again in the same test, leave() the screen first, and clear log_ if the
// steps are to be compared afresh.
class story_scenes_fixture : public end_test::end_fixture {
public:
    void SetUp() override {
        end_fixture::SetUp();
        // A fatal assertion returns just from the function it stands in, so a failure in the base
        // SetUp would otherwise carry on here with a half-built fixture.
        if (HasFatalFailure()) return;
        // The pictures go into the cache directory of dirs_, where the test of the broken install
        // later deletes Zizi's four.
        ASSERT_EQ("", kolu_test::unpack_tutorial_art(dirs_.cache()));
        // The scripts, as the program gives them when it starts.
        tutorial::logic::tutorial_entries::install();
        // The popup that a first clear's reward brings up; play_through looks for it, counts it
        // and closes it.
        ui::popups::new_item::new_item_gpu::install();
        namespace type = tutorial::logic::type;
        // Each line pairs a script class with the type it is started by, so that its steps and
        // states reach log_. A new row in END_STORIES needs its line here as well, as the road
        // test compares the log with the row.
        log_.record<type::world2::type_world2_end>(E::TYPE_WORLD2_END);
        log_.record<type::world3::type_world3_end_ready>(E::TYPE_WORLD3_END_READY);
        log_.record<type::world4::type_world4_end>(E::TYPE_WORLD4_END);
        log_.record<type::world5::type_world5_end>(E::TYPE_WORLD5_END);
        log_.record<type::world5::type_world5_miss1>(E::TYPE_WORLD5_MISS1);
        log_.record<type::world5::type_world5_miss2>(E::TYPE_WORLD5_MISS2);
        log_.record<type::world5::type_world5_miss3>(E::TYPE_WORLD5_MISS3);
        log_.record<type::world5::type_world5_miss4>(E::TYPE_WORLD5_MISS4);
        log_.record<type::world6::type_world6_lily>(E::TYPE_WORLD6_LILY);
        log_.record<type::world6::type_world6_penny>(E::TYPE_WORLD6_PENNY);
        log_.record<type::world6::type_world6_find_flower>(E::TYPE_WORLD6_FIND_FLOWER);
        log_.record<type::world6::type_world6_go_nightmare>(E::TYPE_WORLD6_GO_NIGHTMARE);
        log_.record<type::world6::type_world6_end_ready>(E::TYPE_WORLD6_END_READY);
        log_.record<type::world6::type_world6_end_result>(E::TYPE_WORLD6_END_RESULT);
        log_.record<type::world7::type_world7_jack>(E::TYPE_WORLD7_JACK);
        log_.record<type::world7::type_world7_end_result>(E::TYPE_WORLD7_END_RESULT);
        log_.record<type::world7::type_world7_tom1>(E::TYPE_WORLD7_TOM1);
        log_.record<type::world7::type_world7_tom2>(E::TYPE_WORLD7_TOM2);
        log_.record<type::world7::type_world7_tom3>(E::TYPE_WORLD7_TOM3);
        log_.record<type::world7::type_world7_tom4>(E::TYPE_WORLD7_TOM4);
        log_.record<type::world7::type_world7_charlie>(E::TYPE_WORLD7_CHARLIE);
        log_.record<type::world7::type_world7_end_ready>(E::TYPE_WORLD7_END_READY);
        log_.record<type::world8::type_world8_zizi>(E::TYPE_WORLD8_ZIZI);
        log_.record<type::world8::type_world8_pumpkin_1>(E::TYPE_WORLD8_PUMPKIN1);
        log_.record<type::world8::type_world8_pumpkin_2>(E::TYPE_WORLD8_PUMPKIN2);
        log_.record<type::world8::type_world8_pumpkin_3>(E::TYPE_WORLD8_PUMPKIN3);
        log_.record<type::world8::type_world8_witch>(E::TYPE_WORLD8_WITCH);
        log_.record<type::world8::type_world8_end_ready>(E::TYPE_WORLD8_END_READY);
        log_.record<type::world8::type_world8_end_result>(E::TYPE_WORLD8_END_RESULT);
    }
    static tutorial::logic::tutorial_manager& lessons() { return tutorial::logic::tutorial_manager::getInstance(); }
    // The table and the reward rows speak of levels, while opening a stage takes an index. The
    // level must be one the stage info knows, because the data found is dereferenced at once.
    static std::int32_t stage_of_level(std::int32_t in_level) {
        return static_cast<std::int32_t>(logic::stage_data::info::stage_info_manager::getInstance()
                                             .get_data_using_level(static_cast<std::uint32_t>(in_level), 0)
                                             ->index());
    }
    // A nonzero world_level wins over stage_level. world_4_end has 4 and yields the index of world
    // 4's boss stage; world_7_jack has 0 there, so its index is looked up from STAGE_WORLD7_JACK.
    static std::int32_t stage_of(const end_story& in_story) {
        return 0 != in_story.world_level ? kolu_test::world_of_level(in_story.world_level).boss_stage()->index()
                                         : stage_of_level(in_story.stage_level);
    }
    // Frames until the run plays, its name then. A stage with a creature
    // new to the player opens its help, which holds the run (a boss's,
    // before play begins): read and closed.
    std::string until_play() {
        // May end short of the play state when a help popup holds a boss's run, which is why the
        // wait is repeated after the popup is dealt with.
        states_until(&stages::game::state::state_play::getInstance());
        if (run().is_pause()) {
            // Two things are undone for the player's "read and closed": the popup is hidden and
            // the pause is lifted. With the pause left on, win() would fail its check that the run
            // is not paused.
            ui::popup::gpu::popup_manager::getInstance().hide(ui::popup::gpu::popup_enums::POPUP_HELP);
            screen()->set_is_pause(false);
            states_until(&stages::game::state::state_play::getInstance());
        }
        // The name is returned and not a yes or no, so a caller's failed comparison with "play"
        // tells which state the run is stuck in.
        return now();
    }
    // The stage in play, then its goal reached with stars.
    void win(std::int32_t in_stage) {
        // Opens the stage without asking for an opening story, so a boss goes straight to its run
        // here. The wrapper is needed because a fatal failure inside open_stage ends that helper
        // alone; callers of win() wrap it for the same reason.
        ASSERT_NO_FATAL_FAILURE(open_stage(in_stage));
        ASSERT_EQ("play", until_play());
        ASSERT_FALSE(run().is_pause());
        // Every tile the stage asks for broken, and a score for the stars.
        const auto need = run().clear_condition_tile_dic();
        // One more than asked for each kind: a stage wanting 20 of a tile is credited with 21. The
        // loop walks a copy of the conditions, so crediting tiles cannot disturb it.
        for (const auto& [kind, count] : need)
            run().add_get_tile_count(logic::tile::to_tile_index(kind), static_cast<std::uint32_t>(count) + 1);
        // Comes before the end is declared, since the star count is read from the end data right
        // after it.
        screen()->add_score(100000, -1);
        // A chase stage gives its stars for the runaway caught.
        if (logic::stage_data::stage_data_enum::is_chase_mode(run().current_stage_base_type()))
            run().set_current_stage_chase_is_caught(true);
        // With no reason of death the end counts as the goal reached, and the run must be in its
        // carpet state straight away; the story is checked for from there.
        ASSERT_TRUE(screen()->set_game_end(enums::DEAD_REASON_NONE));
        ASSERT_EQ("carpet", now());
        // A story needs a win with stars. Checking the count here separates "the stage gave no
        // star" from "the story did not start" when a test fails.
        ASSERT_LE(1u, run().game_end_data().star_count());
    }
    void tap_screen() {
        // The point is written in unscaled screen coordinates and multiplied by the app's ratio
        // for the pointer events. Down and up land on the same spot with no frame between them,
        // which makes a tap and not a drag.
        const double ratio = phone_.app().ratio();
        phone_.app().app().pointer_down(300 * ratio, 900 * ratio);
        phone_.app().app().pointer_up(300 * ratio, 900 * ratio);
    }
    static bool new_item_shown() {
        return ui::popup::gpu::popup_manager::getInstance().is_show(ui::popup::gpu::popup_enums::POPUP_NEW_ITEM);
    }
    // Takes the story on as a player does: a tap where it listens to the
    // mask, the new-item popup closed, else frames. The steps shown, in
    // order since the test's start (or its last clear); in_at_step looks
    // at each once it shows.
    std::vector<std::uint32_t> play_through(std::function<void(std::uint32_t)> in_at_step = {}) {
        // The callback mostly captures the test's locals by reference, so it is held just for this
        // call and dropped again after the loop.
        log_.at_step = std::move(in_at_step);
        // The turn limit keeps a stuck story from hanging the run. The loop then ends with too few
        // steps in the log, and the caller's comparison fails with the last step reached in plain
        // sight. A story ended from inside the callback leaves the loop as well.
        for (int turn = 0; turn < 6000 && lessons().is_playing(); ++turn) {
            // Asked for anew each turn, since it can be null and the story may bring up another
            // one; the tap below needs it loaded too.
            auto* overlay = lessons().tutorial();
            // Looked at before the mask, so a popup lying over the story is closed first and no
            // tap is spent on the mask beneath it.
            if (new_item_shown()) {
                ++popups_closed_;
                ui::popup::gpu::popup_manager::getInstance().hide(ui::popup::gpu::popup_enums::POPUP_NEW_ITEM);
                phone_.frame();
            } else if (overlay && overlay->is_loaded() && overlay->listens_to_mask()) {
                // Tapping just while the mask listens is part of the test: a step that waits for a
                // tap without listening gets none, and the story runs into the turn limit.
                tap_screen();
                phone_.step_ms(2);
            } else {
                phone_.frame();
            }
        }
        // Later frames, such as those of result_follows(), must not call into a lambda whose
        // captured locals may be gone.
        log_.at_step = {};
        // The log adds up over calls. A test that plays a second story and compares its steps has
        // to call log_.clear() before it.
        return log_.shown;
    }
    // The help flag doubles as the memory that a story was told: it exists once the story has
    // marked it.
    static bool told(help_type in_help) { return logic::help::help_manager::getInstance().is_exist(in_help); }
    // Belongs to the open screen, so fetch it again after a stage is left and reopened and do not
    // keep the reference.
    static stages::game::game_end::game_end& scenery() { return *screen()->bg_scene()->game_end(); }
    // The story figure standing in the end scene; null when it has none.
    static std::shared_ptr<ui::gpu::decoration> end_figure() {
        // Null has two sources: the end scene is not of the normal kind, or it holds no figure.
        // The road test uses the second to see that a figure which faded away was also taken out
        // of the scene.
        auto* scene = end_state::end_walk::normal_of(*screen());
        return scene ? scene->deco_reward() : nullptr;
    }
    // Frames until the run shows its result after the story.
    bool result_follows() {
        // States are single instances, so comparing addresses tells which one is current. After
        // 600 frames the wait gives up and the answer is false.
        for (int i = 0; i < 600 && &end_state::state_result::getInstance() != current(); ++i) phone_.frame();
        return &end_state::state_result::getInstance() == current();
    }

    // Raised by play_through alone and not set back by log_.clear(). gtest builds a new fixture
    // for each test, so it starts from 0 there.
    int popups_closed_ = 0;
    // Holds the steps shown and the pairs of step and state, both in the order they came, plus the
    // callback play_through lends it.
    kolu_test::story_log log_;
};

// The parameter comes in by the interface class because the fixture already derives from gtest's
// Test; this way the single tests can use the same fixture without a parameter.
class story_end_scenes_road_test : public story_scenes_fixture, public ::testing::WithParamInterface<end_story> {};

TEST_P(story_end_scenes_road_test, the_won_stage_tells_its_story_whole_once_and_ends_on_the_result) {
    const end_story& story = GetParam();
    const std::int32_t stage = stage_of(story);
    // Rewards are filed under the stage's level, hence the way back from index to level. The
    // answer decides below whether one popup or none is expected, so it is taken before the win.
    const bool rewarded = nullptr != logic::reward::local_data::getInstance().get_data(
                                         static_cast<std::uint32_t>(
                                             logic::stage_data::info::stage_info_manager::getInstance().get_level(
                                                 static_cast<std::uint32_t>(stage))));
    ASSERT_NO_FATAL_FAILURE(win(stage));
    ASSERT_TRUE(lessons().is_playing(story.type)) << "the goal with stars starts it";
    // The same value is checked again after the second win, where it must be the ordinary one: the
    // carpet state is a shared instance and has to be set anew for each ending.
    EXPECT_DOUBLE_EQ(end_state::state_move_carpet::BRAKE_END, end_state::state_move_carpet::getInstance().velocity_end())
        << "the carpet brakes to rest at the story's scene";
    const bool at_jack_home = E::TYPE_WORLD5_END == story.type;
    // The stories told away from the goal have no gate.
    const bool in_the_open = E::TYPE_WORLD6_PENNY == story.type || E::TYPE_WORLD6_FIND_FLOWER == story.type ||
                        E::TYPE_WORLD6_GO_NIGHTMARE == story.type || E::TYPE_WORLD6_END_RESULT == story.type;
    // So world_2_end must show the gate, while world_5_end, at Jack's home, and world_6_penny, in
    // the open, must not.
    EXPECT_EQ(!at_jack_home && !in_the_open, screen()->gate()->visible());
    if (at_jack_home) {
        ASSERT_NE(scenery().jack_home(), nullptr);
        EXPECT_TRUE(scenery().jack_home()->visible());
    }

    // Runs once for each step as it shows. A fatal assertion in it leaves just the callback, so
    // the story plays on and the checks of later steps still run.
    const auto shown = play_through([&](std::uint32_t in_step) {
        if (1 == in_step) { EXPECT_DOUBLE_EQ(0, scenery().y()) << "the story goes on once the scene rests"; }
        if (at_jack_home && 3 == in_step) {
            // Step 3 is the first after the fade-in of step 1 and the friends' question of step 2,
            // so the figure must be at full alpha by then.
            ASSERT_NE(scenery().jack_home()->jack(), nullptr);
            EXPECT_TRUE(scenery().jack_home()->jack()->visible());
            EXPECT_DOUBLE_EQ(1, scenery().jack_home()->jack()->alpha()) << "Jack faded in";
        }
        // The scene's speakers, looked at: a line of each story's own speaker.
        if (story.shot_step == in_step) shoot(story.shot ? story.shot : std::string("tuto_") + story.name + ".png");
        // Tom, Charlie, a pumpkin or the witch: in the scene as it slides in,
        // hidden until step 1 fades the first-met figures in; gone by the run.
        if (has_end_figure(story.type) && 1 == in_step) {
            // The figure must exist in either case; what differs is whether it can be seen. Tom's
            // second scene expects it in view, his first expects it hidden, and being invisible or
            // having zero alpha both count as hidden.
            const auto figure = end_figure();
            ASSERT_NE(figure, nullptr);
            EXPECT_EQ(!figure_fades_in(story.type), figure->visible() && 0 < figure->alpha()) << "as the scene rests";
        }
        // Holds for both kinds: those that faded in have finished, and those that stood there from
        // the start have not begun to leave. The earliest fade-out among these rows is at step 5.
        if (has_end_figure(story.type) && 3 == in_step) {
            const auto figure = end_figure();
            ASSERT_NE(figure, nullptr);
            EXPECT_TRUE(figure->visible());
            EXPECT_DOUBLE_EQ(1, figure->alpha()) << "faded in";
        }
        // Takes the run's step from the row itself, so the check follows when a row changes. For
        // world_7_tom_1 that is step 18, ten steps after the fade-out at step 8.
        const auto run_step = std::find_if(story.states.begin(), story.states.end(),
                                           [](const auto& in_at) { return E::STATE_RESULT_MOVE == in_at.second; });
        // Charlie is left out because his row has no fade-out: he moves at step 28 and the run
        // starts at 29. The comparison with end() must stay ahead of reading run_step, as a row
        // without STATE_RESULT_MOVE has nothing to read.
        if (has_end_figure(story.type) && E::TYPE_WORLD7_CHARLIE != story.type && story.states.end() != run_step &&
            run_step->first == in_step) {
            EXPECT_EQ(end_figure(), nullptr) << "faded away before the run";
        }
        // Lily is one of the heroine's friends and is looked up in their list, not in the end
        // scene where Tom or the witch stand.
        if (E::TYPE_WORLD6_LILY == story.type && 3 == in_step) {
            const auto lily = screen()->friend_list()->lily();
            EXPECT_TRUE(lily->visible());
            EXPECT_DOUBLE_EQ(1, lily->alpha()) << "Lily faded in";
        }
        if ((E::TYPE_WORLD6_PENNY == story.type || E::TYPE_WORLD6_FIND_FLOWER == story.type) && 3 == in_step) {
            EXPECT_DOUBLE_EQ(1, screen()->init_penny()->alpha()) << "Penny faded in";
        }
        if (E::TYPE_WORLD7_JACK == story.type && 3 == in_step) {
            EXPECT_DOUBLE_EQ(1, screen()->init_jack()->alpha()) << "Jack faded in";
        }
        // The fade-out is raised at step 13, so one step later nothing of him may be left.
        if (at_jack_home && 14 == in_step) { EXPECT_DOUBLE_EQ(0, scenery().jack_home()->jack()->alpha()) << "and out"; }
        // The step before the last: for world_2_end, with 9 steps, that is step 7, and the flag
        // may be set from step 8 on. Marking earlier would lose the story for a player who leaves
        // before its end.
        if (story.steps - 2 == in_step) { EXPECT_FALSE(told(story.help)) << "marked only at its last step"; }
        // Applies to the end stories of worlds 7 and 8; for the others the flag is zero and there
        // is nothing to ask about.
        if (0 != logic::help::to_number(opening_marked_with(story.type)) && story.steps - 2 == in_step) {
            EXPECT_FALSE(told(opening_marked_with(story.type))) << "nor the boss's opening";
        }
    });
    // Equality of the whole list catches a step that is skipped, repeated or out of order, and
    // also a story that stopped halfway.
    EXPECT_EQ(kolu_test::steps_to(story.steps), shown);
    // Checks both which states were raised and at which step, so a state that comes one step late
    // fails even when the order is right.
    EXPECT_EQ(story.states, log_.states);
    EXPECT_TRUE(told(story.help));
    if (0 != logic::help::to_number(opening_marked_with(story.type))) {
        EXPECT_TRUE(told(opening_marked_with(story.type)));
    }
    // Counts popups closed during the story. A reward shown twice, or one shown at a stage without
    // a reward row, fails here.
    EXPECT_EQ(rewarded ? 1 : 0, popups_closed_) << "a first clear's reward shows once, on the way";
    EXPECT_TRUE(result_follows());

    // Won again: told, so the usual ending follows.
    ASSERT_NO_FATAL_FAILURE(leave());
    frames(2);
    // The same stage in the same test, so the help flag set by the first telling is what keeps the
    // story from starting again.
    ASSERT_NO_FATAL_FAILURE(win(stage));
    EXPECT_FALSE(lessons().is_playing());
    EXPECT_DOUBLE_EQ(end_state::state_move_carpet::VELOCITY_SUCCESS,
                     end_state::state_move_carpet::getInstance().velocity_end());
}

// The generator puts the row's name at the end of the test's name in place of a number, so one
// story can be picked with a filter such as *world_6_lily.
INSTANTIATE_TEST_SUITE_P(worlds_2_to_8, story_end_scenes_road_test, ::testing::ValuesIn(END_STORIES),
                         [](const ::testing::TestParamInfo<end_story>& in_info) { return std::string(in_info.param.name); });

// The stories that show the stage's reward themselves, at a stage given a
// reward row (the server's reward table replaces the shipped one, which
// has none at most of them): the popup shows once on the way, and closing
// it takes the story on to its end and the result.
class story_with_reward_row_test : public story_scenes_fixture, public ::testing::WithParamInterface<end_story> {};

TEST_P(story_with_reward_row_test, closing_the_reward_popup_takes_the_story_on_to_the_result) {
    const end_story& story = GetParam();
    const std::int32_t stage = stage_of(story);
    logic::reward::reward_data gold;
    // Filed by level, like the shipped rows, so the index has to be converted. It must be in the
    // table before the win, which is when a first clear looks for its reward.
    gold.set_stage_lv(logic::stage_data::info::stage_info_manager::getInstance().get_level(static_cast<std::uint32_t>(stage)));
    gold.set_type(logic::reward::reward_enum::TYPE_GOLD);
    gold.set_count(300);
    ASSERT_TRUE(logic::reward::local_data::getInstance().add_data(&gold));
    ASSERT_NO_FATAL_FAILURE(win(stage));
    ASSERT_TRUE(lessons().is_playing(story.type));
    // The same count of steps as without a reward: the popup holds the story up on the way but
    // adds no step and skips none.
    EXPECT_EQ(kolu_test::steps_to(story.steps), play_through());
    EXPECT_EQ(1, popups_closed_) << "the reward shows once, on the way";
    EXPECT_TRUE(told(story.help));
    // World 6's link between end and opening is checked here and in the test of its boss's
    // opening, because opening_marked_with does not name it.
    if (E::TYPE_WORLD6_END_RESULT == story.type) {
        EXPECT_TRUE(told(H::TYPE_STORY_WORLD6_END_READY)) << "the boss's opening is marked with it";
    }
    EXPECT_TRUE(result_follows());
}

std::vector<end_story> stories_showing_their_reward() {
    // Picks rows out of END_STORIES and does not restate them, so step counts stay in one place.
    // The four types below have one row each, which makes four instances.
    std::vector<end_story> stories;
    for (const auto& story : END_STORIES)
        if (E::TYPE_WORLD5_END == story.type || E::TYPE_WORLD6_FIND_FLOWER == story.type ||
            E::TYPE_WORLD6_GO_NIGHTMARE == story.type || E::TYPE_WORLD6_END_RESULT == story.type)
            stories.push_back(story);
    return stories;
}

INSTANTIATE_TEST_SUITE_P(own_reward, story_with_reward_row_test, ::testing::ValuesIn(stories_showing_their_reward()),
                         [](const ::testing::TestParamInfo<end_story>& in_info) { return std::string(in_info.param.name); });

using story_scenes_test = story_scenes_fixture;

TEST_F(story_scenes_test, world_5s_boss_without_a_reward_row_passes_the_reward_in_a_moment) {
    // Empties the reward table before the win, so the boss's first clear finds no row and there is
    // no popup to close.
    logic::reward::local_data::getInstance().reset();
    ASSERT_NO_FATAL_FAILURE(win(kolu_test::world_of_level(5).boss_stage()->index()));
    ASSERT_TRUE(lessons().is_playing(E::TYPE_WORLD5_END));
    // Stays false if step 31 is not reached at all, so the check at the end also proves that the
    // story came that far.
    bool waited = false;
    play_through([&](std::uint32_t in_step) {
        // Step 31 is the one before the last of 33. The frames run below can show step 32 and so
        // call this callback again from inside itself; that inner call returns here at once.
        if (31 != in_step) return;
        EXPECT_FALSE(new_item_shown());
        // Two frames are the allowance: with no popup to wait for, the step must pass by itself
        // within them.
        for (int i = 0; i < 2 && 31 == lessons().current_step(); ++i) phone_.frame();
        waited = 31 != lessons().current_step();
    });
    EXPECT_TRUE(waited) << "on to the result step";
    EXPECT_EQ(0, popups_closed_);
    EXPECT_TRUE(told(H::TYPE_STORY_WORLD5_END));
}

TEST_F(story_scenes_test, a_story_cut_short_marks_nothing_and_plays_whole_after_the_next_win) {
    const std::int32_t boss = kolu_test::world_of_level(4).boss_stage()->index();
    ASSERT_NO_FATAL_FAILURE(win(boss));
    ASSERT_TRUE(lessons().is_playing(E::TYPE_WORLD4_END));
    play_through([](std::uint32_t in_step) {
        // Ends the story from within its own step, so play_through finds nothing playing and
        // stops, far from step 21 where the flag would be set.
        if (8 == in_step) lessons().end();  // the program closed in Zerizov's talk
    });
    EXPECT_FALSE(told(H::TYPE_STORY_WORLD4_END));
    ASSERT_NO_FATAL_FAILURE(leave());
    frames(2);
    // Drops the steps of the telling that was cut; otherwise they would stand in front of the 22
    // of the full one and the comparison would fail.
    log_.clear();
    ASSERT_NO_FATAL_FAILURE(win(boss));
    ASSERT_TRUE(lessons().is_playing(E::TYPE_WORLD4_END));
    EXPECT_EQ(kolu_test::steps_to(22), play_through()) << "whole, from its first step";
    EXPECT_TRUE(told(H::TYPE_STORY_WORLD4_END));
}

TEST_F(story_scenes_test, world_3s_boss_opens_with_zizi_at_every_start_until_world_3_is_won) {
    const auto& world3 = kolu_test::world_of_level(3);
    const std::int32_t boss = world3.boss_stage()->index();
    // The second round is the real check: had the first opening marked itself as told, it would
    // not be offered again.
    for (int start = 0; start < 2; ++start) {
        log_.clear();
        // The start info's START asks first, then the screen opens.
        choose_stage(boss);
        // The story has to be under way before the screen opens, since the screen is then built
        // with Zizi on it, as checked below. Opening the stage first would start the plain run.
        ASSERT_TRUE(lessons().check_start_story_when_game_ready(&world3, boss)) << "start " << start;
        ASSERT_NO_FATAL_FAILURE(open_stage(boss));
        ASSERT_NE(screen()->zizi(), nullptr) << "Zizi walks in where the heroine would";
        const auto shown = play_through([&](std::uint32_t in_step) {
            if (0 == start && 2 == in_step) shoot("tuto_world3_zizi.png");
            if (0 == start && 4 == in_step) shoot("tuto_world3_chase.png");
            // An empty message would still let the story go on, so the heroine's line is looked at
            // in the lower talk box while her step shows.
            if (4 == in_step) { EXPECT_FALSE(lessons().tutorial()->talk_msg_down()->text()->text().empty()); }
        });
        EXPECT_EQ(kolu_test::steps_to(7), shown);
        // Seven steps, of which four raise a state; the last, step 6, starts the run, so the
        // opening ends where play begins.
        EXPECT_EQ(log_.states, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{
                               {2, E::STATE_WORLD3_END_READY_ZIZI_SURPRISE},
                               {3, E::STATE_WORLD3_END_READY_ZIZI_RUNAWAY},
                               {5, E::STATE_WORLD3_END_READY_KOLU_CHASE_ZIZI_TOP},
                               {6, E::STATE_START_RUN}}));
        EXPECT_EQ("play", states_until(&stages::game::state::state_play::getInstance()).back()) << "then the run";
        EXPECT_FALSE(told(H::TYPE_STORY_WORLD3_END_READY)) << "it marks nothing itself";
        // Left without a win, so the next round stands for a player who comes back to a boss not
        // yet beaten.
        ASSERT_NO_FATAL_FAILURE(leave());
        frames(2);
    }
}

// A broken install without Zizi's pictures: her walks go on without her,
// unseen, and world 3's boss stage gets through its opening to the run.
TEST_F(story_scenes_test, without_zizis_art_world_3s_boss_opening_goes_on_into_the_run) {
    using obj::character::runaway::zizi;
    // remove() gives false for a file that was not there. Requiring true keeps the test honest
    // when a picture is renamed: it fails here and does not quietly run with the art in place.
    for (const char* file : {zizi::FILE_FRONT, zizi::FILE_BACK, zizi::FILE_BACK_SLOW, zizi::FILE_CATCH})
        ASSERT_TRUE(std::filesystem::remove(dirs_.cache() / "images" / (std::string(file) + ui::gpu::decoration::FILE_EXTENSION)))
            << file;
    const auto& world3 = kolu_test::world_of_level(3);
    const std::int32_t boss = world3.boss_stage()->index();
    choose_stage(boss);
    ASSERT_TRUE(lessons().check_start_story_when_game_ready(&world3, boss));
    ASSERT_NO_FATAL_FAILURE(open_stage(boss));
    // The same seven steps as with the pictures: a missing figure must not leave a step waiting
    // for a walk that cannot finish.
    EXPECT_EQ(kolu_test::steps_to(7), play_through());
    EXPECT_FALSE(lessons().is_playing());
    EXPECT_EQ("play", until_play()) << "then the run";
}

TEST_F(story_scenes_test, world_6s_boss_opens_with_lily_until_its_end_story_has_run_and_both_are_then_marked) {
    const auto& world6 = kolu_test::world_of_level(6);
    const std::int32_t boss = world6.boss_stage()->index();
    // Started twice, lost or left: the walk-in each time.
    for (int start = 0; start < 2; ++start) {
        // Without this the second round would compare six logged steps with three.
        log_.clear();
        choose_stage(boss);
        ASSERT_TRUE(lessons().check_start_story_when_game_ready(&world6, boss)) << "start " << start;
        // check_start_story_when_game_ready says just that some story started; this pins down
        // which one.
        ASSERT_TRUE(lessons().is_playing(E::TYPE_WORLD6_END_READY));
        ASSERT_NO_FATAL_FAILURE(open_stage(boss));
        const auto shown = play_through([&](std::uint32_t in_step) {
            if (1 != in_step) return;
            EXPECT_TRUE(screen()->friend_list()->lily()->visible()) << "Lily walks in beside her";
            if (0 == start) shoot("tuto_world6_boss_ready.png");
        });
        // The shortest of the openings: three steps, with the run started at the last, step 2.
        EXPECT_EQ(kolu_test::steps_to(3), shown);
        EXPECT_EQ(log_.states, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{2, E::STATE_START_RUN}}));
        EXPECT_EQ("play", states_until(&stages::game::state::state_play::getInstance()).back()) << "then the run";
        EXPECT_FALSE(told(H::TYPE_STORY_WORLD6_END_READY)) << "it marks nothing itself";
        ASSERT_NO_FATAL_FAILURE(leave());
        frames(2);
    }
    // Won: the end story marks both, and the next start runs at once.
    ASSERT_NO_FATAL_FAILURE(win(boss));
    ASSERT_TRUE(lessons().is_playing(E::TYPE_WORLD6_END_RESULT));
    play_through([&](std::uint32_t in_step) {
        // The end story has 27 steps, so 25 is the one before the last. The steps it adds to the
        // log are not compared here, which is why the log is not cleared first.
        if (E::TYPE_WORLD6_END_RESULT == lessons().current_type() && 25 == in_step) {
            EXPECT_FALSE(told(H::TYPE_STORY_WORLD6_END_READY)) << "marked at the last step";
        }
    });
    EXPECT_TRUE(told(H::TYPE_STORY_WORLD6_END_READY));
    EXPECT_TRUE(told(H::TYPE_STORY_WORLD6_END_RESULT));
    ASSERT_NO_FATAL_FAILURE(leave());
    frames(2);
    choose_stage(boss);
    // The flag set by the end story now answers no, and nothing may be left playing that would
    // hold up the run.
    EXPECT_FALSE(lessons().check_start_story_when_game_ready(&world6, boss));
    EXPECT_FALSE(lessons().is_playing());
}

// Zizi's walk-in, her line, her run up, the heroine's line and chase, then
// the run: the states the openings raise, by step.
const std::vector<std::pair<std::uint32_t, std::uint32_t>> ZIZI_CHASE_STATES{
    {1, E::STATE_WORLD3_END_READY_ZIZI_SURPRISE},
    {2, E::STATE_WORLD3_END_READY_ZIZI_RUNAWAY},
    {4, E::STATE_WORLD3_END_READY_KOLU_CHASE_ZIZI_TOP},
    {5, E::STATE_START_RUN}};

TEST_F(story_scenes_test, world_7s_boss_opens_with_zizi_at_every_start_until_its_end_story_has_run) {
    const auto& world7 = kolu_test::world_of_level(7);
    const std::int32_t boss = world7.boss_stage()->index();
    // Three starts and no win among them: the opening must be offered each time, as it leaves its
    // own flag unset.
    for (int start = 0; start < 3; ++start) {
        log_.clear();
        choose_stage(boss);
        ASSERT_TRUE(lessons().check_start_story_when_game_ready(&world7, boss)) << "start " << start;
        ASSERT_TRUE(lessons().is_playing(E::TYPE_WORLD7_END_READY));
        ASSERT_NO_FATAL_FAILURE(open_stage(boss));
        // She has to be on the screen as soon as it is open, since her surprise is raised as early
        // as step 1.
        ASSERT_NE(screen()->zizi(), nullptr) << "Zizi walks in where the heroine would";
        const auto shown = play_through([&](std::uint32_t in_step) {
            if (0 == start && 1 == in_step) shoot("tuto_world7_zizi.png");
            // The tap on her line starts the chase, which takes no tap.
            if (2 == in_step) { EXPECT_FALSE(lessons().tutorial()->listens_to_mask()); }
            if (3 == in_step) { EXPECT_FALSE(lessons().tutorial()->talk_msg_down()->text()->text().empty()); }
        });
        // One step fewer than world 3's opening, so the same four states come a step earlier, the
        // run at step 5 and not 6.
        EXPECT_EQ(kolu_test::steps_to(6), shown);
        EXPECT_EQ(ZIZI_CHASE_STATES, log_.states);
        // Goes through until_play, which also closes a help popup about a creature new to the
        // player, should one hold the run.
        EXPECT_EQ("play", until_play()) << "then the run";
        EXPECT_FALSE(told(H::TYPE_STORY_WORLD7_END_READY)) << "it marks nothing itself";
        ASSERT_NO_FATAL_FAILURE(leave());
        frames(2);
    }
    // Won: the end story marks both, and the next start runs at once.
    ASSERT_NO_FATAL_FAILURE(win(boss));
    ASSERT_TRUE(lessons().is_playing(E::TYPE_WORLD7_END_RESULT));
    play_through();
    EXPECT_TRUE(told(H::TYPE_STORY_WORLD7_END_READY));
    EXPECT_TRUE(told(H::TYPE_STORY_WORLD7_END_RESULT));
    ASSERT_NO_FATAL_FAILURE(leave());
    frames(2);
    choose_stage(boss);
    // Asked in the same way as in the rounds above, so the different answer comes from the flags
    // that the win has set.
    EXPECT_FALSE(lessons().check_start_story_when_game_ready(&world7, boss));
    EXPECT_FALSE(lessons().is_playing());
}

// Nothing in the game starts world 8's boss opening; started by hand it
// plays Zizi's chase whole into the run and marks nothing.
TEST_F(story_scenes_test, world_8s_boss_opening_is_started_by_nothing_and_driven_plays_zizis_chase_into_the_run) {
    const auto& world8 = kolu_test::world_of_level(8);
    const std::int32_t boss = world8.boss_stage()->index();
    choose_stage(boss);
    // Must be no even at a first start, with nothing told yet; for worlds 3, 6 and 7 the same
    // question gets a yes.
    EXPECT_FALSE(lessons().check_start_story_when_game_ready(&world8, boss));
    EXPECT_FALSE(lessons().is_playing());

    // Started by type and ahead of the screen, in the same order as the openings the game starts
    // itself, so that Zizi is there when the screen opens.
    ASSERT_TRUE(lessons().start(E::TYPE_WORLD8_END_READY));
    ASSERT_NO_FATAL_FAILURE(open_stage(boss));
    ASSERT_NE(screen()->zizi(), nullptr);
    const auto shown = play_through([&](std::uint32_t in_step) {
        // Steps 1 and 3 carry the two spoken lines. Comparing with the language table, and not
        // with written-out text, keeps the test valid for whichever language is set.
        if (1 == in_step || 3 == in_step) {
            EXPECT_EQ(lessons().tutorial()->talk_msg_down()->text()->text(),
                      logic::lang::text_of(1 == in_step ? logic::lang::lang_enum::TXT_TUTO_WORLD8_END_READY_1
                                                        : logic::lang::lang_enum::TXT_TUTO_WORLD8_END_READY_2));
        }
    });
    EXPECT_EQ(kolu_test::steps_to(6), shown);
    // The same list as for world 7, so both openings must raise the chase at the same steps.
    EXPECT_EQ(ZIZI_CHASE_STATES, log_.states);
    EXPECT_EQ("play", until_play());
    // Playing it to the end leaves the flag alone; the road test expects world 8's end story to
    // set it.
    EXPECT_FALSE(told(H::TYPE_STORY_WORLD8_END_READY));
}

}  // namespace
