#pragma once
// One card of the level strip: the level's number and name over one of its
// two sides (the picture in front, the effects behind, turned by the info
// button), and its state, which its colours, the lock and the chosen
// marker show: locked (above the opened level), open, or chosen (the
// current level). A tap chooses an open card; a locked or chosen card opens
// the level's detail instead. Taps are ignored while the strip moves.
#include <cstdint>
#include <memory>

#include "logic/survival/survival_data.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/gpu/list/list_item.h"
#include "ui/popups/survival_level/slot_back.h"
#include "ui/popups/survival_level/slot_front.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::survival_level {

class list;

class item : public ui::gpu::list::list_item, public std::enable_shared_from_this<item> {
public:
    static constexpr double WIDTH = 158;
    static constexpr double HEIGHT = 208;
    static constexpr std::uint32_t COLOR_NORMAL = 0x19F2B2;
    static constexpr std::uint32_t COLOR_SELECT = 0x4D4332;
    static constexpr std::uint32_t COLOR_LOCK = 0x07BDBF;
    enum class state { normal, locked, chosen };

    item(std::shared_ptr<rt::texture_atlas> in_atlas, list* in_owner) : list_item(std::move(in_atlas)), owner_(in_owner) {}

    // The payload is the level number; false for a level without a row.
    bool set_info(const rt::payload& in_info) override;
    // The state from the survival manager's levels.
    bool refresh() override;
    bool clear() override;
    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }

    void set_normal();
    void set_lock();
    // With in_need_change_data the level is sent as the new choice.
    void set_select(bool in_need_change_data);
    bool show_detail_popup() const;
    // A side's hide has ended: the current side unfolds.
    void complete_hide_ani();
    bool is_locked() const { return img_lock_ && img_lock_->visible(); }

    std::uint32_t level() const { return row_ ? row_->level() : 0; }
    state current_state() const { return state_; }
    bool is_front() const { return is_front_; }
    const std::shared_ptr<util::gpu::button>& card_button() const { return btn_card_; }
    const std::shared_ptr<util::gpu::button>& info_button() const { return btn_info_; }
    const std::shared_ptr<rt::text_field>& level_text() const { return txt_level_; }
    const std::shared_ptr<rt::text_field>& name_text() const { return txt_name_; }
    const std::shared_ptr<slot_front>& front() const { return slot_front_; }
    const std::shared_ptr<slot_back>& back() const { return slot_back_; }
    const std::shared_ptr<rt::image>& marker() const { return img_use_; }

protected:
    void init() override;

private:
    void on_tap();
    void on_flip();
    void set_look(const char* in_card_texture, bool in_locked, bool in_chosen, std::uint32_t in_color);
    slot_abstract* current_side() const;

    list* owner_;
    const logic::survival::survival_data* row_ = nullptr;
    state state_ = state::normal;
    // Which side shows; none is filled before the first set_info.
    bool is_front_ = true;
    bool did_fill_ = false;
    std::shared_ptr<util::gpu::button> btn_card_;
    std::shared_ptr<util::gpu::button> btn_info_;
    std::shared_ptr<rt::image> img_lock_;
    std::shared_ptr<rt::image> img_use_;
    std::shared_ptr<rt::text_field> txt_level_;
    std::shared_ptr<rt::text_field> txt_name_;
    std::shared_ptr<rt::container> sides_;
    std::shared_ptr<slot_front> slot_front_;
    std::shared_ptr<slot_back> slot_back_;
};

}  // namespace ui::popups::survival_level
