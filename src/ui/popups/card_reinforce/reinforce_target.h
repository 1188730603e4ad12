#pragma once
// The tag under a chosen card of the workshop's grid: a small dark label
// saying what the card was chosen as. The label of each target (1 or 2)
// comes from the popup: the card to raise and the material here, "card 1"
// and "card 2" in the compose popup.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"
#include "ui/util/scale9_image.h"

namespace ui::popups::card_reinforce {

class reinforce_target : public rt::container {
public:
    static constexpr double WIDTH = 128;
    static constexpr double HEIGHT = 47;
    static constexpr std::uint32_t TXT_COLOR_SRC = 653250;
    static constexpr std::uint32_t TXT_COLOR_DST = 0xFFFFFF;
    struct label {
        std::string text;
        std::uint32_t color = TXT_COLOR_DST;
    };
    using label_fn = std::function<label(std::uint32_t in_target)>;

    // The labels of the reinforce popup.
    static label reinforce_label(std::uint32_t in_target);

    explicit reinforce_target(label_fn in_label);
    void init(const std::shared_ptr<rt::texture>& in_layer);
    // Targets 1 and 2 show their label; any other value hides the tag.
    void show(std::int32_t in_target);
    void hide() { set_visible(false); }
    void clear();

    const std::shared_ptr<rt::text_field>& text() const { return txt_; }

private:
    label_fn label_;
    std::shared_ptr<util::scale9_image> img_bg_;
    std::shared_ptr<rt::text_field> txt_;
};

}  // namespace ui::popups::card_reinforce
