#pragma once
// One row of the message box: the sender's picture and name, what the
// message holds and its take button, or a friend request with its accept
// and deny buttons. The buttons ask the message box and the friend list;
// the popup rebuilds its list from their events.
#include <memory>

#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/gpu/decorator/fling_hold.h"
#include "ui/gpu/list/list_item.h"
#include "ui/popups/message/row_record.h"
#include "ui/user_pic/user_pic.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::message {

class item : public ui::gpu::list::list_item, public std::enable_shared_from_this<item> {
public:
    static constexpr double WIDTH = 501;
    static constexpr double HEIGHT = 108;

    // in_fling (the box's, may be null) holds the redraw back during a fast fling.
    item(std::shared_ptr<rt::texture_atlas> in_atlas, const ui::gpu::decorator::fling_hold* in_fling)
        : list_item(std::move(in_atlas)), fling_(in_fling) {}

    // False unless the payload holds a row_record.
    bool set_info(const rt::payload& in_info) override;
    // False, drawing nothing, while the list runs a fast fling.
    bool refresh() override;
    bool reset() override;
    bool clear() override;
    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }

    const row_record& record() const { return record_; }
    const std::shared_ptr<ui::util::gpu::text_button>& take_button() const { return btn_take_; }
    const std::shared_ptr<ui::util::gpu::text_button>& accept_button() const { return btn_accept_; }
    const std::shared_ptr<ui::util::gpu::text_button>& deny_button() const { return btn_deny_; }
    const std::shared_ptr<rt::text_field>& name_text() const { return txt_name_; }
    const std::shared_ptr<rt::text_field>& desc_text() const { return txt_desc_; }

protected:
    void init() override;

private:
    // Shows the record's look (blank for none).
    bool draw();
    void draw_message(const logic::message::data::message_data& in_message);
    void draw_request(const logic::message::data::message_friend_request_data& in_request);
    void show_pic(const std::shared_ptr<rt::texture>& in_texture);
    void on_take();
    void on_accept();
    void on_deny();

    const ui::gpu::decorator::fling_hold* fling_;
    row_record record_;
    std::shared_ptr<rt::image> img_slot_;
    std::shared_ptr<rt::image> img_pic_;
    std::shared_ptr<ui::user_pic::user_pic> reward_pic_;
    std::shared_ptr<rt::text_field> txt_name_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<rt::text_field> txt_count_;
    std::shared_ptr<ui::util::gpu::text_button> btn_take_;
    std::shared_ptr<ui::util::gpu::text_button> btn_accept_;
    std::shared_ptr<ui::util::gpu::text_button> btn_deny_;
};

}  // namespace ui::popups::message
