// The two card lessons on the real overlay, their steps shown as the card
// screens show them: a handed-in rectangle opens the hole over the control
// and places the frame and the finger from its corner, the shop's bottom
// row is framed lower on a short screen, the guide's message keeps what it
// said until a step hides it or says more, a card action that comes to
// nothing ends the lesson, and the compose lesson's first step gives its
// material, empties the slots and marks it told.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "../../../tutorial_fixture.h"
#include "logic/card/card_enum.h"
#include "logic/card/card_info_manager.h"
#include "logic/card/card_manager.h"
#include "logic/enums.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "runtime/text/text_field.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/card/type_card_compose.h"
#include "tutorial/logic/type/card/type_card_shop.h"
#include "tutorial/ui/gpu_mask.h"
#include "tutorial/ui/tools/layer_card_shop.h"
#include "tutorial/ui/tools/msg.h"
#include "ui/gpu/decoration.h"

namespace tutorial_test {
namespace {

using tutorial::logic::tutorial_enum;
using tutorial::logic::type::card::type_card_compose;
using tutorial::logic::type::card::type_card_shop;
using tutorial::ui::gpu_mask;
using F = tutorial::ui::tools::layer_card_shop;
using L = logic::lang::lang_enum;

// The tests jump straight to single steps with show instead of playing a lesson through, so they
// need only a started and loaded lesson. The helpers turn the mask, the message and the layer into
// plain values to compare after each step.
class card_lessons_test : public tutorial_fixture {
public:
    // A failed assert leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE;
    // without that a test would run on against a lesson that never started or loaded.
    void start(std::uint32_t in_type) {
        ASSERT_TRUE(mgr().start(in_type));
        ASSERT_TRUE(loaded());
    }
    // Builds the argument show takes for a control's place: a record with the keys x, y, width and
    // height.
    static rt::payload rect(double in_x, double in_y, double in_width, double in_height) {
        return rt::payload_record{{"x", in_x}, {"y", in_y}, {"width", in_width}, {"height", in_height}};
    }
    // The phone's screen of that size, in pixels, and the layout laid on it.
    void use_screen(int in_width_px, int in_height_px) {
        // The layout in logic::enums outlives the test, so expected values that use HEIGHT are
        // worked out after this call, and a test that changes the screen puts it back at its end.
        phone_.app().stage().set_size(in_width_px, in_height_px);
        logic::enums::set_stage(phone_.app().app().get_stage());
        logic::enums::init_layout(in_width_px, in_height_px, 1.0 / 60);
    }
    static const F& layer() { return *overlay()->layer_card_shop(); }
    // Visibility is asked first because the text alone proves nothing: a hidden message may still
    // hold the words it last showed.
    static bool msg_says(std::int32_t in_text) {
        return overlay()->msg()->visible() && logic::lang::text_of(in_text) == overlay()->msg()->text()->text();
    }
    // The hole the mask leaves: the left rectangle's width, the top one's
    // height (the mask cuts fractions off).
    static std::pair<double, double> hole_corner() {
        // The left rectangle ends where the hole begins across, and the top one ends where it
        // begins down, so a hole at 300, 500 reads as the pair 300, 500.
        const gpu_mask& mask = *mgr().gpu_mask();
        return {mask.rect(gpu_mask::LEFT)->width(), mask.rect(gpu_mask::TOP)->height()};
    }
    // Brings an expected corner to the mask's whole numbers: a y of 861.5 is compared as 861.
    static std::pair<double, double> cut(double in_x, double in_y) { return {std::floor(in_x), std::floor(in_y)}; }
};

// One guided step and what it should show. The four offsets are added to the corner of the handed
// rectangle; a negative one lies left of it or above it.
struct guided {
    std::uint32_t type;
    std::uint32_t step;
    std::uint32_t frame;
    double frame_dx, frame_dy, finger_dx, finger_dy;
};

TEST_F(card_lessons_test, a_handed_rectangle_opens_the_hole_and_places_frame_and_finger_from_its_corner) {
    constexpr std::uint32_t SHOP = tutorial_enum::TYPE_CARD_SHOP;
    constexpr std::uint32_t COMPOSE = tutorial_enum::TYPE_CARD_COMPOSE;
    // Rows of one lesson stand together, so the loop below changes lessons only between the shop
    // rows and the compose rows.
    const std::vector<guided> table{
        {SHOP, type_card_shop::STEP_GUIDE_PICK_CONFIRM_BTN, F::TYPE_CONFIRM_BTN, -7, -7, 50, 0},
        {SHOP, type_card_shop::STEP_GUIDE_PICK_AGAIN_BTN, F::TYPE_PICK_AGAIN_BTN, -15, -15, 40, 0},
        {SHOP, type_card_shop::STEP_GUIDE_EQUIP_BTN, F::TYPE_EQUIP_BTN, 0, 0, 40, 0},
        {SHOP, type_card_shop::STEP_GUIDE_REINFORCE_SELECT_SRC, F::TYPE_REINFORCE_CARD, -10, -20, 20, 70},
        {SHOP, type_card_shop::STEP_GUIDE_REINFORCE_SELECT_DEST, F::TYPE_REINFORCE_CARD, -10, -20, 20, 70},
        {SHOP, type_card_shop::STEP_GUIDE_REINFORCE_CLICK_ACTION, F::TYPE_REINFORCE_BTN, -2, 0, 80, 20},
        {SHOP, type_card_shop::STEP_GUIDE_CLOSE_BTN, F::TYPE_CLOSE_BTN, 0, 0, -5, -5},
        {COMPOSE, type_card_compose::STEP_SELECT_SRC, F::TYPE_REINFORCE_CARD, -10, -20, 20, 70},
        {COMPOSE, type_card_compose::STEP_SELECT_DEST, F::TYPE_REINFORCE_CARD, -10, -20, 20, 70},
        {COMPOSE, type_card_compose::STEP_DO_ACTION, F::TYPE_REINFORCE_BTN, -2, 0, 80, 20},
        {COMPOSE, type_card_compose::STEP_CLICK_COMPOSE, F::TYPE_REINFORCE_BTN, 0, 0, 80, 20},
        {COMPOSE, type_card_compose::STEP_CLICK_EQUIP, F::TYPE_EQUIP_BTN, 0, 0, 40, 0},
        {COMPOSE, type_card_compose::STEP_CLICK_CLOSE, F::TYPE_CARD_COMPOSE_CLOSE_BTN, 0, 0, 5, -5},
    };
    for (const guided& row : table) {
        SCOPED_TRACE(testing::Message() << "type " << row.type << " step " << row.step);
        // Rows of the same lesson share one running overlay, so whatever a row leaves visible is
        // still there for the next one.
        if (mgr().current_type() != row.type) {
            mgr().end();
            ASSERT_NO_FATAL_FAILURE(start(row.type));
        }
        ASSERT_TRUE(mgr().show(row.step, rect(300, 500, 120, 80)));
        // Kept in a local so that the check after the second show looks at the very frame that was
        // visible here.
        const auto frame = layer().frame(row.frame);
        ASSERT_TRUE(frame && frame->visible());
        // For the first row the frame is expected at 300 - 7 = 293 and 500 - 7 = 493, and the
        // finger at 350, 500.
        EXPECT_DOUBLE_EQ(300 + row.frame_dx, frame->x());
        EXPECT_DOUBLE_EQ(500 + row.frame_dy, frame->y());
        ASSERT_TRUE(layer().help_point() && layer().help_point()->visible());
        EXPECT_DOUBLE_EQ(300 + row.finger_dx, layer().help_point()->x());
        EXPECT_DOUBLE_EQ(500 + row.finger_dy, layer().help_point()->y());
        // The hole begins at the rectangle's own corner, not at the frame's: in the first row the
        // frame sits at 293, 493 and the hole still at 300, 500.
        EXPECT_EQ(std::make_pair(300.0, 500.0), hole_corner());
        EXPECT_TRUE(mgr().gpu_mask()->rect(gpu_mask::TOP)->visible());
        // Without a rectangle the step opens nothing and frames nothing.
        ASSERT_TRUE(mgr().show(row.step));
        // The next row depends on this too: selecting the source and the destination use the same
        // frame, so one left visible would satisfy the next visibility check by itself.
        EXPECT_FALSE(frame->visible());
        EXPECT_FALSE(mgr().gpu_mask()->rect(gpu_mask::TOP)->visible());
    }
}

TEST_F(card_lessons_test, the_shops_bottom_row_is_framed_lower_on_a_short_screen) {
    ASSERT_NO_FATAL_FAILURE(start(tutorial_enum::TYPE_CARD_SHOP));
    struct bottom {
        std::uint32_t step;
        double x;
    };
    // No rectangle is handed in for these two steps. Each has its own fixed x, and both use the
    // TYPE_PICK_BTN frame.
    for (const bottom& row : {bottom{type_card_shop::STEP_GUIDE_PICK_NORMAL_BTN, type_card_shop::PICK_BTN_X},
                              bottom{type_card_shop::STEP_GUIDE_REINFORCE_BTN, type_card_shop::REINFORCE_BTN_X}}) {
        for (const bool short_screen : {false, true}) {
            SCOPED_TRACE(testing::Message() << "step " << row.step << (short_screen ? " short" : " tall"));
            use_screen(1080, short_screen ? 1440 : 1920);
            // Makes sure the two sizes really fall on either side of the small-resolution rule;
            // otherwise both passes would test the same branch.
            ASSERT_EQ(short_screen, logic::enums::is_small_resolution());
            ASSERT_TRUE(mgr().show(row.step));
            // The short screen measures up from the layout's bottom edge, the tall one uses a
            // fixed y. HEIGHT is read here, after use_screen, so it belongs to the layout being
            // tested.
            const double frame_y = short_screen ? logic::enums::HEIGHT - 162 : 1000;
            const auto frame = layer().frame(F::TYPE_PICK_BTN);
            ASSERT_TRUE(frame && frame->visible());
            EXPECT_DOUBLE_EQ(row.x, frame->x());
            EXPECT_DOUBLE_EQ(frame_y, frame->y());
            EXPECT_DOUBLE_EQ(row.x + 40, layer().help_point()->x());
            // The finger is 50 below the frame's top on the tall screen (1050 against 1000) but
            // only 25 below it on the short one (162 - 137).
            EXPECT_DOUBLE_EQ(short_screen ? logic::enums::HEIGHT - 137 : 1050, layer().help_point()->y());
            EXPECT_EQ(cut(row.x, frame_y), hole_corner());
            EXPECT_DOUBLE_EQ(0.5, mgr().gpu_mask()->rect(gpu_mask::TOP)->alpha()) << "the rest darkened";
        }
    }
    // Puts back the tall layout and then lets go of the stage, since logic::enums would otherwise
    // carry this test's screen into the next one.
    use_screen(1080, 1920);
    logic::enums::set_stage({});
}

TEST_F(card_lessons_test, the_guides_message_stays_hidden_through_the_picks_and_speaks_again_at_the_equip_slots) {
    ASSERT_NO_FATAL_FAILURE(start(tutorial_enum::TYPE_CARD_SHOP));
    ASSERT_TRUE(mgr().show(37));
    frames(40);
    EXPECT_TRUE(msg_says(L::TXT_TUTO_CARD_SHOP_27));
    ASSERT_TRUE(mgr().show(type_card_shop::STEP_GUIDE_PICK_NORMAL_BTN));
    frames(40);
    // Walks the steps by number, so it relies on the guide steps from confirm to equip following
    // one another without a gap meant for something else.
    for (std::uint32_t step = type_card_shop::STEP_GUIDE_PICK_CONFIRM_BTN; step <= type_card_shop::STEP_GUIDE_EQUIP_BTN;
         ++step) {
        ASSERT_TRUE(mgr().show(step, rect(100, 100, 50, 50)));
        frames(5);
        EXPECT_FALSE(overlay()->msg()->visible()) << "step " << step;
    }
    ASSERT_TRUE(mgr().show(type_card_shop::STEP_FROG_EXPLAIN3));
    frames(40);
    EXPECT_TRUE(msg_says(L::TXT_TUTO_CARD_SHOP_31));
    const auto equip = layer().frame(F::TYPE_EQUIP);
    ASSERT_TRUE(equip && equip->visible());
    // This step gets no rectangle, so the equip frame has a fixed place of its own.
    EXPECT_EQ(std::make_pair(7.0, 210.0), std::make_pair(equip->x(), equip->y()));
    EXPECT_TRUE(overlay()->listens_to_mask()) << "a touch goes on";
}

TEST_F(card_lessons_test, step_35_shows_the_shops_controls_and_goes_on_at_once) {
    ASSERT_NO_FATAL_FAILURE(start(tutorial_enum::TYPE_CARD_SHOP));
    std::vector<std::uint32_t> states;
    // Declared after states and so destroyed before it, while the vector its callback writes to
    // still exists.
    rt::subscription heard = mgr().listen_state_change(
        [&](const logic::help::tutorial_state_change& in_change) { states.push_back(in_change.state); });
    ASSERT_TRUE(mgr().show(type_card_shop::STEP_SHOW_CARD_SHOP));
    EXPECT_EQ(states, std::vector<std::uint32_t>{tutorial_enum::STATE_SHOW_CARD_SHOP_UI});
    // No frame is run between show and this check, so the step must have moved on inside the show
    // call itself.
    EXPECT_EQ(type_card_shop::STEP_FROG_EXPLAIN, mgr().current_step());
}

// A pick, reinforcement or compose that came to nothing while the lesson
// waits for it ends the lesson; the same event at another step is not the
// lesson's.
TEST_F(card_lessons_test, a_guided_card_action_that_comes_to_nothing_ends_the_lesson) {
    // A result index dispatched at one step, and whether the lesson should be over afterwards.
    struct failed {
        std::uint32_t type;
        std::uint32_t step;
        std::int32_t index;
        bool ends;
    };
    const std::int32_t lost = logic::card::card_enum::REINFORCE_FAIL_INDEX;
    // The rows that must not end the lesson cover both conditions: -1 at a step that waits for no
    // result, and index 1, a pick that did bring something, at a step that does wait.
    const std::vector<failed> table{
        {tutorial_enum::TYPE_CARD_SHOP, type_card_shop::STEP_GUIDE_PICK_CONFIRM_BTN, -1, true},
        {tutorial_enum::TYPE_CARD_SHOP, type_card_shop::STEP_SEND_PICK_REQ, -1, true},
        {tutorial_enum::TYPE_CARD_SHOP, type_card_shop::STEP_SEND_PICK_REQ2, -1, true},
        {tutorial_enum::TYPE_CARD_SHOP, type_card_shop::STEP_SEND_REINFORCE_REQ, lost, true},
        {tutorial_enum::TYPE_CARD_SHOP, type_card_shop::STEP_SEND_REINFORCE_REQ, -1, true},
        {tutorial_enum::TYPE_CARD_SHOP, type_card_shop::STEP_FROG_EXPLAIN3, -1, false},
        {tutorial_enum::TYPE_CARD_SHOP, type_card_shop::STEP_SEND_PICK_REQ, 1, false},
        {tutorial_enum::TYPE_CARD_COMPOSE, type_card_compose::STEP_SEND_COMPOSE_REQ, -1, true},
        {tutorial_enum::TYPE_CARD_COMPOSE, type_card_compose::STEP_EXPLAIN_SELECT_DEST, -1, false},
    };
    for (const failed& row : table) {
        SCOPED_TRACE(testing::Message() << "type " << row.type << " step " << row.step << " index " << row.index);
        // A row that does not end its lesson leaves it running, so each row closes the last one
        // and starts afresh.
        mgr().end();
        ASSERT_NO_FATAL_FAILURE(start(row.type));
        ASSERT_TRUE(mgr().show(row.step));
        // Reinforcement and compose results are sent through this same pick event, so the lesson
        // has only its current step and the index to tell them by.
        logic::card::card_manager::getInstance().dispatch_pick(row.index, logic::card::card_enum::PICK_TYPE_NORMAL);
        EXPECT_EQ(!row.ends, mgr().is_playing(row.type));
    }
}

TEST_F(card_lessons_test, the_compose_lessons_first_step_gives_the_material_empties_the_open_slots_and_marks_it_told) {
    auto& cards = logic::card::card_manager::getInstance();
    auto& owned = logic::card::card_info_manager::getInstance();
    // Starting from 2 shows that the gift is added to what is owned: 2 + 5 gives 7, where a count
    // simply set would read 5.
    owned.set_count(type_card_compose::GIFT_CARD_A, 2);
    ASSERT_TRUE(cards.set_equip_index(logic::card::card_enum::SLOT1, 3, false, false, false, true));
    ASSERT_TRUE(cards.set_equip_index(logic::card::card_enum::SLOT2, 4, false, false, false, true));
    // Both slots hold a card, but the second is still closed; that is why only the first may be
    // emptied below.
    ASSERT_FALSE(cards.is_enable_use_additional_slot());
    // Not told beforehand, so the mark found after start can only come from the lesson.
    ASSERT_FALSE(logic::help::help_manager::getInstance().is_exist(logic::help::help_enum::TYPE_STORY_CARD_COMPOSE));

    ASSERT_NO_FATAL_FAILURE(start(tutorial_enum::TYPE_CARD_COMPOSE));
    EXPECT_EQ(7u, owned.get_count(type_card_compose::GIFT_CARD_A));
    EXPECT_EQ(5u, owned.get_count(type_card_compose::GIFT_CARD_B));
    // An index of -1 is an empty slot.
    EXPECT_EQ(-1, cards.get_equip_index(logic::card::card_enum::SLOT1));
    EXPECT_EQ(4, cards.get_equip_index(logic::card::card_enum::SLOT2)) << "the closed slot is left as it is";
    EXPECT_TRUE(logic::help::help_manager::getInstance().is_exist(logic::help::help_enum::TYPE_STORY_CARD_COMPOSE));
    // Only the map's card-shop icon takes the touch.
    EXPECT_EQ(cut(165, logic::enums::HEIGHT - 150), hole_corner());
    // With the mask not listening, a touch outside the hole does not move the lesson on.
    EXPECT_FALSE(overlay()->listens_to_mask());
    ASSERT_TRUE(layer().help_point() && layer().help_point()->visible());
    // The finger points into the hole, 35 right of its corner (200 - 165) and 30 below it (150 -
    // 120).
    EXPECT_EQ(std::make_pair(200.0, logic::enums::HEIGHT - 120),
              std::make_pair(layer().help_point()->x(), layer().help_point()->y()));
}

}  // namespace
}  // namespace tutorial_test
