#pragma once
// One slot of the workshop's two-slot overview: a blank card with its
// number and caption, and over it the chosen card's mid face, hidden
// while the slot is empty. A tap on the shown face calls the slot's tap
// with its target number (1 or 2); an empty slot takes no tap.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"
#include "ui/card_frame/mid/card_frame.h"
#include "ui/util/scale9_image.h"

namespace ui::popups::card_reinforce {

class overview_item : public rt::container {
public:
    static constexpr double BLANK_WIDTH = 134;
    static constexpr double BLANK_HEIGHT = 181;
    static constexpr double NUMBER_SIZE = 72;
    // The caption sits on the popup's wood under the blank: white and large
    // enough to read there, as the popup's other texts on the wood.
    static constexpr double CAPTION_SIZE = 24;
    static constexpr std::uint32_t CAPTION_COLOR = 0xFFFFFF;
    using tap_fn = std::function<void(std::uint32_t in_target)>;

    // in_count is the count the face shows; -1 shows the copies owned.
    overview_item(std::uint32_t in_target, std::int64_t in_count, tap_fn in_tap);
    void init(const std::shared_ptr<rt::texture>& in_blank, const std::string& in_caption);
    // True when the face now shows the card; -1 or a card the table lacks
    // hides it and gives false.
    bool set_card(std::int64_t in_card);
    void clear();

    std::uint32_t target() const { return target_; }
    std::int64_t card() const { return card_; }
    const std::shared_ptr<card_frame::mid::card_frame>& face() const { return face_; }
    const std::shared_ptr<rt::text_field>& number() const { return txt_number_; }
    const std::shared_ptr<rt::text_field>& caption() const { return txt_caption_; }

private:
    std::uint32_t target_;
    std::int64_t count_;
    tap_fn tap_;
    std::int64_t card_ = -1;
    std::shared_ptr<util::scale9_image> img_blank_;
    std::shared_ptr<rt::text_field> txt_number_;
    std::shared_ptr<rt::text_field> txt_caption_;
    std::shared_ptr<card_frame::mid::card_frame> face_;
};

}  // namespace ui::popups::card_reinforce
