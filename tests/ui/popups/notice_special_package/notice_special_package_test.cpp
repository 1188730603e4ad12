// The special-package notice (popup 64), which no screen opens: opened here
// directly, from the notice atlas and the picture the asset build made. Its
// go button and its picture lead to the shop's ruby tab; every other way
// out resumes the world map's arrival chain.
#include "ui/popups/notice_special_package/notice_special_package.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../built_art.h"
#include "../common/common_popup_fixture.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "runtime/display/asset_registry.h"
#include "runtime/text/fonts.h"
#include "support/screenshot_file.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/package_first/package_popups.h"

namespace ui::popups::notice_special_package {
namespace {

namespace fs = std::filesystem;
using ui::popup::gpu::popup_enums;

constexpr unsigned SHOP = 8;

// Opens the notice for real but registers the shop through the fixture, so that a test can count
// both outcomes: a shop opened, or the world map's chain resumed.
class notice_special_package_test : public ui_test::common_popup_fixture {
public:
    void SetUp() override {
        common_popup_fixture::SetUp();
        ASSERT_TRUE(rt::fonts::current().register_pack_file(fs::path(KOLU_APP_DIR) / "font/nanum.pack"));
        ui_test::built_art art;
        art.unpack(root_, {"images/popups/notice/notice.xml", "images/popups/notice/notice.png",
                           std::string("images/") + notice_special_package::PICTURE});
        art.register_atlas("common");
        package_first::package_popups::install();
        // The offer queue and the shop open their popups through the game manager.
        ui::popup::gpu::popup_manager::install_hooks();
        // Going through the fixture gives kind 8 an entry in made_count_ and an instance() to look
        // up, without needing the shop's atlas.
        use_kind(SHOP, {.from_atlas = false});
        resume_sub_ = logic::game::game_bus::getInstance().add_listener(
            logic::game::game_enum::EVENT_SEND_ADDITIONAL_INFO_REQ, [this](rt::event&) { ++resumes_; });
    }
    void TearDown() override {
        // Both popups go before the shared atlas, which the notice draws from.
        popups().remove_item(popup_enums::POPUP_NOTICE_SPECIAL_PACKAGE);
        popups().remove_item(SHOP);
        rt::asset_registry::main().remove_atlas("common");
        common_popup_fixture::TearDown();
    }

    std::shared_ptr<notice_special_package> popup() {
        return on_layer<notice_special_package>(common_lib::layer::layer_enum::LAYER_HELP);
    }
    // The notice takes no payload. A failed wait still returns, perhaps with null, so callers
    // assert the pointer before using it.
    std::shared_ptr<notice_special_package> open() {
        EXPECT_TRUE(popups().show(popup_enums::POPUP_NOTICE_SPECIAL_PACKAGE));
        EXPECT_TRUE(until_shown<notice_special_package>([this] { return popup(); }));
        return popup();
    }
    // Gives the close 40 frames to finish before looking at the layer.
    bool closed() {
        frames(40);
        return popup() == nullptr;
    }
    void tap(const rt::display_object& in_object) {
        tap_on(in_object);
        frames(2);
    }

    int resumes_ = 0;
    rt::subscription resume_sub_;
};

TEST_F(notice_special_package_test, the_go_button_and_the_picture_open_the_ruby_tab_without_resuming_the_chain) {
    auto notice = open();
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->not_today_box()->check());
    tap(*notice->go_button());
    // The first tap runs only two frames, so the close is still playing, and the strong pointer
    // keeps the button there to be tapped. One shop made, not two, shows that the second tap did
    // nothing.
    tap(*notice->go_button());  // once a close is under way, ignored
    ASSERT_TRUE(closed());
    ASSERT_NE(instance(SHOP), nullptr);
    EXPECT_EQ(1, made_count_[SHOP]);
    EXPECT_EQ(0, resumes_);
    // Clears the shop away before the second half. Its build count isn't reset, so the picture's
    // tap takes it from 1 to 2.
    popups().remove_item(SHOP);

    notice = open();
    // The picture turns up some frames after the popup and is null until then, so it can't be
    // tapped straight away.
    ASSERT_TRUE(frames_until([&] { return nullptr != notice->picture(); }));
    kolu_test::save_screenshot(phone_.app().screenshot(), "notice_special_package.png");
    tap(*notice->picture());
    ASSERT_TRUE(closed());
    EXPECT_EQ(2, made_count_[SHOP]);
    // Still 0 after both ways into the shop: neither of them resumes the chain.
    EXPECT_EQ(0, resumes_);
}

// Each way out adds exactly one resume, giving 1, 2 and 3, and none of them makes a shop.
TEST_F(notice_special_package_test, the_box_the_close_button_and_the_backdrop_close_it_and_resume_the_chain) {
    auto notice = open();
    ASSERT_NE(notice, nullptr);
    // Ticking the box is enough to close the notice; no further button is pressed.
    tap(*notice->not_today_box()->button());
    ASSERT_TRUE(closed());
    EXPECT_EQ(1, resumes_);

    notice = open();
    EXPECT_FALSE(notice->not_today_box()->check()) << "each showing starts unticked";
    tap(*notice->close_button());
    ASSERT_TRUE(closed());
    EXPECT_EQ(2, resumes_);

    open();
    // The pointer from open() isn't needed here, as the tap goes to the backdrop and not to a part
    // of the notice.
    tap_outside();
    ASSERT_TRUE(closed());
    EXPECT_EQ(3, resumes_);
    EXPECT_EQ(0, made_count_[SHOP]);
}

}  // namespace
}  // namespace ui::popups::notice_special_package
