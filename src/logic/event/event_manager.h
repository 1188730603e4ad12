#pragma once
// The promotions the server announced, in the order of its answer, and the
// two things every buy and boast button shares: the question asked when a
// promotion the player saw has run out by the time of the tap, and the
// share of a text with a picture or a capture of the screen through the
// device bridge. Offline no promotion exists, so every goods sells at its
// catalogue amount and price.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "logic/event/event_data.h"

namespace logic::event {

class event_manager {
    struct guard {};

public:
    // The line shared when a caller gives no text.
    static constexpr const char* SHARE_DEFAULT_TEXT = "[快来跟我一起玩儿《科卢大冒险》》，萌幻消除手游带你飞越跑酷童话]";
    static constexpr const char* EXPIRED_TEXT = "죄송합니다.\n이벤트 시간이 지났어요.\n그래도 구매하시겠어요?";

    // Shows a question with Cancel (no action) and OK (runs in_on_ok); the
    // popup layer gives it when the program starts.
    using question_popup_fn = std::function<void(const std::string& in_text, std::function<void()> in_on_ok)>;
    static void set_question_popup(question_popup_fn in_show);

    explicit event_manager(guard) {}
    event_manager(const event_manager&) = delete;
    event_manager& operator=(const event_manager&) = delete;

    static event_manager& getInstance();

    void reset();
    // Appends; false for none.
    bool push(std::shared_ptr<const event_data> in_data);
    // The first promotion in answer order of that goods (or family) and
    // kind, expired or not; null for none.
    const event_data* get_data(std::uint32_t in_goods_type, std::uint32_t in_promotion_type) const;
    std::size_t size() const { return list_.size(); }

    // Asks whether to buy anyway now that the promotion is over; OK runs
    // in_callback (the caller's purchase at the new price). True.
    bool show_expired_popup(std::function<void()> in_callback) const;
    // Raises the share on the bus: the text (the invitation line for ""),
    // the picture's address ("" asks for a capture of the rectangle, in
    // design units, -1 for the whole screen). An address that is not an
    // absolute http or https URL is not passed on: the screen is captured
    // instead. True.
    bool share(const std::string& in_text, const std::string& in_img_url, double in_x = -1, double in_y = -1,
               double in_w = -1, double in_h = -1) const;
    // No review prompt exists in this game.
    bool check_show_review_write_popup(bool in_check_heart) const;

private:
    std::vector<std::shared_ptr<const event_data>> list_;
};

}  // namespace logic::event
