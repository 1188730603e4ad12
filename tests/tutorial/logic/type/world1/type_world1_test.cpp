// World 1's two scripts on the real overlay, with a stand-in for the game
// screen that answers each state as the screen does (a state that moves
// the lesson on does so at once): the opening lesson walks its 57 steps in
// order, taps and the next button take it on where it waits for them, the
// eight guide steps register their guide, and it ends itself with the
// result state; the boss ending names world 1 and marks its story once.
#include "tutorial/logic/type/world1/type_world1_start.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include "../../../tutorial_fixture.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/help/itutorial_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/world/info/world_info_manager.h"
#include "tutorial/logic/tile_swap_guide_data.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/world1/type_world1_end.h"
#include "common_lib/layer/layer_enum.h"
#include "tutorial/ui/gpu_mask.h"
#include "tutorial/ui/tools/arrow.h"
#include "tutorial/ui/tools/msg.h"
#include "tutorial/ui/tools/narration.h"
#include "tutorial/ui/tools/next_btn.h"
#include "tutorial/ui/tools/talk_msg.h"

namespace tutorial_test {
namespace {

using tutorial::logic::tutorial_enum;
using tutorial::logic::type::world1::type_world1_end;
using tutorial::logic::type::world1::type_world1_start;
using E = tutorial_enum;

// The opening lesson, telling which steps it was asked to show.
struct recorded_start : type_world1_start {
    recorded_start(tutorial::ui::tutorial& in_tutorial, std::vector<std::uint32_t>& in_shown)
        : type_world1_start(in_tutorial), shown(in_shown) {}
    bool set_step(std::uint32_t in_step, const rt::payload& in_data) override {
        shown.push_back(in_step);
        return type_world1_start::set_step(in_step, in_data);
    }
    std::vector<std::uint32_t>& shown;
};

class type_world1_test : public tutorial_fixture {
public:
    void SetUp() override {
        tutorial_fixture::SetUp();
        tutorial::logic::tutorial_manager::add_script(E::TYPE_WORLD1_START, [this](tutorial::ui::tutorial& in_tutorial) {
            return std::make_unique<recorded_start>(in_tutorial, shown_);
        });
        tutorial::logic::tutorial_manager::add_script(E::TYPE_WORLD1_END, [](tutorial::ui::tutorial& in_tutorial) {
            return std::make_unique<type_world1_end>(in_tutorial);
        });
        // The states whose action ends by itself take the lesson on.
        heard_ = mgr().listen_state_change([this](const logic::help::tutorial_state_change& in_change) {
            states_.push_back({mgr().current_step(), in_change.state});
            if (moves_on_.contains(in_change.state)) mgr().next_step();
        });
        ended_ = logic::game::game_bus::getInstance().add_listener(logic::game::game_enum::EVENT_TOTURIAL_END,
                                                                    [this](rt::event&) { ++ends_; });
    }

    // Takes the shown step on the way the lesson waits for: a tap on the
    // mask, the next button, its own delay, or the screen's event.
    void go_on() {
        auto* shown = overlay();
        if (shown->listens_to_mask()) {
            tap(300, 700);
            phone_.step_ms(2);
        } else if (shown->btn_next()->visible()) {
            const rt::rect box = shown->btn_next()->button()->bounds_in(phone_.gpu()->get_layer(common_lib::layer::layer_enum::LAYER_STAGE).get());
            tap(box.x + box.width / 2, box.y + box.height / 2);
            phone_.step_ms(2);
        } else {
            const std::size_t before = shown_.size();
            phone_.step_ms(2100);
            if (mgr().is_playing() && shown_.size() == before) {
                // The screen's own event: a column picked, a guide reached,
                // a swap made, the run's end reached.
                rt::payload data;
                if (guide_steps().contains(mgr().current_step() + 1)) data = tutorial::logic::tile_swap_guide_data{3, 1, 2}.to_payload();
                mgr().next_step(0, data);
            }
        }
    }
    static const std::set<std::uint32_t>& guide_steps() {
        static const std::set<std::uint32_t> steps{27, 30, 33, 35, 37, 39, 41, 43};
        return steps;
    }

    struct heard {
        std::uint32_t step;
        std::uint32_t state;
        bool operator==(const heard&) const = default;
    };
    std::set<std::uint32_t> moves_on_{E::STATE_WORLD1_START_FRIENDS_RUN_DOWN, E::STATE_START_RUN,
                                      E::STATE_RESULT_MOVE};
    std::vector<heard> states_;
    std::vector<std::uint32_t> shown_;
    rt::subscription heard_;
    rt::subscription ended_;
    int ends_ = 0;
};

TEST_F(type_world1_test, the_opening_lesson_walks_its_steps_in_order_to_the_result) {
    ASSERT_TRUE(mgr().start(E::TYPE_WORLD1_START));
    ASSERT_TRUE(loaded());
    EXPECT_FALSE(overlay()->visible()) << "step 0 shows nothing while she walks in";
    EXPECT_FALSE(mgr().gpu_mask()->rect(tutorial::ui::gpu_mask::TOP)->visible());

    std::set<std::uint32_t> guided;
    for (int turn = 0; turn < 200 && mgr().is_playing(); ++turn) {
        go_on();
        if (!mgr().is_playing()) break;
        const std::uint32_t step = shown_.back();
        if (mgr().is_tile_swap_info_right(3, 1, 2)) guided.insert(step);
        if (24 == step) { EXPECT_TRUE(overlay()->arrow()->visible()); }
        if (23 == step) {
            EXPECT_TRUE(overlay()->img_circle()->visible());
            EXPECT_TRUE(overlay()->btn_next()->visible());
            EXPECT_EQ(overlay()->msg()->text()->text(), logic::lang::text_of(logic::lang::lang_enum::TXT_TUTO_CHASER));
        }
        if (19 == step) {
            EXPECT_TRUE(overlay()->narration()->visible());
            EXPECT_TRUE(overlay()->listens_to_mask());
        }
        if (34 == step) { EXPECT_TRUE(overlay()->msg()->visible()) << "the message of step 33 stays"; }
    }
    std::vector<std::uint32_t> all(57);
    std::iota(all.begin(), all.end(), 0u);
    EXPECT_EQ(shown_, all) << "every step once, in order";
    EXPECT_FALSE(mgr().is_playing());
    EXPECT_EQ(ends_, 1);
    EXPECT_EQ(guided, guide_steps()) << "only the eight guide steps take a swap";
    EXPECT_EQ(states_.front(), (heard{3, E::STATE_WORLD1_START_FRIENDS_RUN_DOWN}));
    EXPECT_EQ(states_.back(), (heard{56, E::STATE_RESULT_STOP_HERO}));
    std::set<std::uint32_t> asked;
    for (const heard& h : states_) asked.insert(h.step);
    EXPECT_EQ(asked, (std::set<std::uint32_t>{3, 15, 16, 18, 21, 22, 23, 24, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36,
                                              37, 38, 39, 40, 41, 42, 43, 44, 52, 56}));
    EXPECT_EQ(logic::help::help_manager::getInstance().is_exist(logic::help::help_enum::TYPE_TUTORIAL_COMPLETE), false)
        << "the lesson itself books nothing";
}

TEST_F(type_world1_test, the_boss_ending_names_world_one_and_marks_its_story_once) {
    ASSERT_TRUE(mgr().start(E::TYPE_WORLD1_END));
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(mgr().next_step()) << "the carpet comes to rest";
    const std::string said = overlay()->talk_msg_down()->text()->text();
    EXPECT_EQ(said, logic::lang::lang_format::fill(logic::lang::text_of(logic::lang::lang_enum::TXT_TUTO_WORLD1_END_1),
                                                   {logic::world::info::world_info_manager::getInstance().get_world_name(1)}));
    EXPECT_DOUBLE_EQ(overlay()->talk_msg_down()->y(), 300) << "the cook in the end scene";
    for (int turn = 0; turn < 20 && mgr().is_playing(); ++turn) go_on();
    EXPECT_FALSE(mgr().is_playing());
    EXPECT_TRUE(logic::help::help_manager::getInstance().is_exist(logic::help::help_enum::TYPE_STORY_WORLD1_END));
    EXPECT_EQ(states_, (std::vector<heard>{{7, E::STATE_RESULT_MOVE}, {8, E::STATE_RESULT_STOP_HERO}}));
}

}  // namespace
}  // namespace tutorial_test
