#pragma once
// A price button of the random box: its picture and label, the gold icon
// and the goods' price in force (D20's one price: what is shown is what is
// tested and charged), and while free picks are left the sale stick across
// the price and the badge with their count. btn_pick buys goods 95 after
// the free picks; btn_pick_again buys goods 96 after the free re-picks.
#include <cstdint>
#include <functional>
#include <memory>

#include "logic/shop/shop_enum.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/popups/random_box_pick/free_count.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::random_box_pick {

class btn_pick : public rt::container {
public:
    static constexpr double GOLD_SIZE = 37;
    static constexpr double SALE_WIDTH = 70, SALE_HEIGHT = 32;

    btn_pick() : btn_pick(logic::shop::shop_enum::TYPE_RANDOM_BOX_PICK, false) {}

    // Builds its parts; once, after it is owned.
    void init(const std::shared_ptr<rt::texture_atlas>& in_atlas, std::function<void()> in_on_click);
    // The price and the free count as they stand now.
    void refresh();
    void show();
    void hide() { set_visible(false); }
    void clear();

    logic::shop::goods_id goods() const { return goods_; }
    // The free picks this button spends first.
    std::int32_t free_left() const;
    const std::shared_ptr<util::gpu::button>& button() const { return btn_; }
    const std::shared_ptr<rt::text_field>& price_text() const { return txt_price_; }
    const std::shared_ptr<rt::image>& sale_stick() const { return img_sale_; }
    const std::shared_ptr<free_count>& badge() const { return free_count_; }

protected:
    btn_pick(logic::shop::goods_id in_goods, bool in_is_again) : goods_(in_goods), is_again_(in_is_again) {}

private:
    logic::shop::goods_id goods_;
    bool is_again_;
    std::shared_ptr<util::gpu::button> btn_;
    std::shared_ptr<rt::text_field> txt_label_;
    std::shared_ptr<rt::image> img_gold_;
    std::shared_ptr<rt::text_field> txt_price_;
    std::shared_ptr<rt::image> img_sale_;
    std::shared_ptr<free_count> free_count_;
};

class btn_pick_again : public btn_pick {
public:
    btn_pick_again() : btn_pick(logic::shop::shop_enum::TYPE_RANDOM_BOX_PICK_AGAIN, true) {}
};

}  // namespace ui::popups::random_box_pick
