#pragma once
// The first-clear reward just won: its picture, a line saying what it is,
// a confirm button and, for a booster item, a share button; the item is
// put to use for the next run at once. Only the buttons close it; however
// it goes, it raises "event_hide_new_item_popup" so the run's end goes on,
// and it goes once hidden, so each reward is shown by a fresh popup.
#include <cstdint>
#include <memory>
#include <string>

#include "logic/reward/reward_data.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/levelup/share_btn.h"
#include "ui/tween/tween_scale_repeat.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/scale9_image.h"

namespace ui::popups::new_item {

class new_item_gpu : public popup::gpu::popup {
public:
    static constexpr const char* PATH = "popups/new_item/";
    static constexpr double REWARD_SIZE = 102;

    new_item_gpu();
    ~new_item_gpu() override;

    // Registers the kind with the popup factory.
    static void install();

    // Takes the reward (an object payload of logic::reward::reward_data);
    // false while building (shown once built) and when there is none, in
    // which case it closes at once.
    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    // What the popup shows for a reward: the description and whether it
    // is a booster item (share button, item use).
    static std::string description_of(const logic::reward::reward_data& in_reward);
    // The text handed to the share menu for an item reward.
    static std::string share_text_of(std::int32_t in_item_index, std::uint32_t in_count);

    std::int32_t item_index() const { return item_index_; }
    const std::shared_ptr<rt::text_field>& txt_desc() const { return txt_desc_; }
    const std::shared_ptr<rt::image>& img_reward() const { return img_reward_; }
    const std::shared_ptr<rt::container>& reward_holder() const { return reward_holder_; }
    const std::shared_ptr<ui::util::gpu::text_button>& confirm_button() const { return btn_confirm_; }
    const std::shared_ptr<levelup::share_btn>& share_button() const { return btn_share_; }

protected:
    void init() override;
    void init_contents() override;
    void onHide() override;
    void on_build_failed() override;

private:
    void load_reward_picture(std::uint32_t in_type);
    void on_picture(const std::string& in_url, const rt::bitmap& in_bitmap);
    void onClickConfirm();
    void onClickShare();
    void share();
    void stop_pulse();

    std::shared_ptr<logic::reward::reward_data> reward_data_;
    std::int32_t item_index_ = -1;
    std::shared_ptr<rt::image> img_deco_;
    std::shared_ptr<ui::util::scale9_image> img_txt_bg_;
    std::shared_ptr<rt::container> reward_holder_;
    std::shared_ptr<rt::image> img_reward_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<ui::util::gpu::text_button> btn_confirm_;
    std::shared_ptr<levelup::share_btn> btn_share_;
    std::unique_ptr<ui::tween::tween_scale_repeat> reward_tween_;
    std::string wanted_picture_;
    bool hide_event_raised_ = false;
};

}  // namespace ui::popups::new_item
