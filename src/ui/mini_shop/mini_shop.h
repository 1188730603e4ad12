#pragma once
// The mini shop (popup 15): one booster item in its three pack sizes,
// each bought with one tap and no question. Opened with the item's index
// from the start information's item slots and the item suggestion; it
// shows the item's name, its help picture and text above the cards. Only
// the close button closes it, and it goes once hidden (so also before
// every purchase).
#include <cstdint>
#include <memory>

#include "runtime/text/text_field.h"
#include "ui/mini_shop/mini_shop_list.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/item_suggest/item_picture.h"
#include "ui/util/gpu/button.h"

namespace ui::mini_shop {

class mini_shop : public popup::gpu::popup {
public:
    static constexpr const char* PATH = "mini_shop/";
    static constexpr std::uint32_t NO_ITEM = 999;
    static constexpr double OVERVIEW_SIZE = 242;

    mini_shop();
    ~mini_shop() override;

    // The argument is the item (item_enum) to sell.
    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    std::uint32_t current_item_index() const { return current_item_index_; }
    const std::shared_ptr<mini_shop_list>& cards() const { return list_; }
    const std::shared_ptr<rt::text_field>& title() const { return txt_title_; }
    const std::shared_ptr<rt::text_field>& description() const { return txt_desc_; }
    const std::shared_ptr<rt::image>& overview() const { return overview_.image(); }
    const std::shared_ptr<util::gpu::button>& close_button() const { return btn_close_; }

protected:
    void init() override;
    void init_contents() override;

private:
    void set_info(std::uint32_t in_item);

    std::shared_ptr<rt::image> img_layer_;
    std::shared_ptr<rt::image> img_title_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<util::gpu::button> btn_close_;
    std::shared_ptr<mini_shop_list> list_;
    ui::popups::item_suggest::item_picture overview_;
    std::uint32_t current_item_index_ = NO_ITEM;
    std::uint32_t item_index_ = NO_ITEM;
};

}  // namespace ui::mini_shop
