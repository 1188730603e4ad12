#pragma once
// One slot of the roulette's wheel: the prize's picture, 102 units square
// once loaded (nothing before), and its label of up to two lines below it.
#include <memory>

#include "logic/ticket_shop/ticket_shop_data.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/popups/item_suggest/item_picture.h"

namespace ui::popups::ticket_shop::roulette {

class item : public rt::container {
public:
    static constexpr double PICTURE_SIZE = 102;

    item();
    ~item() override;

    // False for none. The label by reward type: gold "count\nname", hearts
    // "name\nxcount", anything else the name alone.
    bool set_info(const logic::ticket_shop::ticket_shop_data* in_record);
    void clear();

    const std::shared_ptr<rt::text_field>& label() const { return txt_label_; }
    const std::shared_ptr<rt::image>& picture() const { return picture_.image(); }

private:
    std::shared_ptr<rt::container> picture_holder_;
    std::shared_ptr<rt::text_field> txt_label_;
    ui::popups::item_suggest::item_picture picture_;
};

}  // namespace ui::popups::ticket_shop::roulette
