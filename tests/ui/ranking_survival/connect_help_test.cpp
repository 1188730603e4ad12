// The offline panel of the ranking screens on the display tree, drawn from
// the shared atlases the asset build made: its picture and line, and its
// connect button opening the login popup for an existing account.
#include "ui/ranking_survival/connect_help.h"

#include <gtest/gtest.h>

#include <memory>

#include "../popups/built_art.h"
#include "../popups/common/common_popup_fixture.h"
#include "common_lib/layer/layer_enum.h"
#include "runtime/display/asset_registry.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/util/gpu/util.h"

namespace ui::ranking_survival {
namespace {

using ui::popup::gpu::popup_enums;

// Tests the panel alone, without a ranking strip around it, and offline, since no login is made.
class connect_help_test : public ui_test::common_popup_fixture {
public:
    void SetUp() override {
        common_popup_fixture::SetUp();
        ui_test::built_art art;
        for (const char* name : {"common", "outgame"}) art.register_atlas(name);
        // Makes the login popup available to the manager, so that a tap on the connect button can
        // really open it.
        use_kind(popup_enums::POPUP_LOGIN_EXIST);
    }
    void TearDown() override {
        // The popup is removed while the shared atlases are still registered.
        popups().remove_item(popup_enums::POPUP_LOGIN_EXIST);
        for (const char* name : {"common", "outgame"}) rt::asset_registry::main().remove_atlas(name);
        common_popup_fixture::TearDown();
    }
    // Puts a panel on the popup layer at a fixed place, where taps can reach it. The button
    // picture comes from the caller; null is allowed and gives a panel without a button.
    std::shared_ptr<connect_help> place(const std::shared_ptr<rt::texture>& in_button) {
        auto panel = std::make_shared<connect_help>(in_button);
        panel->set_position(100, 300);
        layer(common_lib::layer::layer_enum::LAYER_POPUP)->add_child(panel);
        return panel;
    }
};

TEST_F(connect_help_test, shows_the_picture_and_line_and_its_button_opens_the_login_popup) {
    auto panel = place(ui::util::gpu::util::common_texture("social/btn"));
    ASSERT_TRUE(panel->pic());
    EXPECT_DOUBLE_EQ(connect_help::PIC_SCALE, panel->pic()->scale_x()) << "the picture is drawn doubled";
    EXPECT_EQ(text(logic::lang::lang_enum::TXT_SURVIVAL_UNABLE), panel->desc()->text());
    ASSERT_TRUE(panel->connect_button());
    EXPECT_EQ(text(logic::lang::lang_enum::TXT_CONNECT), panel->connect_button()->text_field()->text());
    EXPECT_GT(panel->connect_button()->y(), panel->desc()->y()) << "the button stands under the line";

    // The hidden panel is tapped first, so the login popup is certain to be closed when the second
    // tap has to open it.
    panel->hide();
    tap_on(*panel->connect_button());
    frames(2);
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_LOGIN_EXIST)) << "a hidden panel takes no tap";
    panel->show();
    tap_on(*panel->connect_button());
    ASSERT_TRUE(frames_until([&] { return popups().is_show(popup_enums::POPUP_LOGIN_EXIST); }));

    // After clear() the parts are gone from the panel's own pointers and from the display tree
    // alike, hence the child count of 0.
    panel->clear();
    EXPECT_FALSE(panel->pic());
    EXPECT_FALSE(panel->connect_button());
    EXPECT_EQ(0, panel->num_children());
}

TEST_F(connect_help_test, without_a_button_picture_it_has_no_button) {
    // Only the button depends on the picture; the line of text is still made.
    auto panel = place(nullptr);
    EXPECT_FALSE(panel->connect_button());
    EXPECT_EQ(text(logic::lang::lang_enum::TXT_SURVIVAL_UNABLE), panel->desc()->text());
}

}  // namespace
}  // namespace ui::ranking_survival
