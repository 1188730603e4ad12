/*
 * Works out the screen layout from a size in pixels, and answers the device checks from text and
 * from the stage's shape. init_layout fills the shared sizes, while the checks read their inputs
 * at each call, so a new stage, device text or store address counts from the next call on.
 */
#include "logic/enums.h"

#include <sys/utsname.h>

#include "conf.h"
#include "runtime/display/stage.h"

namespace logic {
namespace {

std::weak_ptr<rt::stage>& stage_ref() {
    // Held weakly, so the checks never keep a stage alive; once it is gone stage_ratio answers
    // false, and so do both resolution checks.
    static std::weak_ptr<rt::stage> stage;
    return stage;
}

std::string& app_store_override() {
    static std::string url;
    return url;
}

bool has_text(const std::string& in_text, const char* in_part) { return in_text.find(in_part) != std::string::npos; }

// The stage's width / height, or none while there is no stage.
bool stage_ratio(double& out_ratio) {
    std::shared_ptr<rt::stage> stage = stage_ref().lock();
    if (!stage || stage->stage_height() <= 0) return false;
    out_ratio = static_cast<double>(stage->stage_width()) / stage->stage_height();
    return true;
}

std::string system_text() {
    utsname names{};
    if (uname(&names) != 0) return "";
    return std::string(names.sysname) + " " + names.release;
}

}  // namespace

const std::string& enums::URL_TERMS_DETAIL_SERVICE() { return conf::terms_url(); }

const std::string& enums::URL_APP_STORE() {
    // An empty override means none, so setting "" brings the build's address back.
    return app_store_override().empty() ? conf::app_store_url() : app_store_override();
}

void enums::set_URL_APP_STORE(std::string in_url) { app_store_override() = std::move(in_url); }

void enums::set_stage(std::weak_ptr<rt::stage> in_stage) { stage_ref() = std::move(in_stage); }

void enums::init_layout(double in_stage_width_px, double in_stage_height_px, double in_a_frame_sec) {
    constexpr double DESIGN_WIDTH = 768;
    constexpr double NORMAL_WIDTH = 500;
    layout_.width = DESIGN_WIDTH;
    layout_.resolution_ratio = in_stage_width_px / DESIGN_WIDTH;
    layout_.height = in_stage_height_px / layout_.resolution_ratio;
    layout_.pc_width = DESIGN_WIDTH;
    layout_.resolution_ratio_pc = in_stage_width_px / DESIGN_WIDTH;
    layout_.resolution_ratio_normal = in_stage_width_px / NORMAL_WIDTH;
    layout_.pc_height = DESIGN_WIDTH * in_stage_height_px / in_stage_width_px;
    layout_.stage_width = in_stage_width_px;
    layout_.stage_height = in_stage_height_px;
    layout_.a_frame_sec = in_a_frame_sec;
    layout_.hero_start_pos_y = layout_.height - HERO_START_POS_FROM_BOTTOM;
    layout_.tile_list_start_y = layout_.hero_start_pos_y - TILE_LIST_ROWS_ABOVE_HERO;
}

const std::string& enums::os_text() {
    static const std::string system = system_text();
    return OS_TEXT.empty() ? system : OS_TEXT;
}

const std::string& enums::manufacturer_text() {
    static const std::string system = system_text();
    return MANUFACTURER_TEXT.empty() ? system : MANUFACTURER_TEXT;
}

bool enums::is_ipad() { return has_text(os_text(), "Pad"); }
bool enums::is_ipad1() { return has_text(os_text(), "iPad1"); }
// uname names Apple systems Darwin, so this holds only after MANUFACTURER_TEXT has been given a
// text with "iOS" in it.
bool enums::is_ios() { return has_text(manufacturer_text(), "iOS"); }
bool enums::is_android() { return !conf::is_mobile() || has_text(os_text(), "Linux"); }

bool enums::is_iphone4_resolution() {
    double ratio = 0;
    // 640 x 960 gives 0.667 and passes; 768 x 1024 gives 0.75, which passes is_small_resolution
    // alone.
    return stage_ratio(ratio) && 0.66 <= ratio && 0.67 >= ratio;
}

bool enums::is_small_resolution() {
    double ratio = 0;
    return stage_ratio(ratio) && 0.66 <= ratio;
}

std::string enums::market_url() { return is_ios() ? URL_APP_STORE() : URL_GOOGLE_PLAY; }

std::string enums::basic_pic() { return conf::cdnurl() + IMG_BASE_PATH + "pic/pic_basic.jpg"; }

}  // namespace logic
