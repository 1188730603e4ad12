#pragma once
// The revival offer of ordinary stages: after a failed run the heroine
// stands as an angel, the panel shows how far she came, what the run's
// missions reached, the revival items and the buttons that revive her in
// place (escape) or with extra moves. In chase stages the chase gauge and
// the companion zizi join. The escape goods depend on the share of the
// stage the run covered.
#include <cstdint>
#include <memory>

#include "stages/game/result/revival/chance_abstract.h"
#include "stages/game/result/revival/gauge_distance/gauge_distance.h"

namespace stages::game::game_ui::hud::chase_gauge {
class chase_gauge;
}

namespace stages::game::result::revival {

class revival_gpu : public chance_abstract {
public:
    revival_gpu();
    ~revival_gpu() override;

    // Takes a run record (run_record::make); false while building (shown
    // once built, with the record kept).
    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    // The escape button's goods by the share of the stage the run covered.
    static std::uint32_t goods_for_share(double in_share);

    const std::shared_ptr<gauge_distance::gauge_distance>& distance_gauge() const { return gauge_; }
    const std::shared_ptr<ui::gpu::decoration>& angel() const { return angel_; }
    const std::shared_ptr<stages::game::game_ui::hud::chase_gauge::chase_gauge>& chase() const { return chase_gauge_; }
    const std::shared_ptr<ui::gpu::decoration>& companion() const { return deco_zizi_; }
    std::uint32_t escape_goods() const { return find_goods_type(); }

protected:
    void init_contents() override;
    void init_bg() override;
    std::uint32_t find_goods_type() const override;
    bool set_info() override;
    void show_ui() override;
    void reset_ui() override;
    bool revival() override;

private:
    void init_character();
    bool is_chase_stage() const;

    std::shared_ptr<gauge_distance::gauge_distance> gauge_;
    std::shared_ptr<ui::gpu::decoration> angel_;
    std::shared_ptr<stages::game::game_ui::hud::chase_gauge::chase_gauge> chase_gauge_;
    std::shared_ptr<ui::gpu::decoration> deco_zizi_;
    std::shared_ptr<rt::image> img_title_bg_;
};

}  // namespace stages::game::result::revival
