#pragma once
// A popup kind for the tests: it builds from a small atlas in the resource
// cache behind the loading circle, or at once from shared textures, keeps
// its show argument as every kind does, records what happens to it, and
// may remove itself and pop the queue when it hides, as most kinds do.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "runtime/codec/picture_encoder.h"
#include "runtime/render/bitmap.h"
#include "runtime/skeleton/skeleton_pack.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popup/popup_queue_drain.h"
#include "ui/popups/common/common_popup_data.h"
#include "ui/util/gpu/util.h"

namespace ui_test {

// What every test popup did, by kind, in order.
struct popup_log {
    std::vector<std::string> events;
    void add(unsigned in_kind, const std::string& in_what) { events.push_back(std::to_string(in_kind) + " " + in_what); }
};

struct test_popup_options {
    bool from_atlas = true;  // else built at once from a plain texture
    std::string atlas = "popups/test/";  // the folder of its atlas
    bool need_bg = true;
    bool use_tween = true;
    bool remove_on_hide = true;
    bool pop_queue_on_hide = false;
};

class test_popup : public ui::popup::gpu::popup {
public:
    test_popup(test_popup_options in_options, popup_log& in_log)
        : popup(in_options.need_bg, in_options.use_tween), options_(std::move(in_options)), log_(in_log) {
        if (options_.remove_on_hide) set_removed_when_hidden();
    }

    bool show(const rt::payload& in_obj = {}) override {
        if (!in_obj.is_null()) kept_ = in_obj;
        if (!popup::show(in_obj)) return false;
        log_.add(kind(), "show " + describe(kept_));
        return true;
    }
    const rt::payload& kept() const { return kept_; }
    // The argument as the log shows it: a text, a number, a message's text, else "-".
    static std::string describe(const rt::payload& in_obj) {
        if (in_obj.type() == rt::payload::kind::text) return in_obj.as_text();
        if (in_obj.is_number()) return std::to_string(in_obj.as_int());
        if (auto data = in_obj.as_object<ui::popups::common::common_popup_data>()) return data->desc_data()->desc();
        return "-";
    }
    int builds() const { return builds_; }
    using popup::close_by;
    using popup::did_click_;
    using popup::group_height_;
    using popup::group_width_;

protected:
    void init() override {
        if (options_.from_atlas) {
            show_loading_circle();
            make_atlas(options_.atlas);
        } else {
            init_contents();
        }
    }
    void init_contents() override {
        ++builds_;
        init_group();
        img_bg_ = atlas_ ? ui::util::gpu::util::init_img(group_, atlas_, "bg")
                         : ui::util::gpu::util::init_img_using_texture(
                               group_, rt::texture::from_bitmap(rt::bitmap(400, 300, 0xFFFFFFFF)));
        complete_init();
    }
    void onShow() override { log_.add(kind(), "shown"); }
    void onHide() override {
        popup::onHide();
        log_.add(kind(), "hidden");
        if (options_.pop_queue_on_hide) ui::popup::popup_queue_drain::pop();
    }
    void on_build_failed() override {
        popup::on_build_failed();
        log_.add(kind(), "failed");
    }

private:
    test_popup_options options_;
    popup_log& log_;
    rt::payload kept_;
    int builds_ = 0;
};

// Writes the test atlas (one 400 x 300 "bg") under the resource root.
inline void write_test_atlas(const std::filesystem::path& in_cdn_root, const std::string& in_atlas) {
    const auto base = in_cdn_root / "images" / in_atlas;
    std::filesystem::create_directories(base.parent_path());
    std::ofstream(base.string() + ".xml")
        << R"(<TextureAtlas imagePath="test.png"><SubTexture name="bg" x="0" y="0" width="400" height="300"/></TextureAtlas>)";
    const auto png = *rt::picture_encoder::png(rt::bitmap(400, 300, 0xFFFFFFFF));
    std::ofstream(base.string() + ".png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

// The loading circle's animation, so the circle really shows.
inline void write_loading_pack(const std::filesystem::path& in_cdn_root) {
    const std::string json = R"({"name":"loading","armatures":[{"name":"loading","bones":[
        {"name":"body","x":75,"y":134,"display":{"texture":"parts/body"}}],
        "animations":[{"name":"loading","loop":true,"duration":24}]}]})";
    const char* atlas = R"(<TextureAtlas><SubTexture name="parts/body" x="0" y="0" width="4" height="4"/></TextureAtlas>)";
    const auto bytes = rt::skeleton_pack::write({json, atlas, *rt::picture_encoder::png(rt::bitmap(4, 4, 0xFFFFFFFF))});
    const auto pack = in_cdn_root / "images/skeleton_anim/loading/loading.pack";
    std::filesystem::create_directories(pack.parent_path());
    std::ofstream(pack, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace ui_test
