#pragma once
// What the four views of an item slot share: the card button, the item's
// picture (plain or grey), the held count, the info button that opens the
// item shop, and the flip that plays when the player changes the choice.
// Its display parts are built when it first joins the display tree (or at
// its first fill, whichever comes first); the slot that owns it is known
// weakly.
#include <memory>

#include "logic/item/item_info_data.h"
#include "runtime/core/liveness.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/render/bitmap.h"
#include "runtime/text/text_field.h"
#include "ui/tween/tween_scale.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::survival_start_info::item::slot {

class btn_slot_gpu;

class item_btn_abstract_gpu : public rt::container {
public:
    static constexpr double CARD_Y = 10;
    static constexpr double PICTURE_X = 3;
    static constexpr double PICTURE_Y = 13;
    static constexpr double PICTURE_SIZE = 102;
    static constexpr double FLIP_SECONDS = 0.1;

    item_btn_abstract_gpu(std::shared_ptr<rt::texture> in_card, std::shared_ptr<rt::texture> in_card_use,
                          std::shared_ptr<rt::texture> in_info, std::shared_ptr<rt::texture> in_check,
                          std::weak_ptr<btn_slot_gpu> in_owner);
    ~item_btn_abstract_gpu() override;

    // Count, picture and the view's own additions; false without a record.
    bool set_info(logic::item::item_info_data* in_info);
    virtual void show();
    virtual void hide();
    bool play_ani();
    virtual bool clear();

    const std::shared_ptr<ui::util::gpu::button>& card() const { return btn_card_; }
    const std::shared_ptr<ui::util::gpu::button>& info_button() const { return btn_info_; }
    const std::shared_ptr<rt::image>& picture() const { return img_item_; }
    const std::shared_ptr<rt::text_field>& count_text() const { return txt_count_; }

protected:
    // The card's texture; the plain card unless the view says otherwise.
    virtual std::shared_ptr<rt::texture> card_texture() const { return card_; }
    virtual bool is_grey() const = 0;
    // Where the picture goes among the children: just above the card.
    virtual int picture_order() const { return 1; }
    virtual void init_view() {}
    virtual void on_click_card() = 0;
    virtual void apply_info(logic::item::item_info_data& in_info) { (void)in_info; }
    void ensure_built();
    std::shared_ptr<btn_slot_gpu> owner() const { return owner_.lock(); }
    // The button sound of a card tap.
    static void click_sound();

    std::shared_ptr<rt::texture> card_;
    std::shared_ptr<rt::texture> card_use_;
    std::shared_ptr<rt::texture> info_;
    std::shared_ptr<rt::texture> check_;
    std::shared_ptr<ui::util::gpu::button> btn_card_;
    std::shared_ptr<rt::image> img_item_;

private:
    void on_loaded(const rt::bitmap& in_bitmap);
    void on_click_info();

    std::weak_ptr<btn_slot_gpu> owner_;
    std::shared_ptr<ui::util::gpu::button> btn_info_;
    std::shared_ptr<rt::text_field> txt_count_;
    std::unique_ptr<ui::tween::tween_scale> tween_;
    rt::subscription added_listener_;
    rt::liveness life_;
};

}  // namespace ui::popups::survival_start_info::item::slot
