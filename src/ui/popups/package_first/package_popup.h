#pragma once
// One package offer popup: the package's prepared picture with a caption,
// its price on the buy widget and a close button that asks first. Touches
// outside the picture do nothing. Buying goes through the store purchase;
// once hidden the popup goes and the offer queue shows the next offer (or
// hands control back to the world map's arrival chain). The six offers
// differ only in kind, offer, picture and, for the VIP one, two more texts.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/core/liveness.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/package_first/btn_buy.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::package_first {

class package_popup : public popup::gpu::popup {
public:
    // The content group's size, the picture's.
    static constexpr double WIDTH = 562;
    static constexpr double HEIGHT = 724;
    static constexpr double BG_ALPHA = 0.9;

    package_popup(std::int32_t in_offer_type, std::string in_path);
    ~package_popup() override;

    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    std::int32_t offer_type() const { return offer_type_; }
    const std::shared_ptr<btn_buy>& buy_button() const { return btn_buy_; }
    const std::shared_ptr<util::gpu::button>& close_button() const { return btn_close_; }
    const std::shared_ptr<rt::text_field>& txt_desc() const { return txt_desc_; }
    bool is_close_in_progress() const { return is_close_in_progress_; }

    void on_click_buy();
    void on_click_close();

protected:
    void init() override;
    void onHide() override;
    void on_build_failed() override;
    // Where a member puts texts of its own over the picture.
    virtual void init_texts() {}

private:
    void on_loaded_picture(const std::string& in_url, const rt::bitmap& in_bitmap);
    void build(const std::shared_ptr<rt::texture>& in_picture);
    void release_worldmap();

    std::int32_t offer_type_;
    std::string path_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<util::gpu::button> btn_close_;
    std::shared_ptr<btn_buy> btn_buy_;
    bool is_close_in_progress_ = false;
    // hide_worldmap_obj is counted, so each hide is paired with one show.
    bool did_hide_worldmap_ = false;
    rt::liveness life_;
};

}  // namespace ui::popups::package_first
