/*
 * Checks how the address of the terms page is made from the "terms_url" setting and how the terms
 * popup answers its buttons. The address test sets up new settings for each row, while the popup
 * tests share one settings object owned by the fixture. The fixture listens on the game bus,
 * counting agreements and collecting the page addresses asked for, so a tap is judged by the
 * events it causes and by whether the popup stays open.
 */
#include "ui/popups/service_terms/service_terms.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../common/common_popup_fixture.h"
#include "common_lib/layer/layer_enum.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "runtime/codec/picture_encoder.h"
#include "runtime/text/fonts.h"
#include "support/game_settings.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popups/option/option_popups.h"

namespace ui::popups::service_terms {
namespace {

namespace fs = std::filesystem;
using logic::game::game_enum;
using ui::popup::gpu::popup_enums;

TEST(service_terms_page_test, only_a_web_address_gives_the_terms_page) {
    struct row {
        const char* setting;
        const char* page;
    };
    for (const row& r : {row{"https://terms.example", "https://terms.example/doc/service_cn.html"},
                         row{"http://terms.example/", "http://terms.example/doc/service_cn.html"},
                         row{"", ""}, row{"file:///etc", ""}, row{"javascript:alert(1)", ""},
                         row{"terms.example", ""}}) {
        // The setting is pasted into the JSON unescaped, so a row may not hold quotes or
        // backslashes. The object lasts for one pass of the loop, which keeps the rows apart.
        kolu_test::game_settings settings(std::string(R"({"terms_url": ")") + r.setting + "\"}");
        EXPECT_EQ(service_terms::terms_page_url(), r.page) << r.setting;
    }
}

class service_terms_test : public ui_test::common_popup_fixture {
public:
    void SetUp() override {
        common_popup_fixture::SetUp();
        ASSERT_TRUE(rt::fonts::current().register_pack_file(fs::path(KOLU_APP_DIR) / "font/nanum.pack"));
        option::option_popups::install();
        auto& bus = logic::game::game_bus::getInstance();
        agree_listener_ = bus.add_listener(game_enum::EVENT_AGREE_SERVICE_TERMS, [this](rt::event&) { ++agreed_; });
        // The address is kept from the event itself, in order of arrival, so repeated requests for
        // the same page can be told from a single one.
        page_listener_ = bus.add_listener(game_enum::EVENT_SHOW_WEBPAGE, [this](rt::event& in_event) {
            pages_.push_back(in_event.data["data"]["url"].as_text());
        });
    }
    void TearDown() override {
        popups().remove_item(popup_enums::POPUP_SERVICE_TERMS);
        common_popup_fixture::TearDown();
    }

    std::shared_ptr<service_terms> open() {
        EXPECT_TRUE(popups().show(popup_enums::POPUP_SERVICE_TERMS));
        auto find = [this] { return on_layer<service_terms>(common_lib::layer::layer_enum::LAYER_POPUP); };
        EXPECT_TRUE(until_shown<service_terms>(find));
        return find();
    }

    // Built with the fixture, before SetUp runs, so the address is already in place when the popup
    // is opened.
    kolu_test::game_settings terms_{R"({"build_mode": "local", "terms_url": "https://terms.example"})"};
    int agreed_ = 0;
    std::vector<std::string> pages_;
    // The subscriptions come after the counter and the list their listeners write to, so they are
    // destroyed first.
    rt::subscription agree_listener_;
    rt::subscription page_listener_;
};

TEST_F(service_terms_test, details_open_the_page_each_time_and_agree_acts_once) {
    auto popup = open();
    ASSERT_TRUE(popup);
    const auto png = rt::picture_encoder::png(phone_.app().screenshot());
    ASSERT_TRUE(png);
    std::ofstream(fs::temp_directory_path() / "kolu_service_terms.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));

    tap_outside();
    frames(30);
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_SERVICE_TERMS)) << "a tap outside is no answer";
    tap_on(*popup->detail_button());
    tap_on(*popup->detail_button());
    // Reading the details is no answer to the terms: the popup stays usable and the second tap
    // asks for the page again.
    EXPECT_EQ(pages_, (std::vector<std::string>{"https://terms.example/doc/service_cn.html",
                                                "https://terms.example/doc/service_cn.html"}));
    // The first agreement settles the popup. The second tap and the cancel that follows, with no
    // frames in between, must change nothing, so the count ends at 1.
    tap_on(*popup->agree_button());
    tap_on(*popup->agree_button());
    tap_on(*popup->cancel_button());
    frames(60);
    EXPECT_EQ(agreed_, 1);
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_SERVICE_TERMS));
}

TEST_F(service_terms_test, disagree_closes_without_agreeing) {
    auto popup = open();
    ASSERT_TRUE(popup);
    // The reverse order of the test above: once cancelled, the popup must ignore an agree tap that
    // arrives before it has closed.
    tap_on(*popup->cancel_button());
    tap_on(*popup->agree_button());
    frames(60);
    EXPECT_EQ(agreed_, 0);
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_SERVICE_TERMS));
}

}  // namespace
}  // namespace ui::popups::service_terms
