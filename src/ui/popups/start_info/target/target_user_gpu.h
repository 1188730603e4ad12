#pragma once
// The stage's best score as the target beside the player's own record and
// picture. The target panel keeps this view hidden: nothing shows it yet.
#include <memory>

#include "logic/stage_data/data/stage_data.h"
#include "logic/stage_data/info/stage_info_data.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/user_pic/user_pic.h"

namespace ui::popups::start_info::target {

class target_user_gpu : public rt::container {
public:
    static constexpr double PIC_SIZE = 87;

    explicit target_user_gpu(const std::shared_ptr<rt::texture_atlas>& in_atlas);

    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // False when either record is missing.
    bool set_info(const logic::stage_data::data::stage_data* in_stage_data,
                  const logic::stage_data::info::stage_info_data* in_stage_info);
    void clear();

    const std::shared_ptr<rt::text_field>& target_text() const { return txt_target_; }
    const std::shared_ptr<rt::text_field>& record_text() const { return txt_record_; }
    const std::shared_ptr<ui::user_pic::user_pic>& picture() const { return pic_; }

private:
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<ui::user_pic::user_pic> pic_;
    std::shared_ptr<rt::image> img_frame_;
    std::shared_ptr<rt::text_field> txt_target_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_record_;
};

}  // namespace ui::popups::start_info::target
