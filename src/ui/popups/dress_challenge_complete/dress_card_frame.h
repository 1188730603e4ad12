#pragma once
// A set shown as a card in the bought and challenge popups: the card
// picture, the set's name and the heroine dressed in it.
#include <cstdint>
#include <memory>
#include <vector>

#include "logic/dress_room/full_set/data/full_set_data.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/figure/overview_character_abstract_gpu.h"

namespace ui::popups::dress_challenge_complete {

class dress_card_frame : public rt::container {
public:
    dress_card_frame();
    // Null data resets the frame: false.
    bool set_info(const logic::dress_room::full_set::data::full_set_data* in_data);
    bool refresh_character(const std::vector<std::int32_t>& in_dress_index_vec);
    // Releases the heroine and empties the name. True.
    bool reset();
    bool clear();

    const std::shared_ptr<rt::text_field>& txt_name() const { return txt_name_; }
    ui::figure::overview_character_front_gpu* heroine() const { return view_.get(); }

private:
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::text_field> txt_name_;
    std::shared_ptr<rt::container> holder_;
    std::unique_ptr<ui::figure::overview_character_front_gpu> view_;
    std::vector<std::int32_t> dress_index_vec_;
    bool is_loaded_ = false;
    rt::subscription loaded_listener_;
};

}  // namespace ui::popups::dress_challenge_complete
