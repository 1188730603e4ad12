#pragma once
// The survival level notice (popup 49): a level has opened (bought or
// reached), or the chosen level has changed on the server's word. It shows
// the level's card picture and name and one sentence, plays the level-up
// sound and closes by its button or a tap outside. Its record is {level,
// is_open}; an opened level 1, or a level without a row, shows nothing.
// A second notice while shown refills it; once hidden it is removed, so
// each notice builds anew.
#include <cstdint>
#include <memory>

#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/survival_level/level_picture.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::survival_new_level {

class survival_new_level : public popup::gpu::popup {
public:
    static constexpr const char* PATH = "popups/survival_common_popup/";
    static constexpr const char* KEY_LEVEL = "level";
    static constexpr const char* KEY_IS_OPEN = "is_open";
    static constexpr double ICON_SIZE = 115;

    survival_new_level();
    ~survival_new_level() override;

    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    std::uint32_t level() const { return level_; }
    bool is_open() const { return is_open_; }
    const std::shared_ptr<rt::text_field>& title() const { return txt_title_; }
    const std::shared_ptr<rt::text_field>& desc() const { return txt_desc_; }
    const std::shared_ptr<util::gpu::text_button>& close_button() const { return btn_close_; }
    const survival_level::level_picture& icon() const { return icon_; }

protected:
    void init() override;
    void init_contents() override;
    void onHide() override;

private:
    void on_close();

    std::uint32_t level_ = 1;
    bool is_open_ = false;
    std::shared_ptr<rt::image> img_deco_;
    std::shared_ptr<rt::image> img_name_;
    std::shared_ptr<rt::container> icon_layer_;
    survival_level::level_picture icon_{0, 0, ICON_SIZE, ICON_SIZE};
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<util::gpu::text_button> btn_close_;
};

}  // namespace ui::popups::survival_new_level
