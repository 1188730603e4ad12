/*
 * Builds a furnishing from a texture atlas and fades it in and out. load_atlas() takes the atlas
 * from the shared registry or loads it, and either way ends in init_contents(), where a subclass
 * places its pictures and clips through init_img() and init_deco(). Those pieces are kept in two
 * lists, which show(), hide() and clear() work on. Most steps call self(), so the object has to be
 * owned by a shared_ptr first.
 */
#include "ui/dress_room/deco/deco_abstract.h"

#include "common_lib/file_loader/texture_atlas_loader.h"
#include "conf.h"
#include "logic/enums.h"
#include "runtime/display/asset_registry.h"
#include "runtime/display/touch.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/skeleton/util.h"

namespace ui::dress_room::deco {

deco_abstract::deco_abstract(std::string in_atlas_type) : atlas_type_(std::move(in_atlas_type)) {}

deco_abstract::~deco_abstract() = default;

bool deco_abstract::load_atlas(const std::string& in_path_xml, const std::string& in_path_png,
                               const std::string& in_path_atf) {
    // With the atlas already registered the pieces are built at once, inside this call; otherwise
    // they come later from the callback, and the true returned below only means that loading was
    // started.
    if (add_atlas(atlas_type_)) {
        init_contents();
        return true;
    }
    const std::string base = conf::cdnurl() + logic::enums::IMG_BASE_PATH;
    // The loader's callback holds the furnishing weakly, so a slow load does not keep a discarded
    // one alive.
    std::weak_ptr<deco_abstract> me = self<deco_abstract>();
    common_lib::file_loader::texture_atlas_loader::getInstance().load(
        base + in_path_xml, base + in_path_png, base + in_path_atf, [me](std::shared_ptr<rt::texture_atlas> in_atlas) {
            auto deco = me.lock();
            // An atlas that arrives after clear() must not build pieces again, which is what
            // cleared_ guards; a load without a result leaves the furnishing empty.
            if (!deco || deco->cleared_ || !in_atlas) return;
            auto& registry = rt::asset_registry::main();
            // Another load may have registered this name in the meantime. The first atlas stays,
            // and add_atlas() then reads that one back, so all users share it.
            if (!registry.get_atlas(deco->atlas_type_)) registry.add_atlas(deco->atlas_type_, in_atlas);
            if (deco->add_atlas(deco->atlas_type_)) deco->init_contents();
        });
    return true;
}

bool deco_abstract::add_atlas(const std::string& in_name) {
    atlas_ = in_name.empty() ? nullptr : rt::asset_registry::main().get_atlas(in_name);
    return nullptr != atlas_;
}

bool deco_abstract::init_img(const std::string& in_texture_name, double in_x, double in_y, bool in_touch_bounce) {
    auto texture = atlas_ ? atlas_->get_texture(in_texture_name) : nullptr;
    if (!texture) return false;
    auto img = std::make_shared<rt::image>(texture);
    img->set_position(in_x, in_y);
    img->set_touchable(in_touch_bounce);
    if (in_touch_bounce) {
        // The listener sits on the picture itself, so a strong pointer in it would make the
        // picture own itself and never be freed.
        std::weak_ptr<rt::image> weak = img;
        touch_listeners_.push_back(img->add_listener(rt::display_events::TOUCH, [weak](rt::event& in_event) {
            auto target = weak.lock();
            if (target && rt::get_touch(in_event, target.get(), rt::touch_phase::began))
                ui::tween::tween_button_manager::getInstance().add(target);
        }));
    }
    return push_img(img);
}

bool deco_abstract::push_img(const std::shared_ptr<rt::image>& in_img) {
    if (!in_img) return false;
    add_child(in_img);
    img_vec_.push_back(in_img);
    return true;
}

bool deco_abstract::init_deco(const std::string& in_file, const std::string& in_armature, double in_x, double in_y,
                              const std::string& in_bone, const std::string& in_bone_texture) {
    auto clip = ui::util::skeleton::util::init_deco(self<rt::container>(), in_file, in_armature, in_x, in_y, true, 1, 1,
                                                    in_bone, in_bone_texture);
    if (!clip) return false;
    deco_vec_.push_back(clip);
    return true;
}

bool deco_abstract::set_visible_deco(bool in_visible) {
    for (const auto& clip : deco_vec_) in_visible ? clip->show() : clip->hide();
    return true;
}

void deco_abstract::show() {
    // The fade is made on first use, not in the constructor, because self() needs the shared owner
    // that does not exist yet there.
    if (!fade_) fade_ = std::make_unique<ui::tween::tween_alpha>(self<rt::display_object>(), TWEEN_DURATION);
    set_visible_deco(true);
    rt::container::set_visible(true);
    fade_->start_show();
}

void deco_abstract::hide(bool in_detach) {
    if (!fade_) fade_ = std::make_unique<ui::tween::tween_alpha>(self<rt::display_object>(), TWEEN_DURATION);
    std::weak_ptr<deco_abstract> me = self<deco_abstract>();
    // The clips and the container stay visible until the fade ends; switching them off before
    // start_hide() would leave nothing to fade.
    fade_->start_hide([me, in_detach] {
        auto deco = me.lock();
        if (!deco) return;
        deco->set_visible_deco(false);
        deco->rt::container::set_visible(false);
        if (in_detach) deco->remove_from_parent();
    });
}

bool deco_abstract::clear() {
    // Set first, and never unset, so that a load still under way finds the furnishing closed. The
    // fade is stopped next, before the pieces it works on are released.
    cleared_ = true;
    if (fade_) fade_->stop();
    fade_.reset();
    touch_listeners_.clear();
    for (auto& clip : deco_vec_) ui::util::skeleton::util::clear_deco(clip);
    deco_vec_.clear();
    for (auto& img : img_vec_) img->remove_from_parent(false);
    img_vec_.clear();
    atlas_.reset();
    return true;
}

}  // namespace ui::dress_room::deco
