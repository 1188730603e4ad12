#pragma once
// The panel the popups about one costume set share (bought, trial and
// challenge complete): the set its argument names and the set's table
// row, the close button at the top right, the set shown on its card over
// the card plate, and the priced offer, which prices again on a tap and
// asks first when a promotion shown has ended since. Each popup lays out
// its own title, texts and buttons around these.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "logic/dress_room/full_set/data/full_set_data.h"
#include "logic/shop/cost_data.h"
#include "runtime/display/image.h"
#include "ui/dress_room/set_purchase.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/dress_challenge_complete/dress_card_frame.h"
#include "ui/util/gpu/button.h"

namespace ui::dress_room {

class set_popup : public popup::gpu::popup {
public:
    ~set_popup() override;

    std::int64_t full_set_index() const { return full_set_index_; }
    const std::shared_ptr<ui::util::gpu::button>& close_button() const { return btn_close_; }
    const std::shared_ptr<ui::popups::dress_challenge_complete::dress_card_frame>& frame() const { return frame_; }
    const std::shared_ptr<rt::image>& card_bg() const { return img_card_bg_; }

protected:
    explicit set_popup(std::string_view in_atlas_path);

    // The loading circle, the origin scale and the popup's atlas.
    void init() override;

    // The popup's set's table row; null without a set or a row.
    const logic::dress_room::full_set::data::full_set_data* row() const;
    // The set named by a number argument; any other argument keeps it.
    void take_set_argument(const rt::payload& in_obj);
    // Of four texts, one for each of sets 1 to 4, the set's; "" for any
    // other set (the heroine's own clothes).
    static std::string text_of_set(std::int64_t in_index, const std::array<std::int32_t, 4>& in_texts);

    void add_close_button(double in_width);
    // The card plate and the set's card on it, centred in the width; the
    // card drawn at in_scale.
    void add_card(double in_width, double in_y, double in_scale);

    // The offer's price in rubies or gold, remembered with its promotions
    // and its currency.
    std::optional<logic::shop::cost_data> take_price(bool in_is_ruby);
    // A tap on the offer's button: prices again (reprice, the popup's own,
    // through take_price) and, when a promotion shown is over in the new
    // price, asks first; then buy, while the popup lives. The tap does not
    // lock the buttons: the question may be cancelled.
    void offer_buy(const std::shared_ptr<rt::display_object>& in_button, const std::function<void()>& in_reprice,
                   std::function<void()> in_buy);

    // The card's heroine released before the base hide ends.
    void reset_card();
    // Releases the card, the plate and the close button; forgets the set.
    void clear_panel();

    std::int64_t full_set_index_ = -1;
    std::shared_ptr<rt::image> img_card_bg_;
    std::shared_ptr<ui::popups::dress_challenge_complete::dress_card_frame> frame_;
    std::shared_ptr<ui::util::gpu::button> btn_close_;

private:
    std::string_view atlas_path_;
    set_purchase::promotion_flags flags_;
    bool is_ruby_price_ = false;
};

}  // namespace ui::dress_room
