/*
 * Classic popups are checked in two ways: the manager must refuse every kind it is asked for, and
 * a small popup built here exercises the base class. That popup builds its content when it joins
 * the stage, and only then can it be shown. While up it fades in over a backdrop and switches off
 * touches on the GPU tree, which hiding normally gives back. Time is stepped by hand, so the fades
 * can be checked halfway.
 */
#include <gtest/gtest.h>

#include <memory>

#include "gpu_main.h"
#include "logic/enums.h"
#include "logic/game/game_manager.h"
#include "support/app/stepped_app.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "ui/popup/popup.h"
#include "ui/popup/popup_factory.h"
#include "ui/popup/popup_manager.h"

namespace {

using logic::enums;

// The factory makes nothing for kinds 0 to 98, and the manager must answer false to each call
// instead of counting or keeping an empty popup.
TEST(classic_popup_manager, no_kind_has_a_classic_popup_so_the_shown_count_stays_zero) {
    kolu_test::resource_dirs dirs;
    auto& manager = ui::popup::popup_manager::getInstance();
    for (unsigned kind = 0; kind <= 98; ++kind) {
        EXPECT_EQ(ui::popup::popup_factory::getInstance().make_popup(kind), nullptr) << kind;
        EXPECT_FALSE(manager.show(kind)) << kind;
        EXPECT_FALSE(manager.is_show(kind)) << kind;
        EXPECT_FALSE(manager.hide(kind)) << kind;
        EXPECT_FALSE(manager.remove_item(kind)) << kind;
    }
    EXPECT_EQ(manager.showing_popup_count(), 0u);
}

// A classic popup with a 200 x 100 content box at (100, 300).
class boxed_popup : public ui::popup::popup {
public:
    boxed_popup() : popup(true, true) {}
    void init() override {
        mc_ = std::make_shared<rt::container>();
        // One white pixel stretched to 200 by 100 gives the content a definite size without any
        // art.
        auto face = std::make_shared<rt::image>(rt::texture::from_bitmap(rt::bitmap(1, 1, 0xFFFFFFFF)));
        face->set_width(200);
        face->set_height(100);
        mc_->add_child(face);
        mc_->set_position(100, 300);
        add_child(mc_);
        // Comes after the size and position are set, since the box is taken from the content as it
        // stands.
        set_mc_rect(mc_, false);
    }
    const std::shared_ptr<rt::container>& content() const { return mc_; }
};

struct classic_popup_test : ::testing::Test {
    kolu_test::resource_dirs dirs;
    kolu_test::game_settings settings;
    kolu_test::stepped_app app;
    std::shared_ptr<gpu_main> gpu_root = gpu_main::create();
    std::shared_ptr<boxed_popup> popup;

    classic_popup_test() {
        // The layout is set before the popup is made, because the backdrop takes its size from it:
        // 768 wide and 1366 * 1.2 = 1639.2 high.
        enums::init_layout(768, 1366, 1.0 / 60);
        popup = std::make_shared<boxed_popup>();
        // The popup finds the tree it must block through the game manager, so this root has to be
        // registered before a popup is shown.
        logic::game::game_manager::getInstance().set_gpu_root(gpu_root);
    }
    void put_on_stage() { app.stage().classic_root()->add_child(popup); }
};

TEST_F(classic_popup_test, it_shows_only_once_its_content_is_built_and_blocks_the_gpu_tree_while_up) {
    EXPECT_FALSE(popup->show()) << "init runs when the popup joins the stage";
    ASSERT_NE(popup->bg(), nullptr);
    EXPECT_EQ(popup->child_index(popup->bg().get()), 0);
    EXPECT_EQ(popup->bg()->width(), 768);
    EXPECT_NEAR(popup->bg()->height(), 1366 * 1.2, 1e-9);
    EXPECT_EQ(popup->bg()->alpha(), 0.3);

    put_on_stage();
    ASSERT_TRUE(popup->show());
    EXPECT_TRUE(popup->visible());
    EXPECT_FALSE(gpu_root->touchable());
    EXPECT_EQ(popup->alpha(), 0);
    // Half the fade has passed after 250 ms, and another 300 ms goes beyond its end, so the alpha
    // must then be exactly 1.
    app.step_ms(250);
    EXPECT_NEAR(popup->alpha(), 0.5, 0.05);
    app.step_ms(300);
    EXPECT_EQ(popup->alpha(), 1);
}

TEST_F(classic_popup_test, a_tap_outside_the_content_fades_it_out_and_gives_the_gpu_tree_its_touches_back) {
    put_on_stage();
    popup->show();
    app.step_ms(600);
    // The content spans x 100 to 300 and y 300 to 400, so this tap falls inside it and the later
    // one at (50, 50) outside.
    app.tap(150, 350);
    app.step_ms(600);
    EXPECT_TRUE(popup->visible()) << "a tap inside the content is ignored";

    app.tap(50, 50);
    EXPECT_TRUE(popup->is_playing_hide_tween());
    EXPECT_FALSE(popup->hide()) << "already fading out";
    app.step_ms(600);
    EXPECT_FALSE(popup->visible());
    EXPECT_TRUE(gpu_root->touchable());
    EXPECT_FALSE(popup->hide()) << "not visible";
}

TEST_F(classic_popup_test, hiding_without_the_fade_happens_at_once_and_may_leave_the_gpu_tree_blocked) {
    put_on_stage();
    popup->show();
    // With the second flag false the popup goes but the GPU tree stays blocked. Left at its
    // default, as in the later call, it gives the touches back.
    EXPECT_TRUE(popup->hide(false, false));
    EXPECT_FALSE(popup->visible());
    EXPECT_FALSE(gpu_root->touchable());
    popup->show();
    EXPECT_TRUE(popup->hide(false));
    EXPECT_TRUE(gpu_root->touchable());
}

TEST_F(classic_popup_test, the_content_box_centres_the_content_and_clear_releases_the_backdrop) {
    put_on_stage();
    EXPECT_TRUE(popup->set_mc_rect(popup->content(), true, 10, 4));
    // The two extra arguments widen the box, and fixed amounts come off it: 200 + 10 - 38 = 172
    // wide and 100 + 4 - 29 = 75 high.
    EXPECT_EQ(popup->mc_width(), 200 + 10 - 38);
    EXPECT_EQ(popup->mc_height(), 100 + 4 - 29);
    EXPECT_FALSE(popup->set_mc_rect(nullptr, false));
    popup->set_mc_rect(popup->content(), false);
    popup->set_scale(2);
    EXPECT_TRUE(popup->refresh_pos());
    // At scale 2 the screen is 384 by 683 in the popup's own units. That gives (384 - 200) / 2 =
    // 92 across and (683 - 100) / 2 = 291.5 down, cut to 291.
    EXPECT_EQ(popup->content()->x(), int((768 / 2.0 - 200) * 0.5));
    EXPECT_EQ(popup->content()->y(), int((1366 / 2.0 - 100) * 0.5));

    // Kept from before the clear, which drops the backdrop, so that its texture can still be asked
    // whether it was disposed.
    auto backdrop_texture = popup->bg()->get_texture();
    EXPECT_TRUE(popup->clear());
    EXPECT_TRUE(backdrop_texture->disposed());
    EXPECT_EQ(popup->bg(), nullptr);
    EXPECT_EQ(popup->num_children(), 0);
    EXPECT_FALSE(popup->show());
    EXPECT_FALSE(popup->refresh_pos());
}

}  // namespace
