#pragma once
// One row of the survival ranking strip: rank ("-" unranked), the costume
// face, the name cut to ten characters, the score's whole part with
// thousands separators (empty below 1). The player's own row has its own
// background and, after climbing, the rank-gain mark. It draws when a
// display slot takes it and not while the strip flings. Unlike the lobby's
// rows it has no buttons, and its face is a plain picture of the first five
// sets only.
#include <memory>
#include <optional>

#include "logic/score/ranking_info.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/ranking/row.h"
#include "ui/ranking_survival/arrow.h"

namespace ui::ranking_survival {

class list;

class item : public ui::ranking::row {
public:
    static constexpr double WIDTH = 633;
    static constexpr double HEIGHT = 93;

    explicit item(list* in_list);

    // Takes the row of the payload's position in the list's rows; false for
    // anything else.
    bool set_info(const rt::payload& in_info) override;
    bool refresh() override;
    bool reset() override;
    bool clear() override;
    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }

    const std::optional<logic::score::ranking_info>& info() const { return info_; }
    bool is_mine() const;
    const std::shared_ptr<rt::image>& pic() const { return img_pic_; }
    const std::shared_ptr<rt::text_field>& txt_rank() const { return txt_rank_; }
    const std::shared_ptr<rt::text_field>& txt_name() const { return txt_name_; }
    const std::shared_ptr<rt::text_field>& txt_score() const { return txt_score_; }
    const std::shared_ptr<arrow>& gain() const { return arrow_; }

protected:
    void init() override;

private:
    list* list_;
    std::optional<logic::score::ranking_info> info_;
    std::shared_ptr<rt::image> img_pic_;
    std::shared_ptr<arrow> arrow_;
};

}  // namespace ui::ranking_survival
