#pragma once
// The attendance book (popup 40), opened by the attendance answer with the
// whole answer: the seven day cards with their rewards, the days the
// answer lists stamped, the last of them today with its reward's toast.
// Built on every opening: online it waits for the server's reward list
// before it builds the cards, offline it builds from the table at once.
// Only its confirm closes it; its hide lets the world map's arrival chain
// go on.
#include <memory>

#include "logic/attendance/connect_manager.h"
#include "runtime/display/image.h"
#include "runtime/events/payload.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/attendance_book/list.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::attendance_book {

class attendance_book : public popup::gpu::popup {
public:
    static constexpr const char* PATH = "popups/attendance_book/";

    attendance_book();
    ~attendance_book() override;

    // Registers the kind with the popup factory.
    static void install();

    // in_obj: the attendance answer, element 0 unread, then stamped days
    // (today last). A book shown without one closes at once.
    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    const std::shared_ptr<list>& days() const { return list_; }
    const std::shared_ptr<ui::util::gpu::button>& confirm_button() const { return btn_confirm_; }

protected:
    void init() override;
    void init_contents() override;
    void onHide() override;

private:
    void build_days();
    void stamp();

    rt::payload answer_;
    bool has_answer_ = false;
    std::shared_ptr<list> list_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_msg_;
    std::shared_ptr<rt::image> img_bear_;
    std::shared_ptr<ui::util::gpu::button> btn_confirm_;
    std::shared_ptr<rt::text_field> txt_confirm_;
    rt::subscription refresh_sub_;
};

}  // namespace ui::popups::attendance_book
