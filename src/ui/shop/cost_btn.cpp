#include "ui/shop/cost_btn.h"

#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace ui::shop {

namespace {
using gpu_util = ui::util::gpu::util;

// On a 176 x 64 face: the currency picture on the left, the price beside
// it, and the sale price's badge standing above the face's right half.
constexpr price_view::look LOOK{16, 10, 43, 35, 3, 62, 6, 100, 52, 32, 0xFFFFFF, 36, -46, 0.8};
}  // namespace

cost_btn::cost_btn(const std::shared_ptr<rt::texture>& in_face, ui::util::gpu::button::click_fn in_click) {
    btn_ = gpu_util::init_btn_using_texture(nullptr, in_face, nullptr, std::move(in_click), 0, 0, true);
    if (btn_) add_child(btn_);
    price_ = std::make_shared<price_view>(LOOK);
    // White on the lit face: its deepened rim keeps the price read.
    ui::util::gpu::caption_rim::apply(*price_->price_text(), ui::util::gpu::caption_rim::face_of(in_face));
    add_child(price_);
}

bool cost_btn::set_info(const logic::shop::cost_data* in_cost_data) { return price_ && price_->set_info(in_cost_data); }

void cost_btn::clear() {
    if (price_) price_->clear();
    price_ = gpu_util::clear_sprite(price_);
    btn_ = gpu_util::clear_btn(btn_);
}

}  // namespace ui::shop
