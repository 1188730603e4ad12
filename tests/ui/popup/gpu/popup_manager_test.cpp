/*
 * Checks the popup manager from a caller's side: which kind numbers it accepts, which layer a
 * popup lands on, how removal differs from hiding, and what the message and confirm shortcuts hand
 * to the popup. A test first gives a kind a class through the fixture, because show() refuses a
 * kind that has none, then shows it and reads the instance back by its kind. The instance exists
 * and holds its argument as soon as show() returns; tests that need it on screen run frames until
 * is_show(). The table of kinds is checked apart, without the fixture.
 */
#include "ui/popup/gpu/popup_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "../popup_fixture.h"
#include "logic/event/event_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_kinds.h"
#include "ui/popups/common/common_popup_data.h"

namespace {

using common_lib::layer::layer_enum;
using common_lib::layer::layer_id;
using ui::popup::gpu::popup_enums;
using ui::popup::gpu::popup_kinds;
using ui::popups::common::common_popup_btn_data;
using ui::popups::common::common_popup_data;

class gpu_popup_manager_test : public ui_test::popup_fixture {
public:
    // Kinds built at once from a plain texture, so they show two frames later.
    void use_quick_kind(unsigned in_kind, bool in_remove_on_hide = true) {
        ui_test::test_popup_options options;
        options.from_atlas = false;
        options.remove_on_hide = in_remove_on_hide;
        use_kind(in_kind, options);
    }
    // Sums the children of layers 1 to 22, the span the table of kinds below uses, so a popup
    // attached to an unexpected layer is counted too.
    int children_on_every_layer() {
        int n = 0;
        for (unsigned i = 1; i < 23; ++i) n += layer(layer_id{i})->num_children();
        return n;
    }
};

// 13 and 99 are missing from the table of kinds, while the shop is a known kind that merely has no
// class here. Callers see the same in both cases: four times false, and nothing left on a layer.
TEST_F(gpu_popup_manager_test, a_kind_without_a_class_is_refused_cleanly) {
    for (unsigned kind : {13u, 99u, popup_enums::POPUP_SHOP}) {
        EXPECT_FALSE(popups().show(kind, "x")) << kind;
        EXPECT_FALSE(popups().hide(kind)) << kind;
        EXPECT_FALSE(popups().is_show(kind)) << kind;
        EXPECT_FALSE(popups().remove_item(kind)) << kind;
    }
    EXPECT_EQ(0, children_on_every_layer());
    // Registering a class cannot extend the table: 13 is refused even though a factory function
    // comes with it.
    EXPECT_FALSE(ui::popup::gpu::popup_factory::getInstance().add_kind(13, [] { return nullptr; }));
}

TEST(popup_kinds, every_named_kind_lies_on_its_layer) {
    const std::map<unsigned, std::set<unsigned>> by_layer{
        {1, {3, 9, 10, 18, 19, 27, 28, 29, 30, 31, 32, 35, 39, 59, 60, 65, 71, 73, 78, 83, 84, 85, 86, 87, 88, 89, 90, 91,
             92, 97, 98}},
        {3, {16}},
        {4, {20, 26, 46}},
        {5, {15}},
        {6, {4, 68, 69, 70}},
        {7, {7, 21, 22, 23, 44, 76}},
        {8, {8}},
        {9, {11}},
        {11, {1}},
        {12, {6, 24, 25, 37, 38, 45, 47, 48, 49, 52, 53, 55, 56, 62, 66, 67, 74, 75, 77, 81, 82, 93, 94, 95, 96}},
        {15, {2, 33, 40, 43, 58, 64}},
        {18, {51, 54, 57}},
        {19, {14}},
        {20, {5}},
        {21, {36}},
        {22, {12}},
    };
    std::size_t named = 0;
    for (const auto& [layer, kinds] : by_layer)
        for (unsigned kind : kinds) {
            // Stops the test before layer_of() is asked about a kind the table lacks.
            ASSERT_TRUE(popup_kinds::find(kind)) << kind;
            EXPECT_EQ(layer, common_lib::layer::to_index(popup_kinds::layer_of(kind))) << "kind " << kind;
            ++named;
        }
    // The two counts tie the map to the table: 31 kinds on layer 1 and 56 on the other layers make
    // 87. The numbers 1 to 98 less the eleven unnamed ones among them also make 87, so a kind
    // added to the table or dropped from it fails here until the map follows.
    EXPECT_EQ(87u, named);
    EXPECT_EQ(87u, popup_kinds::count());
    for (unsigned unnamed : {0u, 13u, 17u, 34u, 41u, 42u, 50u, 61u, 63u, 72u, 79u, 80u, 99u})
        EXPECT_FALSE(popup_kinds::find(unnamed)) << unnamed;
    // The loop looks at layers alone; these samples pin the overlay and animation settings.
    EXPECT_FALSE(popup_kinds::find(popup_enums::POPUP_STAT)->has_overlay());
    EXPECT_DOUBLE_EQ(0.9, popup_kinds::find(popup_enums::POPUP_PACKAGE_FIRST)->overlay_alpha);
    EXPECT_EQ(ui::popup::gpu::popup_animation::slide, popup_kinds::find(popup_enums::POPUP_PROFILE)->animation);
}

TEST_F(gpu_popup_manager_test, a_shown_kind_is_attached_to_its_layer_above_or_below_the_loading_circle) {
    use_quick_kind(popup_enums::POPUP_RANKING);
    use_quick_kind(popup_enums::POPUP_COMMON);
    use_quick_kind(popup_enums::POPUP_SHOP);
    for (unsigned kind : {popup_enums::POPUP_RANKING, popup_enums::POPUP_COMMON, popup_enums::POPUP_SHOP})
        EXPECT_TRUE(popups().show(kind));
    // No frame has run yet, so attaching does not wait for the build. The layer follows the table,
    // not the name: the ranking popup lies on LAYER_POPUP and leaves LAYER_POPUP_RANKING empty.
    EXPECT_EQ(instance(popup_enums::POPUP_RANKING)->parent(), layer(layer_enum::LAYER_POPUP).get());
    EXPECT_EQ(0, layer(layer_enum::LAYER_POPUP_RANKING)->num_children());
    EXPECT_EQ(instance(popup_enums::POPUP_COMMON)->parent(), layer(layer_enum::LAYER_COMMON_POPUP).get());
    EXPECT_EQ(instance(popup_enums::POPUP_SHOP)->parent(), layer(layer_enum::LAYER_POPUP_SHOP).get());
    // A higher index lies above, so the message popup covers the loading circle and the circle
    // covers the shop.
    EXPECT_GT(common_lib::layer::to_index(layer_enum::LAYER_COMMON_POPUP),
              common_lib::layer::to_index(layer_enum::LAYER_LOADING));
    EXPECT_LT(common_lib::layer::to_index(layer_enum::LAYER_POPUP_SHOP),
              common_lib::layer::to_index(layer_enum::LAYER_LOADING));
}

TEST_F(gpu_popup_manager_test, on_one_layer_a_later_popup_lies_above_and_showing_the_first_again_keeps_it_below) {
    use_quick_kind(popup_enums::POPUP_LEVELUP_CHARACTER);
    use_quick_kind(popup_enums::POPUP_CARD_PREVIEW);
    popups().show(popup_enums::POPUP_LEVELUP_CHARACTER);
    popups().show(popup_enums::POPUP_CARD_PREVIEW);
    ASSERT_TRUE(frames_until([&] { return popups().is_show(popup_enums::POPUP_CARD_PREVIEW); }));
    popups().show(popup_enums::POPUP_LEVELUP_CHARACTER);
    const auto top = layer(layer_enum::LAYER_POPUP_TOP);
    // Within a layer, index 1 lies above index 0. Had the second show attached the level-up popup
    // anew, the two indices would be swapped.
    EXPECT_EQ(0, top->child_index(instance(popup_enums::POPUP_LEVELUP_CHARACTER).get()));
    EXPECT_EQ(1, top->child_index(instance(popup_enums::POPUP_CARD_PREVIEW).get()));
}

TEST_F(gpu_popup_manager_test, removing_a_visible_popup_makes_it_vanish_without_its_hide) {
    // This kind does not remove itself when hidden, so its disappearance below can come from
    // remove_item() alone.
    use_quick_kind(popup_enums::POPUP_PAUSE, false);
    popups().show(popup_enums::POPUP_PAUSE);
    ASSERT_TRUE(frames_until([&] { return popups().is_show(popup_enums::POPUP_PAUSE); }));
    // Held weakly, because a shared pointer here would keep the popup alive and expired() could
    // not turn true.
    std::weak_ptr<ui_test::test_popup> pause = instance(popup_enums::POPUP_PAUSE);
    EXPECT_TRUE(popups().remove_item(popup_enums::POPUP_PAUSE));
    EXPECT_EQ(0, layer(layer_enum::LAYER_PAUSE)->num_children());
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_PAUSE));
    EXPECT_FALSE(logged("5 hidden"));
    EXPECT_FALSE(popups().remove_item(popup_enums::POPUP_PAUSE));
    // The layer is empty at once, but the object gets one frame to be freed.
    frames(1);
    EXPECT_TRUE(pause.expired());
}

TEST_F(gpu_popup_manager_test, the_message_shortcut_skips_null_buttons) {
    use_quick_kind(popup_enums::POPUP_COMMON);
    auto ok = std::make_shared<common_popup_btn_data>(0, nullptr);
    auto cancel = std::make_shared<common_popup_btn_data>(1, nullptr);
    EXPECT_TRUE(popups().show_common_popup("line 1\nline 2", {ok, nullptr, cancel}));
    auto data = instance(popup_enums::POPUP_COMMON)->kept().as_object<common_popup_data>();
    ASSERT_TRUE(data);
    EXPECT_EQ("line 1\nline 2", data->desc_data()->desc());
    // The null in the middle is dropped and the rest close up: cancel, third in the list, answers
    // to index 1, and index 2 has no button.
    EXPECT_EQ(ok, data->get_btn_data(0));
    EXPECT_EQ(cancel, data->get_btn_data(1));
    EXPECT_FALSE(data->get_btn_data(2));
    EXPECT_FALSE(common_popup_data(data->desc_data(), nullptr).get_btn_data(0));
}

TEST_F(gpu_popup_manager_test, the_confirm_shortcut_needs_a_callback_and_hands_it_on) {
    use_quick_kind(popup_enums::POPUP_COMMON_CONFIRM);
    EXPECT_FALSE(popups().show_common_confirm_popup("OK", "sure?", nullptr));
    // The missing callback is noticed before a popup is made, so there is no instance at all.
    EXPECT_FALSE(instance(popup_enums::POPUP_COMMON_CONFIRM));
    int confirmed = 0;
    EXPECT_TRUE(popups().show_common_confirm_popup("OK", "sure?", [&] { ++confirmed; }));
    // This reference points into the popup. It holds because the popup stays attached and no frame
    // runs before its last use.
    const rt::payload& arg = instance(popup_enums::POPUP_COMMON_CONFIRM)->kept();
    EXPECT_EQ("OK", arg["btn_str"].as_text());
    EXPECT_EQ("sure?", arg["desc"].as_text());
    arg["callback"].call();
    EXPECT_EQ(1, confirmed);
}

// The expired-promotion question of the logic is the message popup with
// Cancel on the left and OK, which buys again, on the right.
TEST_F(gpu_popup_manager_test, the_logics_question_is_the_message_popup_with_cancel_and_ok) {
    use_quick_kind(popup_enums::POPUP_COMMON);
    // The event manager belongs to the logic and reaches the popups through these hooks, so they
    // go in before it asks its question.
    ui::popup::gpu::popup_manager::install_hooks();
    int bought = 0;
    EXPECT_TRUE(logic::event::event_manager::getInstance().show_expired_popup([&] { ++bought; }));
    auto data = instance(popup_enums::POPUP_COMMON)->kept().as_object<common_popup_data>();
    ASSERT_TRUE(data);
    EXPECT_EQ(logic::event::event_manager::EXPIRED_TEXT, data->desc_data()->desc());
    EXPECT_EQ(ui::popups::common::common_popup::BTN_CANCEL, data->get_btn_data(0)->index());
    EXPECT_FALSE(data->get_btn_data(0)->callback());
    EXPECT_EQ(ui::popups::common::common_popup::BTN_OK, data->get_btn_data(1)->index());
    data->get_btn_data(1)->callback()();
    EXPECT_EQ(1, bought);
}

}  // namespace
