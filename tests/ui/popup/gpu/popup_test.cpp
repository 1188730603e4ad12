// The life of a popup: its build behind the loading circle, its first show
// with the kept argument, show and hide animations, the outside tap, and
// its removal from inside its own hide animation.
#include "ui/popup/gpu/popup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../popup_fixture.h"
#include "runtime/render/atf_codec.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/tween/tween_enum.h"

namespace {

using ui::popup::gpu::popup_enums;
using ui::tween::tween_enum;

// Kind number 8, which is why the log lines below start with "8".
constexpr unsigned SHOP = popup_enums::POPUP_SHOP;

// Follows one popup through the lines test_popup logs: "show" with the kept argument when a show
// takes effect, "shown" when the entrance has ended, "hidden" from onHide() and "failed" when the
// build breaks off.
class gpu_popup_test : public ui_test::popup_fixture {
public:
    // Shows the shop with its atlas and waits until it has popped in.
    std::shared_ptr<ui_test::test_popup> open_shop(ui_test::test_popup_options in_options = {}) {
        use_kind(SHOP, in_options);
        popups().show(SHOP, "tab 0");
        // Waits for "8 shown" and not for "8 show", so the entrance is over and the group has its
        // full size when the caller goes on. It is an EXPECT because ASSERT cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(frames_until([&] { return logged("8 shown"); }));
        return instance(SHOP);
    }
};

TEST_F(gpu_popup_test, first_show_waits_for_the_build_and_shows_the_last_argument_kept) {
    use_kind(SHOP);
    EXPECT_TRUE(popups().show(SHOP, "tab 1"));
    // Both calls are accepted although nothing can be shown yet. test_popup stores the argument
    // before popup::show() turns the early call down, so "tab 2" replaces "tab 1".
    EXPECT_TRUE(popups().show(SHOP, "tab 2"));
    auto shop = instance(SHOP);
    ASSERT_TRUE(shop);
    EXPECT_FALSE(shop->visible());
    EXPECT_TRUE(circle_up());
    EXPECT_FALSE(lower_touchable());

    ASSERT_TRUE(frames_until([&] { return shop->visible(); }));
    EXPECT_EQ(1, shop->builds());
    EXPECT_EQ(1, made_count_[SHOP]);
    // Compares the whole log: a single line proves that neither early call counted as a show of
    // its own.
    EXPECT_EQ((std::vector<std::string>{"8 show tab 2"}), log_.events);
    EXPECT_TRUE(popups().is_show(SHOP));
    EXPECT_EQ(tween_enum::STATE_PLAYING_SHOW, shop->tween_state());
    // Centred on the 768-unit-wide design screen, the group pops in from half size.
    EXPECT_DOUBLE_EQ(400, shop->group_width_);
    // The tolerance leaves room for the tween having moved on in the frame that made the popup
    // visible.
    EXPECT_NEAR(0.5, shop->group()->scale_x(), 0.1);

    ASSERT_TRUE(frames_until([&] { return logged("8 shown"); }));
    EXPECT_DOUBLE_EQ(1, shop->group()->scale_x());
    // (768 - 400) / 2 = 184 across. Down, content 300 high that starts at 532 has its middle at
    // 682.
    EXPECT_DOUBLE_EQ(184, shop->group()->x());
    EXPECT_DOUBLE_EQ(532, shop->group()->y());
    EXPECT_NEAR(0.5, shop->dark()->alpha(), 1e-9);
    EXPECT_FALSE(circle_up());
    EXPECT_TRUE(lower_touchable());
}

TEST_F(gpu_popup_test, showing_again_replays_the_entrance_with_the_new_argument) {
    auto shop = open_shop();
    EXPECT_TRUE(popups().show(SHOP, "tab 3"));
    // Exactly 0.5 this time, since no frame runs between the show and this line. The popup is
    // already built, so the new argument is logged at once too.
    EXPECT_DOUBLE_EQ(0.5, shop->group()->scale_x());
    EXPECT_TRUE(logged("8 show tab 3"));
    EXPECT_EQ(1, made_count_[SHOP]);
}

TEST_F(gpu_popup_test, a_hide_plays_out_and_removes_the_popup_which_is_freed_after_the_turn) {
    // Kept weakly so that the test does not own the popup and can see it being freed.
    std::weak_ptr<ui_test::test_popup> shop = open_shop();
    EXPECT_TRUE(popups().hide(SHOP));
    // is_show() turns false when the hide starts, not when it ends.
    EXPECT_FALSE(popups().is_show(SHOP));
    EXPECT_FALSE(shop.lock()->hide());  // already shrinking away
    EXPECT_EQ(tween_enum::STATE_PLAYING_HIDE, shop.lock()->tween_state());
    ASSERT_TRUE(frames_until([&] { return logged("8 hidden"); }));
    // Removed inside its own hide animation: off its layer at once, freed at the turn's end.
    EXPECT_EQ(0, layer(common_lib::layer::layer_enum::LAYER_POPUP_SHOP)->num_children());
    EXPECT_TRUE(shop.expired());
    EXPECT_FALSE(popups().hide(SHOP));

    // The next show builds a new instance.
    popups().show(SHOP, "again");
    ASSERT_TRUE(frames_until([&] { return logged("8 show again"); }));
    EXPECT_EQ(2, made_count_[SHOP]);
}

TEST_F(gpu_popup_test, a_show_during_the_hide_turns_it_back_into_a_show) {
    auto shop = open_shop();
    popups().hide(SHOP);
    frames(10);
    EXPECT_TRUE(popups().show(SHOP, "back"));
    EXPECT_EQ(tween_enum::STATE_PLAYING_SHOW, shop->tween_state());
    // Long enough for the abandoned hide to have ended. Had it kept running, it would have logged
    // "8 hidden" and, as this kind removes itself, taken the popup with it.
    frames(60);
    EXPECT_FALSE(logged("8 hidden"));
    EXPECT_TRUE(popups().is_show(SHOP));
    EXPECT_EQ(1, made_count_[SHOP]);
}

TEST_F(gpu_popup_test, a_hide_asked_for_during_the_build_is_applied_when_the_build_completes) {
    use_kind(SHOP);
    popups().show(SHOP, "tab 1");
    EXPECT_TRUE(popups().hide(SHOP));
    std::weak_ptr<ui_test::test_popup> shop = instance(SHOP);
    // onHide() runs even though the popup was never shown, so a kind that removes itself is
    // removed here just as after a normal hide.
    ASSERT_TRUE(frames_until([&] { return logged("8 hidden"); }));
    EXPECT_FALSE(logged("8 show tab 1"));
    EXPECT_TRUE(frames_until([&] { return !circle_up(); }));
    EXPECT_TRUE(shop.expired());
}

TEST_F(gpu_popup_test, a_show_after_a_hide_during_the_build_still_shows) {
    use_kind(SHOP);
    popups().show(SHOP, "tab 1");
    popups().hide(SHOP);
    // The last request wins: this show cancels the hide that was waiting for the build.
    popups().show(SHOP, "tab 2");
    ASSERT_TRUE(frames_until([&] { return logged("8 show tab 2"); }));
    EXPECT_FALSE(logged("8 hidden"));
}

TEST_F(gpu_popup_test, a_tap_outside_the_content_closes_it_and_one_on_its_border_does_not) {
    auto shop = open_shop();
    // The group spans 184..584 across and 532..832 down.
    phone_.app().tap(184, 600);
    // The bottom right corner, 184 + 400 and 532 + 300. The border counts as inside, so the tap
    // that closes has to land at 183.
    phone_.app().tap(584, 832);
    EXPECT_TRUE(popups().is_show(SHOP));
    phone_.app().tap(183, 600);
    EXPECT_FALSE(popups().is_show(SHOP));
    EXPECT_TRUE(shop->did_click_);
}

TEST_F(gpu_popup_test, a_close_button_acts_once_a_show_with_its_spring_and_hides_the_popup) {
    ui_test::test_popup_options options;
    // The popup must outlive its hide, so that the second show meets the same object with its
    // did_click_ still set from the first press.
    options.remove_on_hide = false;
    auto shop = open_shop(options);
    auto close = ui::util::gpu::util::init_img_using_texture(shop->group(), ui_test::solid(40, 40));
    auto& springs = ui::tween::tween_button_manager::getInstance();
    // Other springs may be running in the shared manager, so the test compares with the count
    // before the press.
    const std::size_t springs_before = springs.size();

    shop->close_by(close);
    shop->close_by(close);
    EXPECT_EQ(springs_before + 1, springs.size()) << "the second press does nothing";
    ASSERT_TRUE(frames_until([&] { return logged("8 hidden"); }));
    EXPECT_FALSE(popups().is_show(SHOP));

    // Shown again, its close button acts again.
    popups().show(SHOP, "again");
    // A show has to clear did_click_, or the close button of a reused popup would stay dead.
    ASSERT_TRUE(frames_until([&] { return popups().is_show(SHOP) && !shop->did_click_; }));
    shop->close_by(close);
    EXPECT_FALSE(popups().is_show(SHOP));
}

TEST_F(gpu_popup_test, taps_are_ignored_while_the_circle_still_fades_out) {
    use_kind(SHOP);
    popups().show(SHOP, "tab 1");
    auto shop = instance(SHOP);
    ASSERT_TRUE(frames_until([&] { return shop->visible(); }));
    EXPECT_FALSE(lower_touchable());
    // The content starts at 184, so this is an outside tap. It would close the popup if the circle
    // did not still block touches.
    phone_.app().tap(50, 50);
    EXPECT_TRUE(popups().is_show(SHOP));
}

TEST_F(gpu_popup_test, a_popup_without_overlay_lets_touches_through_to_the_layers_below) {
    int below = 0;
    auto btn = ui::util::gpu::util::init_btn_using_texture(screen(), ui_test::solid(100, 100), nullptr,
                                                           [&](rt::event&) { ++below; }, 0, 0);
    ui_test::test_popup_options options;
    options.need_bg = false;
    open_shop(options);
    // The point lies on the 100 x 100 button and outside the popup's content. Without an overlay
    // the tap reaches the button and does not close the popup either.
    phone_.app().tap(50, 50);
    EXPECT_EQ(1, below);
    EXPECT_TRUE(popups().is_show(SHOP));
}

TEST_F(gpu_popup_test, a_popup_without_animation_shows_and_hides_at_once) {
    ui_test::test_popup_options options;
    options.use_tween = false;
    options.remove_on_hide = false;
    use_kind(popup_enums::POPUP_PAUSE, options);
    popups().show(popup_enums::POPUP_PAUSE, "paused");
    ASSERT_TRUE(frames_until([&] { return logged("5 show paused"); }));
    EXPECT_TRUE(popups().hide(popup_enums::POPUP_PAUSE));
    EXPECT_TRUE(logged("5 hidden"));
    // onShow() marks the end of the entrance animation, and without a tween there is none. Work
    // placed in onShow() does not run for such a kind.
    EXPECT_FALSE(logged("5 shown"));
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_PAUSE));
    // It stays built and shows again without a rebuild.
    popups().show(popup_enums::POPUP_PAUSE);
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_PAUSE));
    EXPECT_EQ(1, instance(popup_enums::POPUP_PAUSE)->builds());
}

TEST_F(gpu_popup_test, the_build_leaves_the_circle_up_while_another_load_still_holds_it) {
    // The circle stays up while any hold remains. This one is taken before the build, so the popup
    // giving up its own claim must not bring the circle down.
    loading::loading_hold other = overlays().show_circle();
    auto shop = open_shop();
    EXPECT_TRUE(circle_up());
    EXPECT_FALSE(lower_touchable());
    other.release(false);
    EXPECT_FALSE(circle_up());
}

TEST_F(gpu_popup_test, an_atlas_that_fails_ends_the_build_and_lets_the_circle_go) {
    ui_test::test_popup_options options;
    options.atlas = "popups/missing/";
    use_kind(SHOP, options);
    popups().show(SHOP, "tab 1");
    std::weak_ptr<ui_test::test_popup> shop = instance(SHOP);
    EXPECT_TRUE(circle_up());
    ASSERT_TRUE(frames_until([&] { return logged("8 failed"); }));
    // Gives the circle time to fade out after the failure.
    frames(20);
    EXPECT_FALSE(circle_up());
    EXPECT_TRUE(lower_touchable());
    EXPECT_TRUE(shop.expired());
    EXPECT_FALSE(popups().is_show(SHOP));
    // The failed popup has been removed, so there is nothing left to hide and the next show would
    // start a new build.
    EXPECT_FALSE(popups().hide(SHOP));
    EXPECT_EQ(0, layer(common_lib::layer::layer_enum::LAYER_POPUP_SHOP)->num_children());
}

// Its map and sheet lie in the folder it names, named after the folder; a
// phone reads the sheet from the cache's "atf/" folder instead.
TEST_F(gpu_popup_test, on_a_phone_the_atlas_sheet_of_the_folder_comes_from_the_caches_atf_folder) {
    kolu_test::game_settings phone(R"({"build_mode":"release_mobile_android"})");
    conf::set_cdnurl(root_.string() + "/");
    std::filesystem::create_directories(root_ / "images" / "atf");
    const auto sheet = rt::atf_codec::encode(rt::bitmap(400, 300, 0xFFFFFFFF));
    // The sheet is named after the atlas folder: "popups/test/" becomes "atf/test.atf".
    std::ofstream(root_ / "images" / "atf" / "test.atf", std::ios::binary)
        .write(reinterpret_cast<const char*>(sheet.data()), static_cast<std::streamsize>(sheet.size()));
    auto shop = open_shop();
    // A failed build would have removed the popup and left this pointer null.
    ASSERT_TRUE(shop);
    EXPECT_TRUE(shop->visible());
    EXPECT_FALSE(logged("8 failed"));
}

TEST_F(gpu_popup_test, an_atlas_arriving_after_the_popup_was_removed_builds_nothing) {
    use_kind(SHOP);
    popups().show(SHOP, "tab 1");
    std::weak_ptr<ui_test::test_popup> shop = instance(SHOP);
    EXPECT_TRUE(popups().remove_item(SHOP));
    // Its claim on the circle ended with the removal.
    EXPECT_TRUE(frames_until([&] { return !circle_up(); }));
    // Time for the atlas to arrive with no popup left to receive it.
    frames(30);
    EXPECT_TRUE(shop.expired());
    // An empty log rules out a late show and also a "failed": a build cut off by removal is not
    // reported as a failure.
    EXPECT_TRUE(log_.events.empty());
}

}  // namespace
