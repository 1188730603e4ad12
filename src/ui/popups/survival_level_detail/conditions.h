#pragma once
// The three ways a survival level opens by itself, one row each, and the
// factory that makes a row by its type: the previous level opened, a stage
// cleared, a best survival score reached.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/popups/survival_level_detail/condition_abstract.h"

namespace ui::popups::survival_level_detail {

struct condition_enum {
    static constexpr std::uint32_t TYPE_START = 0;
    static constexpr std::uint32_t TYPE_PREV_LEVEL = 0;
    static constexpr std::uint32_t TYPE_STAGE_CLEAR = 1;
    static constexpr std::uint32_t TYPE_SURVIVAL_SCORE = 2;
    static constexpr std::uint32_t TYPE_END = 3;
};

// Needs the level below opened.
class condition_prev_level : public condition_abstract {
public:
    condition_prev_level() : condition_abstract(condition_enum::TYPE_PREV_LEVEL) {}

protected:
    std::string describe(std::uint32_t in_need_value) const override;
    bool met(std::uint32_t in_need_value) const override;
};

// Needs a star on the stage of that level number.
class condition_stage_clear : public condition_abstract {
public:
    condition_stage_clear() : condition_abstract(condition_enum::TYPE_STAGE_CLEAR) {}

protected:
    std::string describe(std::uint32_t in_need_value) const override;
    bool met(std::uint32_t in_need_value) const override;
};

// Needs an all-time best survival score of at least the value.
class condition_survival_score : public condition_abstract {
public:
    condition_survival_score() : condition_abstract(condition_enum::TYPE_SURVIVAL_SCORE) {}

protected:
    std::string describe(std::uint32_t in_need_value) const override;
    bool met(std::uint32_t in_need_value) const override;
};

class condition_factory {
public:
    // Null for a type outside 0 to 2.
    static std::shared_ptr<condition_abstract> make(std::uint32_t in_type);
};

}  // namespace ui::popups::survival_level_detail
