#pragma once
// One stage background: one tall picture, loaded once and shown as three
// stacked copies of one texture so that the list can scroll it without end.
// It fades in when it becomes current and out when another replaces it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/anim/delayed_call.h"
#include "runtime/anim/tween.h"
#include "runtime/core/liveness.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/events/event_dispatcher.h"
#include "loading/loading_hold.h"

namespace stages::game::bg {

class bg_list;

class bg : public rt::container {
public:
    static constexpr double TWEEN_DURATION = 2;
    // The world level of the two survival pictures.
    static constexpr std::int32_t SURVIVAL_WORLD_LEVEL = 99;

    bg(bg_list* in_owner, std::int32_t in_world_level, std::int32_t in_survival_level, std::int32_t in_stage_index);
    ~bg() override;

    // The picture of a key, under the background folder.
    static std::string picture_path(std::int32_t in_world_level, std::int32_t in_survival_level);

    // The three copies, or null while they are not ready; the first ask of
    // a background that has not loaded starts its load.
    const std::vector<std::shared_ptr<rt::image>>* get_img_vec();
    bool reset_pos();
    void show_tween();
    void hide_tween(std::function<void()> in_callback);
    void show();
    bool clear();

    std::int32_t world_level() const { return world_level_; }
    std::int32_t survival_level() const { return survival_level_; }
    std::int32_t stage_index() const { return stage_index_; }
    double img_height() const { return img_height_; }
    bool is_loading() const { return is_loading_; }

private:
    void load();
    void complete_load_img(const std::shared_ptr<rt::texture>& in_texture);
    void report_load();
    void fade(double in_to, std::function<void()> in_done);

    bg_list* owner_;
    std::int32_t world_level_;
    std::int32_t survival_level_;
    std::int32_t stage_index_;
    std::vector<std::string> path_vec_;
    std::vector<std::shared_ptr<rt::image>> img_vec_;
    double img_height_ = 0;
    bool is_loading_ = false;
    std::shared_ptr<rt::tween> tween_;
    rt::subscription added_listener_;
    loading::loading_hold circle_;
    rt::delayed_call_handle report_call_;
    rt::liveness load_life_;
};

}  // namespace stages::game::bg
