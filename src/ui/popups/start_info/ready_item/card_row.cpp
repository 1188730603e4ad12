#include "ui/popups/start_info/ready_item/card_row.h"

namespace ui::popups::start_info::ready_item {

card_row_maker& card_row_hook() {
    static card_row_maker maker;
    return maker;
}

}  // namespace ui::popups::start_info::ready_item
