#pragma once
// An on/off switch with a label: a slot with a check mark over it. Its
// state is only whether the check mark shows. A press (not a release) on
// the label or the slot flips it, calls the callback with the new state
// and then asks for the click sound, so a switch that turns effects off
// is silent and one that turns them on is heard. Subclasses give the look
// in init_text and init_check.
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/text/text_field.h"

namespace ui::popups::option {

class check_box_abstract : public rt::container {
public:
    using callback_fn = std::function<void(bool)>;

    // Throws std::invalid_argument "[check_box] callback is null!" without a callback.
    check_box_abstract(std::shared_ptr<rt::texture> in_check, std::shared_ptr<rt::texture> in_slot,
                       std::string in_label, callback_fn in_callback, bool in_checked);
    ~check_box_abstract() override;

    // Builds the look; call once after construction.
    void build();
    // False only when there is no check mark.
    bool set_check(bool in_checked);
    bool is_checked() const;
    // Drops the touch handler, the images, the label and the callback.
    bool clear();

    const std::shared_ptr<rt::text_field>& label() const { return txt_label_; }
    const std::shared_ptr<rt::image>& slot() const { return img_slot_; }
    const std::shared_ptr<rt::image>& check_mark() const { return img_check_; }

protected:
    // The base has no look of its own.
    virtual void init_text(const std::string&) {}
    // The base has no look of its own.
    virtual void init_check(const std::shared_ptr<rt::texture>&, const std::shared_ptr<rt::texture>&) {}

    std::shared_ptr<rt::text_field> txt_label_;
    std::shared_ptr<rt::image> img_slot_;
    std::shared_ptr<rt::image> img_check_;

private:
    void on_touch(rt::event& in_event);

    std::shared_ptr<rt::texture> check_texture_;
    std::shared_ptr<rt::texture> slot_texture_;
    std::string label_text_;
    callback_fn callback_;
    bool initial_checked_;
    rt::subscription touch_listener_;
};

}  // namespace ui::popups::option
