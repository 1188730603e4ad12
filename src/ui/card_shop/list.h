#pragma once
// The card shop's card list: every card of the card table in table order,
// or on the have tab only the cards owned, two rows of tiles scrolled
// sideways by dragging (the k-th card stands in row k mod 2, column k div
// 2). A tile shows the card's mid face, its name, the equipped badge and
// the new mark; a tap that is not the end of a drag opens the card's
// single list. Tile pictures load one by one.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/card_frame/mid/card_frame.h"
#include "ui/util/gpu/drag_strip.h"

namespace ui::card_shop {

class item : public rt::container {
public:
    static constexpr double WIDTH = 184;
    static constexpr double HEIGHT = 220;
    using tap_fn = std::function<void(std::uint32_t)>;

    explicit item(tap_fn in_tap);
    void init(const std::shared_ptr<rt::texture>& in_new_texture);
    void set_card(std::uint32_t in_card);
    void refresh();
    void clear();

    std::uint32_t card() const { return card_; }
    const std::shared_ptr<card_frame::mid::card_frame>& frame() const { return frame_; }
    const std::shared_ptr<rt::text_field>& name() const { return txt_name_; }
    const std::shared_ptr<rt::image>& use_badge() const { return img_use_; }
    const std::shared_ptr<rt::image>& new_mark() const { return img_new_; }

private:
    tap_fn tap_;
    std::uint32_t card_ = 0;
    std::shared_ptr<card_frame::mid::card_frame> frame_;
    std::shared_ptr<rt::text_field> txt_name_;
    std::shared_ptr<rt::image> img_use_;
    std::shared_ptr<rt::image> img_new_;
};

class list : public util::gpu::drag_strip {
public:
    static constexpr double WIDTH = 768;
    static constexpr double HEIGHT = 435;
    static constexpr double FIRST_X = 22;
    static constexpr double ROW_PITCH = 204;
    static constexpr std::uint32_t ROWS = 2;
    // A drag this long, in design units, is no tap.
    static constexpr double DRAG_SLOP = 12;

    using tap_fn = item::tap_fn;
    explicit list(tap_fn in_tap);
    void init(const std::shared_ptr<rt::texture>& in_new_texture);
    // Rebuilds from the table, scrolled to its start.
    void make(bool in_show_have);
    void refresh();
    void clear();

    bool is_show_have() const { return show_have_; }
    const std::vector<std::shared_ptr<item>>& items() const { return items_; }
    std::size_t shown_count() const { return shown_; }

private:
    tap_fn tap_;
    std::shared_ptr<rt::texture> new_texture_;
    std::vector<std::shared_ptr<item>> items_;
    std::size_t shown_ = 0;
    bool show_have_ = false;
};

}  // namespace ui::card_shop
