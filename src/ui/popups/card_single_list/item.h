#pragma once
// One card of the single list: its big face, under it the equip button on
// the left and the extra button on the right, which reinforces a card of
// 1 to 4 copies and composes one of more. Each item acts once: after its
// first successful action its buttons only spring and click.
#include <cstdint>
#include <functional>
#include <memory>

#include "logic/card/card_data.h"
#include "ui/card_frame/big/card_frame.h"
#include "ui/gpu/list/list_item.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::card_single_list {

class card_single_list;

class item : public ui::gpu::list::list_item, public std::enable_shared_from_this<item> {
public:
    static constexpr double WIDTH = 391;
    static constexpr double HEIGHT = 526;
    static constexpr std::uint32_t EXTRA_REINFORCE = 0;
    static constexpr std::uint32_t EXTRA_COMPOSE = 1;

    explicit item(std::weak_ptr<card_single_list> in_owner) : owner_(std::move(in_owner)) {}

    // The payload holds the card's index; false for a card the table lacks.
    bool set_info(const rt::payload& in_info) override;
    bool refresh() override;
    bool reset() override;
    bool clear() override;
    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }

    std::int32_t card_index() const { return card_ ? static_cast<std::int32_t>(card_->index()) : -1; }
    std::uint32_t extra_type() const { return extra_type_; }
    const std::shared_ptr<card_frame::big::card_frame>& frame() const { return frame_; }
    const std::shared_ptr<util::gpu::text_button>& equip_button() const { return btn_equip_; }
    const std::shared_ptr<util::gpu::text_button>& extra_button() const { return btn_extra_; }
    const std::shared_ptr<util::gpu::text_button>& pick_button() const { return btn_pick_; }

protected:
    void init() override;

private:
    void on_equip();
    void on_extra();
    void on_pick();
    // Springs the button and plays the equip sound; false when the item has
    // acted already or holds no card.
    bool may_act(const std::shared_ptr<util::gpu::text_button>& in_button) const;
    // Which slot takes the card; -1 when the slot chooser must decide.
    std::int32_t choose_slot() const;

    std::weak_ptr<card_single_list> owner_;
    const logic::card::card_data* card_ = nullptr;
    std::uint32_t extra_type_ = EXTRA_REINFORCE;
    bool did_act_ = false;
    std::shared_ptr<card_frame::big::card_frame> frame_;
    std::shared_ptr<util::gpu::text_button> btn_equip_;
    std::shared_ptr<util::gpu::text_button> btn_extra_;
    std::shared_ptr<util::gpu::text_button> btn_pick_;
};

}  // namespace ui::popups::card_single_list
