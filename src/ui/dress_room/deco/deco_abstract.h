#pragma once
// One costume set's furnishing of the room: the room picture and the set's
// ornaments (pictures and skeleton clips), drawn from the set's atlas,
// which is loaded once and shared through the asset registry. It fades in
// and out; its pieces appear when they have loaded.
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "ui/gpu/decoration.h"
#include "ui/tween/tween_alpha.h"

namespace ui::dress_room::deco {

class deco_abstract : public rt::container {
public:
    static constexpr double TWEEN_DURATION = 0.3;

    explicit deco_abstract(std::string in_atlas_type);
    ~deco_abstract() override;

    // Fades in, its clips playing.
    void show();
    // Fades out; then clips stopped, invisible and, when asked, detached.
    void hide(bool in_detach);
    // Releases the pictures and clips; true.
    bool clear();

    const std::vector<std::shared_ptr<rt::image>>& images() const { return img_vec_; }
    const std::vector<std::shared_ptr<ui::gpu::decoration>>& decos() const { return deco_vec_; }

protected:
    // Takes the registered atlas or loads it (under the image root); the
    // pieces are built once it is there.
    bool load_atlas(const std::string& in_path_xml, const std::string& in_path_png, const std::string& in_path_atf);
    bool add_atlas(const std::string& in_name);
    virtual void init_contents() {}
    bool init_img(const std::string& in_texture_name, double in_x, double in_y, bool in_touch_bounce = false);
    bool push_img(const std::shared_ptr<rt::image>& in_img);
    bool init_deco(const std::string& in_file, const std::string& in_armature, double in_x, double in_y,
                   const std::string& in_bone = "", const std::string& in_bone_texture = "");
    bool set_visible_deco(bool in_visible);

    std::shared_ptr<rt::texture_atlas> atlas_;
    std::string atlas_type_;

private:
    std::vector<std::shared_ptr<rt::image>> img_vec_;
    std::vector<std::shared_ptr<ui::gpu::decoration>> deco_vec_;
    std::unique_ptr<ui::tween::tween_alpha> fade_;
    std::vector<rt::subscription> touch_listeners_;
    bool cleared_ = false;
};

}  // namespace ui::dress_room::deco
