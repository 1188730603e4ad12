// The HUD layer of the game screen: its 28 widgets built on the first
// attachment in drawing order, shown and hidden together, reset at a run
// start, stepped each frame and torn down, with the stand-in game screen.
#include "stages/game/scene/ui_scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "logic/stage_data/data/stage_data.h"
#include "runtime/codec/json_codec.h"
#include "stages/game/fever/fever_gauge.h"
#include "stages/game/fever/fever_text.h"
#include "stages/game/fever/logic/fever_data.h"
#include "stages/game/game_ui/break_tile/btn_break_tile.h"
#include "stages/game/game_ui/combo/combo.h"
#include "stages/game/game_ui/combo_big/combo_big.h"
#include "stages/game/game_ui/count_down/help_count.h"
#include "stages/game/game_ui/count_down/timestop_count.h"
#include "stages/game/game_ui/danger/danger_list.h"
#include "stages/game/game_ui/hud/btm/hud_btm.h"
#include "stages/game/game_ui/hud/chase_gauge/chase_gauge.h"
#include "stages/game/game_ui/hud/survival/hud_survival.h"
#include "stages/game/game_ui/hud/top/hud_top.h"
#include "stages/game/game_ui/hud/top/score_ui.h"
#include "stages/game/game_ui/item/item_group.h"
#include "stages/game/game_ui/item_appear/item_appear_group.h"
#include "stages/game/game_ui/move_count/move_count.h"
#include "stages/game/game_ui/move_count/move_count_splash.h"
#include "stages/game/game_ui/remain_ui.h"
#include "stages/game/game_ui/start_mission/mission.h"
#include "stages/game/game_ui/word/animated_banner.h"
#include "stages/game/game_ui/word/distance.h"
#include "stages/game/game_ui/word/picture_banner.h"
#include "stages/game/game_ui/word/survival_lv.h"
#include "stages/game/scene/scene_stand.h"

namespace {

using stages::game::scene::ui_scene;
using stages::game::game_ui::hud::chase_gauge::chase_gauge;

class ui_scene_test : public scene_test::scene_stand {
protected:
    // The 27 widgets that lie in the layer itself, bottom first (the fever
    // gauge lies in the survival bar).
    std::vector<const rt::display_object*> drawing_order() const {
        // The getters are read at each call, so the list holds nulls before the build and after a
        // clear. A list taken earlier keeps the old pointers and has to be fetched again.
        const ui_scene& h = *hud_;
        return {h.hud_btm(),      h.hud_top(),        h.hud_survival(),     h.item_group(),     h.score(),
                h.btn_break_tile(), h.item_appear_group(), h.out_of_move(),  h.chase_fail(),     h.combo(),
                h.combo_big(),    h.move_count_splash(), h.move_count_big(), h.clear_ui(),       h.max_combo(),
                h.help(),         h.danger(),         h.mission(),          h.survival_lv(),    h.mission_clear(),
                h.start(),        h.time_stop(),      h.distance(),         h.remain_ui(),      h.fever_text(),
                h.fail(),         h.chase_gauge()};
    }
    // All 29 getters.
    std::vector<const void*> every_getter() const {
        // The pointers are only compared with null, so const void* is enough to hold widgets and
        // the item group in one list: 27 from the drawing order, then the fever gauge and the
        // group.
        std::vector<const void*> all;
        for (const rt::display_object* each : drawing_order()) all.push_back(each);
        all.push_back(hud_->fever_gauge());
        all.push_back(hud_->remain_get_item_group());
        return all;
    }

    // A stage record of that base type asking for that many tiles.
    void set_stage(std::uint32_t in_base_type, const char* in_needs = R"([{"i": 1, "c": 10}])") {
        // in_needs is put into the text as it is and must be a JSON array. set_stage(2) gives a
        // record with "b": 2 and "tl_b": [{"i": 1, "c": 10}].
        stage_record_.load(rt::json_codec::parse(std::string(R"({"i": 3, "b": )") + std::to_string(in_base_type) +
                                                 R"(, "s1": 100, "s2": 200, "s3": 300, "tl_b": )" + in_needs + "}")
                               .value);
        ASSERT_TRUE(stage_.game_data().set_stage_info(&stage_record_));
    }

    logic::stage_data::data::stage_data stage_record_;
};

TEST_F(ui_scene_test, before_it_is_on_the_display_it_has_no_widget_and_does_nothing) {
    for (const void* each : every_getter()) EXPECT_EQ(nullptr, each);
    // This call has no result to check; it only has to get by without any widget. The reset and
    // the update report the same state with false.
    hud_->set_visible_ui(true);
    EXPECT_FALSE(hud_->reset());
    EXPECT_FALSE(hud_->update(0.1));
    EXPECT_EQ(0, hud_->num_children());
}

TEST_F(ui_scene_test, the_first_attachment_builds_the_widgets_in_drawing_order_where_the_layer_places_them) {
    build_hud();
    const std::vector<const rt::display_object*> order = drawing_order();
    // The fever gauge is not among these children, because it is attached to the survival bar, as
    // checked below.
    ASSERT_EQ(static_cast<int>(order.size()), hud_->num_children());
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(order[i], hud_->child_at(static_cast<int>(i)).get()) << "widget " << i;
    EXPECT_EQ(hud_->hud_survival(), hud_->fever_gauge()->parent());
    // The gauge's place is counted from the survival bar's corner and not from the screen's, since
    // the bar is its parent.
    EXPECT_EQ(194, hud_->fever_gauge()->x());
    EXPECT_EQ(33, hud_->fever_gauge()->y());
    // The group belongs to the top bar, and the layer's getter hands out the same object, so it is
    // null whenever the top bar is missing.
    EXPECT_EQ(hud_->hud_top()->remain_get_item_group(), hud_->remain_get_item_group());
    EXPECT_NE(nullptr, hud_->remain_get_item_group());

    struct place {
        const rt::display_object* widget;
        double x, y;
    };
    // The splash is centred by its own size, so its place is worked out from the built widget; one
    // 400 wide would stand at (768 - 400) / 2 = 184.
    const double splash_x = (768 - hud_->move_count_splash()->width()) / 2;
    const double splash_y = (1366 - hud_->move_count_splash()->height()) / 2;
    // The big combo is centred by a fixed width of 518, which gives 125. The bottom bar and the
    // item group have their origin on the screen's bottom edge, 1366.
    for (const place& each : {place{hud_->combo(), 460, 146}, place{hud_->combo_big(), (768 - 518) / 2.0, 350},
                              place{hud_->move_count_splash(), splash_x, splash_y},
                              place{hud_->move_count_big(), 0, 160}, place{hud_->time_stop(), 0, 415},
                              place{hud_->chase_gauge(), 50, 200}, place{hud_->hud_btm(), 0, 1366},
                              place{hud_->item_group(), 0, 1366}}) {
        EXPECT_EQ(each.x, each.widget->x());
        EXPECT_EQ(each.y, each.widget->y());
    }

    // Taking the layer off and putting it back attaches it a second time. Building again would
    // change the number of children or replace the first widget; hud_ keeps the layer alive while
    // it is off the stage.
    phone_.stage().remove_child(hud_.get());
    phone_.stage().add_child(hud_);
    EXPECT_EQ(static_cast<int>(order.size()), hud_->num_children()) << "built once";
    EXPECT_EQ(order.front(), hud_->hud_btm());
}

TEST_F(ui_scene_test, a_false_hides_the_seventeen_and_leaves_the_other_eleven_a_top_bar_sliding_out) {
    build_hud();
    // These are shown first so that the hide has something to do. The start banner and the time
    // stop belong to the eleven that a false must not touch, and the 600 ms let the bars come to
    // rest.
    hud_->hud_top()->show();
    hud_->hud_survival()->show();
    hud_->chase_gauge()->show();
    hud_->start()->show();
    hud_->time_stop()->show(2);
    phone_.step_ms(600);
    ASSERT_TRUE(hud_->hud_top()->visible());

    hud_->set_visible_ui(false);
    // The top bar cannot be checked with the others at once: its flag stays true during the slide
    // and turns false only when the slide is over.
    EXPECT_TRUE(hud_->hud_top()->visible()) << "it slides out";
    EXPECT_TRUE(hud_->hud_top()->is_sliding());
    phone_.step_ms(600);
    // This is the full list of the seventeen; with the eleven left alone it makes up the 28
    // widgets, so a widget added to the layer belongs to one side or the other.
    for (const rt::display_object* each :
         std::vector<const rt::display_object*>{hud_->hud_btm(), hud_->fever_gauge(), hud_->hud_top(),
                                                hud_->hud_survival(), hud_->distance(), hud_->remain_ui(),
                                                hud_->item_group(), hud_->item_appear_group(), hud_->combo(),
                                                hud_->combo_big(), hud_->move_count_splash(), hud_->move_count_big(),
                                                hud_->score(), hud_->max_combo(), hud_->survival_lv(),
                                                hud_->chase_gauge(), hud_->btn_break_tile()})
        EXPECT_FALSE(each->visible());
    EXPECT_TRUE(hud_->start()->visible()) << "not one of the seventeen";
    EXPECT_TRUE(hud_->time_stop()->visible());

    // A second hide must not start the slide again, or a bar that is already gone would be set
    // moving.
    hud_->set_visible_ui(false);
    EXPECT_FALSE(hud_->hud_top()->is_sliding()) << "a hidden top bar is left alone";
}

TEST_F(ui_scene_test, a_true_shows_only_the_bottom_bar_the_fever_gauge_and_the_score_box_with_an_empty_item_bar) {
    build_hud();
    // Everything is hidden first and the slide is over before the show, so whatever is visible
    // afterwards was turned on by the true.
    hud_->set_visible_ui(false);
    phone_.step_ms(600);
    hud_->set_visible_ui(true);
    EXPECT_TRUE(hud_->hud_btm()->visible());
    EXPECT_TRUE(hud_->fever_gauge()->visible()) << "the arrangement hides it again outside survival";
    EXPECT_TRUE(hud_->score()->visible());
    EXPECT_FALSE(hud_->item_group()->visible()) << "no item to show";
    // The survival bar reads hidden while the fever gauge inside it reads visible: visible() tells
    // a widget's own flag and not whether its parent is shown.
    for (const rt::display_object* each :
         std::vector<const rt::display_object*>{hud_->hud_top(), hud_->hud_survival(), hud_->chase_gauge(),
                                                hud_->combo(), hud_->move_count_big(), hud_->btn_break_tile()})
        EXPECT_FALSE(each->visible());
}

// What the game screen does right after set_visible_ui(true): the top bar
// or the survival bar, the score box's home and layout, the fever gauge
// and the chase gauge by the kind of run.
void arrange(ui_scene& in_hud, bool in_survival, bool in_trial, bool in_chase, std::int32_t in_targets) {
    // A survival run returns early, so the trial and chase flags have no effect on it. The chase
    // gauge is not touched here and stays as the last hide left it, since a show does not turn it
    // on.
    if (in_survival) {
        in_hud.hud_top()->hide();
        in_hud.hud_survival()->show();
        in_hud.score()->set_type_survival();
        // The score box moves out of the layer and into the bar, so from here on it is drawn with
        // the bar and has to leave it before the bar is destroyed.
        in_hud.score()->set_parent(in_hud.hud_survival());
        return;
    }
    in_hud.hud_survival()->hide();
    // A trial hides the top bar, yet the score box is still moved into it below; the trial rows of
    // the test expect exactly that parent.
    if (in_trial)
        in_hud.hud_top()->hide();
    else
        in_hud.hud_top()->show();
    // This has to come after set_visible_ui(true), which turns the gauge on for every kind of run.
    in_hud.fever_gauge()->hide();
    in_hud.score()->set_parent(in_hud.hud_top());
    in_hud.hud_top()->set_type(in_targets);
    if (in_chase)
        in_hud.chase_gauge()->show();
    else
        in_hud.chase_gauge()->hide();
}

TEST_F(ui_scene_test, the_arrangement_by_run_kind_holds_through_a_second_show_after_a_revival) {
    struct run {
        const char* name;
        bool survival, trial, chase;
        std::int32_t targets;
        bool top, survival_bar, in_survival_bar, fever, chase_shown;
    };
    // The first four values after the name go into arrange and the last five are what must be
    // seen. A trial in a chase stage, for example, expects the top bar hidden and the chase gauge
    // shown, while survival with the chase flag set expects no chase gauge.
    for (const run& each : {run{"survival", true, false, false, 1, false, true, true, true, false},
                            run{"survival asked for a chase", true, false, true, 1, false, true, true, true, false},
                            run{"trial", false, true, false, 1, false, false, false, false, false},
                            run{"trial in a chase stage", false, true, true, 1, false, false, false, false, true},
                            run{"stage", false, false, false, 1, true, false, false, false, false},
                            run{"chase stage of two targets", false, false, true, 2, true, false, false, false, true}}) {
        SCOPED_TRACE(each.name);
        // Each row gets a new layer, so nothing that one kind of run left behind can help the next
        // row pass. The fixture's own hud_ is not attached in this test.
        auto hud = std::make_shared<ui_scene>(stage_);
        phone_.stage().add_child(hud);
        stage_.score_box = hud->score();
        hud->reset();
        hud->set_visible_ui(false);
        // The second round repeats the show and the arrangement with no hide in between. The score
        // box is then already in its bar and the bars are already arranged, and the result has to
        // be the same.
        for (int show = 0; show < 2; ++show) {
            hud->set_visible_ui(true);
            arrange(*hud, each.survival, each.trial, each.chase, each.targets);
            phone_.step_ms(600);
            EXPECT_EQ(each.top, hud->hud_top()->visible());
            EXPECT_EQ(each.survival_bar, hud->hud_survival()->visible());
            // The two bars have different types, so both are cast to container to give the
            // conditional one type that can be compared with the parent.
            EXPECT_EQ(each.in_survival_bar ? static_cast<rt::container*>(hud->hud_survival())
                                           : static_cast<rt::container*>(hud->hud_top()),
                      hud->score()->parent());
            EXPECT_EQ(each.fever, hud->fever_gauge()->visible());
            EXPECT_EQ(each.chase_shown, hud->chase_gauge()->visible()) << "show " << show;
            EXPECT_TRUE(hud->score()->visible());
        }
        EXPECT_TRUE(hud->clear()) << "the score box leaves its bar before the bars go";
        EXPECT_EQ(0, hud->num_children());
        // The stage would otherwise keep the emptied layer while the next row adds its own.
        hud->remove_from_parent();
    }
}

TEST_F(ui_scene_test, the_run_start_reset_empties_and_hides_what_the_last_run_left) {
    build_hud();
    set_stage(0);
    const auto row = [] {
        stages::game::fever::logic::fever_data data;
        data.load(rt::json_codec::parse(R"({"e": 2, "a3": 100})").value);
        return data;
    }();
    // From here the widgets are filled with what a played run leaves: a raised gauge, a chain of
    // two, a score of 1234, 12 moves, a running time stop and a distance of 500. The checks after
    // the reset look for these traces.
    hud_->fever_gauge()->show();
    hud_->fever_gauge()->set_info(0, &row);
    hud_->fever_gauge()->add_gauge(0, 1);
    hud_->combo()->set_info(&row);
    hud_->combo()->add_combo();
    hud_->combo()->add_combo();
    hud_->score()->refresh(1234);
    hud_->move_count_big()->set_count(12);
    hud_->move_count_big()->refresh_visible();
    hud_->time_stop()->show(3);
    hud_->help()->show(300, 900, 1);
    hud_->start()->show();
    hud_->survival_lv()->show(4);
    hud_->hud_survival()->set_dist(500);
    hud_->chase_gauge()->catch_runaway();
    hud_->move_count_splash()->refresh(5);
    phone_.step_ms(100);
    // The two asserts make sure that there is something to undo: without them a gauge that never
    // rose or a combo that never showed would pass the checks below.
    ASSERT_EQ(100, stage_.game_data().fever_gauge());
    ASSERT_TRUE(hud_->combo()->visible());

    ASSERT_TRUE(hud_->reset());
    // The gauge's value is kept in the run's game data and not in the widget alone, so the layer's
    // reset has to reach that data too.
    EXPECT_EQ(0, stage_.game_data().fever_gauge());
    EXPECT_EQ("", hud_->fever_gauge()->level_text()->text());
    EXPECT_EQ(0, hud_->combo()->combo_count_value());
    EXPECT_FALSE(hud_->combo()->visible());
    // The score box goes back to a written zero, while the move count and the distance go back to
    // empty texts.
    EXPECT_EQ("0", hud_->score()->text()->text());
    EXPECT_EQ("", hud_->move_count_big()->text()->text());
    EXPECT_FALSE(hud_->time_stop()->visible());
    EXPECT_EQ(-1, hud_->time_stop()->index());
    EXPECT_FALSE(hud_->help()->visible());
    EXPECT_FALSE(hud_->start()->visible()) << "hidden at once";
    EXPECT_FALSE(hud_->survival_lv()->visible());
    EXPECT_FALSE(hud_->danger()->visible());
    EXPECT_EQ("", hud_->hud_survival()->dist_text()->text());
    EXPECT_EQ(chase_gauge::face::normal, hud_->chase_gauge()->current_face());
    EXPECT_EQ(0, hud_->chase_gauge()->fill());
    EXPECT_EQ(0u, hud_->distance()->dist_step());
    EXPECT_FALSE(hud_->remain_ui()->records().has_value());
    EXPECT_TRUE(hud_->move_count_splash()->visible()) << "the splash is not reset";
}

TEST_F(ui_scene_test, the_frame_tick_runs_the_combo_timer) {
    build_hud();
    stages::game::fever::logic::fever_data row;
    row.load(rt::json_codec::parse(R"({"e": 1})").value);
    hud_->combo()->set_info(&row);
    hud_->combo()->add_combo();
    hud_->combo()->add_combo();
    // With this row the chain starts with one second. After 0.4 there is 0.6 left, compared with a
    // tolerance because of floating point, and the next 0.7 is more than that, so the chain ends
    // and its count returns to 0.
    ASSERT_TRUE(hud_->update(0.4));
    EXPECT_NEAR(0.6, hud_->combo()->combo_time(), 1e-9);
    ASSERT_TRUE(hud_->update(0.7));
    EXPECT_EQ(0, hud_->combo()->combo_count_value()) << "the chain ran out";
}

TEST_F(ui_scene_test, clear_leaves_every_getter_null_and_forgets_the_screen) {
    build_hud();
    // A survival run is set up on purpose: it moves the score box into the survival bar, so the
    // clear meets a widget that is no longer a direct child of the layer.
    set_stage(2);
    hud_->set_visible_ui(true);
    arrange(*hud_, true, false, false, 1);
    phone_.step_ms(600);
    ASSERT_EQ(hud_->hud_survival(), hud_->score()->parent());
    stage_.score_box = nullptr;
    stage_.remain_group = nullptr;
    stage_.dangers = nullptr;

    EXPECT_TRUE(hud_->clear());
    for (const void* each : every_getter()) EXPECT_EQ(nullptr, each);
    // With the screen forgotten the layer cannot be used again; the calls below must do nothing,
    // and reset and update return false as they did before the build.
    EXPECT_EQ(nullptr, hud_->stage_field());
    EXPECT_EQ(0, hud_->num_children());
    hud_->set_visible_ui(true);
    EXPECT_FALSE(hud_->reset());
    EXPECT_FALSE(hud_->update(0.1));
    EXPECT_TRUE(hud_->clear()) << "a second clear finds nothing";
    // The emptied layer is still on the stage, so a second of frames runs over it.
    phone_.step_ms(1000);
}

TEST_F(ui_scene_test, a_layer_cleared_before_it_was_shown_builds_nothing_later) {
    // The clear drops the screen although no widget exists yet. The attachment that follows is the
    // layer's first, but without a screen it builds nothing, so a cleared layer stays empty for
    // good.
    EXPECT_TRUE(hud_->clear());
    EXPECT_EQ(nullptr, hud_->stage_field());
    phone_.stage().add_child(hud_);
    EXPECT_EQ(0, hud_->num_children());
    EXPECT_EQ(nullptr, hud_->hud_btm());
}

}  // namespace
