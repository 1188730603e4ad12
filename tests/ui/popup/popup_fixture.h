#pragma once
// Popups of test kinds on the headless phone, with a resource root in a
// temporary directory holding the test atlas and the loading circle.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "../ui_fixture.h"
#include "common_lib/layer/gpu/layer_manager.h"
#include "conf.h"
#include "loading/loading_manager.h"
#include "support/game_settings.h"
#include "runtime/core/random.h"
#include "runtime/io/local_store.h"
#include "test_popup.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_manager.h"

namespace ui_test {

class popup_fixture : public ui_fixture {
public:
    using ui_fixture::ui_fixture;
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() / ("kolu_ui_" + std::to_string(rt::random::entropy_u64()));
        write_loading_pack(root_);
        write_test_atlas(root_, "popups/test/test");
        conf::set_cdnurl(root_.string() + "/");
        phone_.add_screens_with_plain_field();
    }
    // A store write may still be in flight on the writer thread: let it end
    // before the directory goes.
    void TearDown() override {
        rt::local_store::wait_for_writes();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // Gives the kind a test popup class; the last instance made is kept weakly.
    void use_kind(unsigned in_kind, test_popup_options in_options = {}) {
        ui::popup::gpu::popup_factory::getInstance().add_kind(in_kind, [this, in_kind, in_options] {
            auto p = std::make_shared<test_popup>(in_options, log_);
            made_[in_kind] = p;
            ++made_count_[in_kind];
            return p;
        });
    }
    std::shared_ptr<test_popup> instance(unsigned in_kind) { return made_[in_kind].lock(); }

    ui::popup::gpu::popup_manager& popups() { return ui::popup::gpu::popup_manager::getInstance(); }
    loading::loading_manager& overlays() { return loading::loading_manager::getInstance(); }
    bool circle_up() { return overlays().circle() && overlays().circle()->blocking(); }
    // Whether what lies beneath the loading overlays takes touches.
    bool lower_touchable() { return common_lib::layer::gpu::layer_manager::getInstance()->lower_touchable(); }

    // Frames until the condition holds, at most two seconds of them.
    bool frames_until(const std::function<bool()>& in_done) {
        for (int i = 0; i < 120 && !in_done(); ++i) phone_.frame();
        return in_done();
    }
    void frames(int in_count) {
        for (int i = 0; i < in_count; ++i) phone_.frame();
    }
    bool logged(const std::string& in_event) const {
        return std::find(log_.events.begin(), log_.events.end(), in_event) != log_.events.end();
    }

    // A desktop build reads atlas sheets as PNG.
    static constexpr const char* DESKTOP_BUILD = R"({"build_mode": "local"})";
    kolu_test::game_settings settings_{DESKTOP_BUILD};
    popup_log log_;
    std::map<unsigned, std::weak_ptr<test_popup>> made_;
    std::map<unsigned, int> made_count_;
    std::filesystem::path root_;
};

}  // namespace ui_test
