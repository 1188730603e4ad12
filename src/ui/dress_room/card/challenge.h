#pragma once
// The unlock-challenge panel of a set card not owned: a lock while the
// card rests and the challenge is not met, the challenge's bar while the
// card is raised, and the completion word once it is met.
#include <cstdint>
#include <memory>

#include "logic/dress_room/full_set/data/full_set_data.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/dress_room/card/challenge_gauge.h"

namespace ui::dress_room::card {

class challenge : public rt::container {
public:
    challenge(const std::shared_ptr<rt::texture>& in_lock_bg, const std::shared_ptr<rt::texture>& in_desc_bg,
              const std::shared_ptr<rt::texture>& in_gauge_bg, const std::shared_ptr<rt::texture>& in_gauge);
    bool set_info(const logic::dress_room::full_set::data::full_set_data* in_data, bool in_is_complete,
                  bool in_is_selected, std::int64_t in_current);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    bool clear();

    const std::shared_ptr<rt::image>& lock_bg() const { return img_lock_bg_; }
    const std::shared_ptr<rt::image>& lock_icon() const { return img_lock_; }
    const std::shared_ptr<rt::image>& desc_bg() const { return img_desc_bg_; }
    const std::shared_ptr<rt::text_field>& txt_complete() const { return txt_complete_; }
    const std::shared_ptr<challenge_gauge>& gauge() const { return gauge_; }

private:
    std::shared_ptr<rt::image> img_lock_bg_;
    std::shared_ptr<rt::image> img_desc_bg_;
    std::shared_ptr<rt::image> img_lock_;
    std::shared_ptr<rt::text_field> txt_complete_;
    std::shared_ptr<challenge_gauge> gauge_;
};

}  // namespace ui::dress_room::card
