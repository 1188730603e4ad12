#pragma once
// What the account popups (account info, account change, login with an
// existing account, register) and the nickname popups share: the register
// atlas, a framed panel of input-form rows under a title, a close button,
// an action button whose caption turns grey while it is disabled and the
// network check before anything is sent.
//
// Each subclass names its kind, title and rows, says when its action is
// enabled and what its action does. A tap outside never closes these
// popups; once hidden the popup is removed from the popup manager, so the
// next opening starts with empty fields.
//
// Two guards keep taps from doubling: is_busy_ holds from an action press
// until its outcome is known (no network, a refusal, the answer), so
// repeated taps send one check and one request; did_click_ holds once the
// popup is on its way out. Unless a subclass lets the player leave while
// its request waits, a busy popup cannot be closed either.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/texture.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/register/input_form.h"
#include "ui/popups/register/own_network_check.h"
#include "ui/util/gpu/button.h"
#include "ui/util/scale9_btn.h"
#include "ui/util/scale9_image.h"

namespace ui::popups::register_ {

class account_popup : public popup::gpu::popup {
public:
    static constexpr const char* PATH = "register/";
    static constexpr double WIDTH = 600;
    static constexpr double ROW_PITCH = 80;
    // A row's width: the title and the field strip after it.
    static constexpr double ROW_WIDTH = 509;
    // The action button is one of the game's raised buttons: a white
    // caption, as on the message popup's, greyed with the button.
    static constexpr std::uint32_t CAPTION_ENABLED = 0xFFFFFF;
    static constexpr std::uint32_t CAPTION_DISABLED = 0xE4DDD6;

    ~account_popup() override;

    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    // The framed panel itself; the rows may keep room beyond it.
    const std::shared_ptr<util::scale9_image>& frame() const { return frame_; }
    const std::shared_ptr<util::scale9_btn>& action_button() const { return btn_action_; }
    // Null in a popup without one.
    const std::shared_ptr<util::gpu::button>& close_button() const { return btn_close_; }
    const std::vector<std::shared_ptr<input_form>>& forms() const { return forms_; }
    const std::shared_ptr<rt::text_field>& title() const { return txt_title_; }
    // True from an action press until its outcome is known.
    bool is_busy() const { return is_busy_; }

protected:
    struct form_row {
        std::int32_t title_id;
        std::int32_t help_id;
        bool is_password;
    };

    // in_rows: the number of rows the panel holds; in_has_disabled_look:
    // whether the action button greys out; in_show_circle: whether the
    // loading circle shows while the atlas loads.
    account_popup(std::int32_t in_title_id, int in_rows, std::int32_t in_action_caption_id, bool in_has_disabled_look,
                  bool in_show_circle);

    void init() override;
    void init_contents() override;
    bool set_group_rect() override;
    void complete_init() override;
    void onShow() override;

    // Builds the rows of the panel; row i lies at row_y(i) in the group.
    virtual void init_rows() = 0;
    // Extra lines under the panel, in design units (popup 90's note).
    virtual double below_panel_height() const { return 0; }
    virtual void init_below_panel(double in_y);
    // The enabling rule of the action button, tested after every edit.
    virtual bool is_action_enabled() const { return true; }
    // The action button was pressed and the guards were free. Most actions
    // first check the network.
    virtual void on_action();
    // The player's own network check came back.
    virtual void on_network_result(bool in_is_connected);
    virtual bool has_close_button() const { return true; }
    virtual bool close_has_press_tween() const { return false; }
    // Whether a busy popup keeps its close button from acting.
    virtual bool is_close_held_while_busy() const { return true; }

    // An input form in the next row.
    std::shared_ptr<input_form> add_form(const form_row& in_row);
    std::shared_ptr<input_form> add_form(const std::string& in_title, const std::string& in_help, bool in_is_password);
    double row_y(int in_row) const;
    // The dark strip a field is typed on; null before the atlas is there.
    std::shared_ptr<rt::texture> field_strip() const;
    // Sets the action button's state and caption colour; false without one.
    bool set_action_enabled(bool in_enabled);
    void refresh_action();
    // Asks for the network status; only the answer to this very check is taken.
    void check_network();
    // Lets the action button act again, unless the popup is already on its way out.
    void release_click();
    // Tells the player there is no network; the action may be tried again.
    void tell_no_network();


    std::vector<std::shared_ptr<input_form>> forms_;
    std::shared_ptr<util::scale9_image> frame_;
    std::shared_ptr<util::scale9_image> img_layer_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<util::gpu::button> btn_close_;
    std::shared_ptr<util::scale9_btn> btn_action_;

private:
    void init_close_button();
    void init_action_button(double in_y);
    void on_close();
    void on_action_pressed();

    std::int32_t title_id_;
    int rows_;
    std::int32_t action_caption_id_;
    bool has_disabled_look_;
    bool show_circle_;
    double height_ = 0;
    bool is_hiding_ = false;
    bool is_busy_ = false;
    std::vector<bool> password_rows_;
    std::vector<rt::subscription> form_listeners_;
    own_network_check network_;
};

}  // namespace ui::popups::register_
