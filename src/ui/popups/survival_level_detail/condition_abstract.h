#pragma once
// One opening condition of a survival level in the detail: its sentence and
// a tick when met or a cross when not, in the met or unmet colour. Each
// type says what it needs, how it reads and whether the player has it.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/text/text_field.h"
#include "ui/gpu/check_gpu.h"

namespace ui::popups::survival_level_detail {

class condition_abstract : public rt::container {
public:
    static constexpr std::uint32_t COLOR_MET = 0x00FFD8;
    // A soft coral that reads on the panel's navy as the met teal does.
    static constexpr std::uint32_t COLOR_UNMET = 0xFF8F86;
    static constexpr double TEXT_SIZE = 26, TEXT_WIDTH = 345;

    explicit condition_abstract(std::uint32_t in_type) : type_(in_type) {}
    ~condition_abstract() override = default;

    // Builds the text and the check; once, after it is owned.
    void init();
    // Fills the sentence and the mark; whether it is met.
    bool set_info(std::uint32_t in_need_value);
    void clear();

    std::uint32_t type() const { return type_; }
    bool is_met() const { return is_met_; }
    const std::shared_ptr<rt::text_field>& text() const { return txt_; }
    const std::shared_ptr<ui::gpu::check_gpu>& check() const { return check_; }

protected:
    virtual std::string describe(std::uint32_t in_need_value) const = 0;
    virtual bool met(std::uint32_t in_need_value) const = 0;

private:
    std::uint32_t type_;
    bool is_met_ = false;
    std::shared_ptr<rt::text_field> txt_;
    std::shared_ptr<ui::gpu::check_gpu> check_;
};

}  // namespace ui::popups::survival_level_detail
