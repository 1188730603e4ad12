#pragma once
// The random box (popup 65), opened without an argument by the box slot of
// the survival start information: a closed box and "???????" until a box
// is picked, then the picked box's buff over the open box with the
// pick-again and confirm buttons. Free picks go before gold, a re-pick asks
// first (popup 66), and one request runs at a time: every answer, and every
// refusal before sending, frees the buttons again. Hidden until the free
// counts are known; built on each opening and gone once closed, leaving
// the pick with the random box rules.
#include <cstdint>
#include <memory>

#include "logic/shop/shop_enum.h"
#include "runtime/display/image.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/random_box_pick/box_deco.h"
#include "ui/popups/random_box_pick/btn_pick.h"
#include "ui/tween/tween_scale.h"
#include "ui/util/gpu/button.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::random_box_pick {

class random_box_pick : public popup::gpu::popup {
public:
    static constexpr const char* PATH = "popups/random_box/";
    static constexpr const char* NO_PICK_TEXT = "???????";
    static constexpr double REVEAL_DURATION = 0.3;
    enum class mode { pick, re_pick, animating };

    random_box_pick();
    ~random_box_pick() override;

    // The argument is not used.
    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;
    // The box's opening has ended: the buff shows. False without a pick row.
    bool set_after_ani();

    mode current_mode() const { return mode_; }
    bool is_busy() const { return did_click_; }
    const std::shared_ptr<rt::text_field>& desc() const { return txt_desc_; }
    const std::shared_ptr<btn_pick>& pick_button() const { return btn_pick_; }
    const std::shared_ptr<btn_pick_again>& pick_again_button() const { return btn_pick_again_; }
    const std::shared_ptr<util::gpu::text_button>& confirm_button() const { return btn_confirm_; }
    const std::shared_ptr<util::gpu::button>& close_button() const { return btn_close_; }
    const std::shared_ptr<box_deco>& box() const { return box_deco_; }

protected:
    void init() override;
    void init_contents() override;
    void onHide() override;

private:
    void listen();
    void stop_listening();
    void set_mode(mode in_mode);
    // Pick mode, or re-pick mode with the pick's buff when it has a row.
    void set_mode_from_pick();
    void on_pick();
    void on_pick_again();
    void pick_again_confirmed();
    void on_close(const std::shared_ptr<rt::display_object>& in_button);
    // Sends with the buttons held; a request refused before going frees them.
    void send(bool (*in_request)());
    // The price test of a goods; false, with the popup that says why.
    static bool check_purchase(logic::shop::goods_id in_goods);
    void on_free_pick(std::int32_t in_index, bool in_is_again);
    void on_bought_pick(std::int32_t in_index, bool in_is_pick);
    static void show_error(std::int32_t in_text);

    mode mode_ = mode::pick;
    std::shared_ptr<rt::image> img_devu_;
    std::shared_ptr<rt::image> img_name_;
    std::shared_ptr<rt::image> img_btm_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<rt::text_field> txt_advice_;
    std::shared_ptr<box_deco> box_deco_;
    std::shared_ptr<btn_pick> btn_pick_;
    std::shared_ptr<btn_pick_again> btn_pick_again_;
    std::shared_ptr<util::gpu::text_button> btn_confirm_;
    std::shared_ptr<util::gpu::button> btn_close_;
    ui::tween::tween_scale reveal_;
    double desc_x_ = 0, desc_y_ = 0;
    rt::subscription counts_sub_;
    rt::subscription free_pick_sub_;
    rt::subscription free_pick_again_sub_;
    rt::subscription pick_sub_;
};

}  // namespace ui::popups::random_box_pick
