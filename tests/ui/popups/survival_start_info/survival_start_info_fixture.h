#pragma once
// The survival start information as the program registers it, over the
// stage start information's fixture (its stage table holds the survival
// stage), with the random-box table of a fever and a dash box. The lobby
// (29), the box popup (65) and the season notice (55) are test popups that
// log their shows; the level strip (27) is a probe that counts its shows
// and hides.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../start_info/start_info_fixture.h"
#include "logic/random_box/local_data.h"
#include "logic/random_box/random_box_manager.h"
#include "logic/survival/connect_manager.h"
#include "logic/world_tables_fixture.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popups/survival_start_info/survival_start_info.h"

namespace ui_test {

// Stands for the level strip: it counts and draws nothing, so it takes no taps.
class strip_probe : public ui::popup::gpu::popup {
public:
    strip_probe(int& io_shows, int& io_hides) : popup(false, false), shows_(io_shows), hides_(io_hides) {}
    bool show(const rt::payload&) override {
        ++shows_;
        return true;
    }
    bool hide(bool) override {
        ++hides_;
        return true;
    }

private:
    int& shows_;
    int& hides_;
};

class survival_start_info_fixture : public start_info_fixture {
public:
    static constexpr std::int32_t FEVER_BOX = 0;
    static constexpr std::int32_t DASH_BOX = 1;

    void SetUp() override {
        start_info_fixture::SetUp();
        art_.unpack(root_, {"images/popups/survival_start_info/survival_start_info.xml",
                            "images/popups/survival_start_info/survival_start_info.png"});
        ASSERT_EQ(static_cast<std::int32_t>(STAGE_SURVIVAL), logic::stage_data::local_data::getInstance().survival_mode_index());
        logic::random_box::local_data::getInstance().process_after_load(
            kolu_test::table_file_text(R"([{"i": 0, "t": 0, "v": 3}, {"i": 1, "t": 1, "v": 50}])"), false);
        seen_all_helps();
        using ui::popup::gpu::popup_enums;
        for (unsigned kind :
             {popup_enums::POPUP_SURVIVAL_READY, popup_enums::POPUP_RANDOM_BOX_PICK, popup_enums::POPUP_SURVIVAL_COMMON})
            use_kind(kind);
        ui::popup::gpu::popup_factory::getInstance().add_kind(popup_enums::POPUP_SURVIVAL_LEVEL, [this] {
            return std::make_shared<strip_probe>(strip_shows_, strip_hides_);
        });
        ui::popups::survival_start_info::survival_start_info::install();
    }

    static logic::random_box::random_box_manager& box() { return logic::random_box::random_box_manager::getInstance(); }

    // The season's end-time answer: minutes left.
    static void season_ends_in(std::int32_t in_minutes) {
        logic::survival::connect_manager::getInstance().on_get_end_time_ans({"0", std::to_string(in_minutes)});
    }
    // Offline: client mode, where the request layer sends nothing.
    static void play_offline() { conf::set_use_server(false); }

    std::shared_ptr<ui::popups::survival_start_info::survival_start_info> survival_popup() {
        return on_layer<ui::popups::survival_start_info::survival_start_info>(common_lib::layer::layer_enum::LAYER_POPUP);
    }
    bool is_open() {
        auto shown = survival_popup();
        return shown && shown->visible();
    }
    // Opens it as the survival wait does and waits until it has popped in.
    std::shared_ptr<ui::popups::survival_start_info::survival_start_info> open_survival() {
        EXPECT_TRUE(
            logic::game::game_manager::getInstance().show_start_info_popup(0, static_cast<int>(STAGE_SURVIVAL), true));
        EXPECT_TRUE(until_shown<ui::popups::survival_start_info::survival_start_info>([this] { return survival_popup(); }));
        frames(40);
        return survival_popup();
    }
    void press_survival_start() { tap_on(*survival_popup()->start_button()->button()); }
    // Frames through the 0.8 s heart flight, the hide and the 800 ms after it.
    void fly_and_wait() { frames(110); }
    std::size_t sent(const std::string& in_packet) const { return server_->received(in_packet).size(); }

    int strip_shows_ = 0;
    int strip_hides_ = 0;
};

}  // namespace ui_test
