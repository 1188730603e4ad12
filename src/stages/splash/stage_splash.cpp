/*
 * Shows two logos for a moment and then opens the login screen. init takes the atlas from the
 * shared registry or loads and registers it, and either way build places the pictures and
 * completes the load. From show on, each step starts the next: the fade in sets the hold timer,
 * the timer calls fade_out, and the end of that fade changes the screen, about 0.3 + 3 + 1 = 4.3
 * seconds in all.
 */
#include "stages/splash/stage_splash.h"

#include "common_lib/file_loader/texture_atlas_loader.h"
#include "common_lib/image/image_manager.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "logic/enums.h"
#include "runtime/core/loop.h"
#include "runtime/device/device_log.h"
#include "runtime/display/asset_registry.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "ui/tween/tween_alpha.h"
#include "ui/util/gpu/util.h"

namespace stages::splash {

namespace {

// Shared with the login screen, which loads it the same way.
constexpr const char* ATLAS_NAME = "login";

// Sets only x; the caller chooses y, as the two logos stand on different sides of the middle. A
// name the atlas lacks gives null, and build then leaves that logo out without moving the other.
std::shared_ptr<rt::image> centred_logo(const std::shared_ptr<rt::texture_atlas>& in_atlas, const char* in_name) {
    const std::shared_ptr<rt::texture> texture = in_atlas->get_texture(in_name);
    if (!texture) return nullptr;
    auto logo = std::make_shared<rt::image>(texture);
    logo->set_x((logic::enums::WIDTH - logo->width()) / 2);
    return logo;
}

}  // namespace

void stage_splash::install() {
    using common_lib::stage::stage_enum;
    common_lib::stage::stage_manager::getInstance()->add_screen(stage_enum::ID_SPLASH,
                                                                [] { return std::make_shared<stage_splash>(); });
}

stage_splash::stage_splash() = default;

stage_splash::~stage_splash() = default;

void stage_splash::init() {
    ui::util::gpu::util::set_origin_scale3(this);
    if (auto shared = rt::asset_registry::main().get_atlas(ATLAS_NAME)) {
        // Even with the atlas at hand the build waits for a timer, so complete_load runs after
        // init has returned, as it does when a load answers later.
        build_timer_ = rt::loop::current().call_after_ms(1, [this, shared] { build(shared); });
        return;
    }
    std::weak_ptr<stage_splash> me = self<stage_splash>();
    const std::string base = conf::baseurl() + logic::enums::IMG_BASE_PATH + "login/";
    common_lib::file_loader::texture_atlas_loader::getInstance().load(
        base + "login.xml", base + "login.png", base + "login.atf", [me](std::shared_ptr<rt::texture_atlas> in_atlas) {
            auto self = me.lock();
            if (!self) return;
            if (!in_atlas) {
                // No logos to show: the player goes on to the login screen,
                // which tells of the broken install, instead of a blank page.
                rt::device_log::write("[stage_splash]splash atlas failed to load");
                common_lib::stage::stage_manager::getInstance()->change_stage(common_lib::stage::stage_enum::ID_LOGIN);
                return;
            }
            // Registered before the build, so the next request for this name finds it and needs no
            // load.
            rt::asset_registry::main().add_atlas(ATLAS_NAME, in_atlas);
            self->build(in_atlas);
        });
}

void stage_splash::build(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    atlas_ = in_atlas;
    const double middle = logic::enums::HEIGHT / 2;
    if (auto white = common_lib::image::image_manager::getInstance().get_texture(ui::util::gpu::util::BG_WHITE)) {
        bg_ = std::make_shared<rt::image>(white);
        bg_->set_width(logic::enums::WIDTH);
        bg_->set_height(logic::enums::HEIGHT * 1.2);
        bg_->set_color(0xFFFFFF);
        add_child(bg_);
    }
    if ((logo_first_ = centred_logo(atlas_, "orlane_logo"))) {
        // LOGO_GAP is kept on each side of the middle, so the logos stand twice that apart. On a
        // height of 1000, a first logo 200 high sits at 500 - 50 - 200 = 250 and ends at 450,
        // while the second starts at 550.
        logo_first_->set_y(middle - LOGO_GAP - logo_first_->height());
        add_child(logo_first_);
    }
    if ((logo_second_ = centred_logo(atlas_, "bexumi_logo"))) {
        logo_second_->set_y(middle + LOGO_GAP);
        add_child(logo_second_);
    }
    complete_load();
}

void stage_splash::show() {
    if (check_loading()) return;
    set_visible(true);
    // Made transparent before the fade starts, so the page does not flash up at full strength.
    set_alpha(0);
    fade_ = std::make_shared<ui::tween::tween_alpha>(shared_from_this(), FADE_IN_SECONDS);
    fade_->start_show([this] { hold_timer_ = rt::loop::current().call_after_ms(HOLD_MS, [this] { fade_out(); }); });
}

void stage_splash::fade_out() {
    fade_ = std::make_shared<ui::tween::tween_alpha>(shared_from_this(), FADE_OUT_SECONDS);
    fade_->start_hide([] {
        common_lib::stage::stage_manager::getInstance()->change_stage(common_lib::stage::stage_enum::ID_LOGIN);
    });
}

void stage_splash::hide() {
    if (!visible()) return;
    if (COMPLETE_LOAD == loading_state()) clear();
    set_visible(false);
}

void stage_splash::clear() {
    reset_load();
    // Replacing the handle lets go of a hold still running, so that it does not start a fade out
    // on a cleared screen.
    hold_timer_ = {};
    for (const auto& each : {bg_, logo_first_, logo_second_}) {
        if (each) remove_child(each.get());
    }
    bg_.reset();
    logo_first_.reset();
    logo_second_.reset();
    // The login screen goes on using the registered atlas.
    atlas_.reset();
}

}  // namespace stages::splash
