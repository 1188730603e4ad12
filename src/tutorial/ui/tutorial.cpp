/*
 * Runs one lesson from loading to teardown. init starts the atlas load, on_atlas builds the tools
 * when it arrives, and check_complete_load shows the manager's current step. From then on show
 * puts away the tools of the last step and hands the new one to the script, which was made with a
 * reference to this overlay. The next button and the mask listener both move on through the
 * manager's next_step. The drag pointer, tile highlight and card layer are made only when their
 * own init methods are called.
 */
#include "tutorial/ui/tutorial.h"

#include <utility>

#include "common_lib/file_loader/texture_atlas_loader.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/log/log.h"
#include "loading/loading_manager.h"
#include "obj/tile/util_tile.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "stages/game/istage_field.h"
#include "stages/game/tile/help_tile/tile_highlight.h"
#include "stages/game/tile/tile_list.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/ui/gpu_mask.h"
#include "tutorial/ui/tools/arrow.h"
#include "tutorial/ui/tools/btn_next_pen.h"
#include "tutorial/ui/tools/drag_pointer.h"
#include "tutorial/ui/tools/item_guide.h"
#include "tutorial/ui/tools/layer_card_shop.h"
#include "tutorial/ui/tools/msg.h"
#include "tutorial/ui/tools/narration.h"
#include "tutorial/ui/tools/next_btn.h"
#include "tutorial/ui/tools/talk_msg.h"
#include "ui/util/gpu/util.h"

namespace tutorial::ui {

namespace {

using ::ui::util::gpu::util;
using E = logic::tutorial_enum;

constexpr double NEXT_PEN_X = 600;
// The next hint stands above the map's row of buttons (the options' gear
// at the bottom right) and above the lessons' message panel.
constexpr double NEXT_PEN_FROM_BOTTOM = 360;
constexpr double CIRCLE_ABOVE_START = 170;
// The heroine's start height above the foot of the screen.
constexpr double START_FROM_BOTTOM = 372;
constexpr double MSG_RONI_Y = 15;
constexpr double MSG_POPO_Y = 70;

// Each tool keeps what it drew until the overlay lets it go.
template <class T>
std::shared_ptr<T> release(const std::shared_ptr<T>& in_tool) {
    // Null is accepted, so clear can release tools that were never made. The null returned is
    // meant to be assigned back to the member.
    if (in_tool) {
        in_tool->clear();
        in_tool->remove_from_parent();
    }
    return nullptr;
}

template <class T, class... A>
std::shared_ptr<T> add_tool(rt::container& in_parent, A&&... in_args) {
    auto made = std::make_shared<T>(std::forward<A>(in_args)...);
    // Later children draw on top, so the order of the add_tool calls decides which tool covers
    // which. The tool is also owned and attached before its own init runs.
    in_parent.add_child(made);
    return made;
}

}  // namespace

// Both are kept as plain pointers and not owned: the mask has to outlive the overlay's use of it,
// and the manager has to last until clear drops it.
tutorial::tutorial(logic::tutorial_manager& in_mgr, gpu_mask& in_mask) : tuto_mgr_(&in_mgr), mask_(&in_mask) {}

tutorial::~tutorial() = default;

void tutorial::init() {
    circle_ = loading::loading_manager::getInstance().show_circle();
    const std::string base = conf::cdnurl() + ::logic::enums::IMG_BASE_PATH;
    const std::string path = base + ATLAS_FOLDER + ATLAS_NAME;
    // A weak pointer lets the overlay go away while the load runs; a shared one in the callback
    // would keep it alive until the load ended.
    std::weak_ptr<tutorial> me = self<tutorial>();
    common_lib::file_loader::texture_atlas_loader::getInstance().load(
        path + ".xml", path + ".png", base + "atf/" + ATLAS_NAME + ".atf",
        [me](std::shared_ptr<rt::texture_atlas> in_atlas) {
            auto self = me.lock();
            // The flag covers an overlay that was cleared but is still held somewhere. Its manager
            // pointer is null by then, so on_atlas must not run.
            if (!self || self->cleared_) {
                // The lesson it was loaded for is over.
                if (in_atlas) in_atlas->dispose();
                return;
            }
            self->on_atlas(in_atlas);
        });
}

void tutorial::on_atlas(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    if (!in_atlas) {
        // Without its pictures the lesson cannot show a thing: it ends, and
        // the screen below goes on as it does without a lesson.
        ::logic::log::log::getInstance().print_trace("tutorial", "the tutorial atlas could not be loaded; the lesson ends");
        circle_.release(false);
        // The overlay is cleared when the tutorial ends, so this call comes last and no member is
        // used after it.
        tuto_mgr_->end();
        return;
    }
    atlas_ = in_atlas;
    // atlas_ is stored first because the tools take their pictures from it, and the tools have to
    // exist before check_complete_load shows a step.
    init_tools();
    check_complete_load();
}

void tutorial::init_tools() {
    const double height = ::logic::enums::HEIGHT;
    arrow_ = add_tool<tools::arrow>(*this);
    arrow_->init();
    arrow_->set_position(ARROW_X, height - 1000);
    arrow_->hide();
    // The circle's y is HEIGHT - 372 - 170, which is 542 above the foot of the screen.
    img_circle_ = util::init_img(self<rt::container>(), atlas_, "circle", CIRCLE_X,
                                 height - START_FROM_BOTTOM - CIRCLE_ABOVE_START);
    if (img_circle_) img_circle_->set_touchable(false);
    item_guide_ = add_tool<tools::item_guide>(*this);
    item_guide_->init(atlas_);
    narration_ = add_tool<tools::narration>(*this);
    narration_->init();
    narration_->set_position((::logic::enums::WIDTH - tools::narration::WIDTH) / 2, NARRATION_Y);
    talk_msg_up_ = add_tool<tools::talk_msg>(*this, tools::talk_msg::EDGE_UP);
    talk_msg_up_->init(atlas_);
    talk_msg_down_ = add_tool<tools::talk_msg>(*this, tools::talk_msg::EDGE_DOWN);
    talk_msg_down_->init(atlas_);
    msg_ = add_tool<tools::msg>(*this);
    msg_->init(atlas_);
    // Placed only after its init, because the box gets its height from the children made there;
    // the subtraction rests its lower edge on the foot of the screen.
    msg_->set_position(0, height - msg_->height());
    btn_next_pen_ = add_tool<tools::btn_next_pen>(*this);
    btn_next_pen_->init();
    btn_next_pen_->set_position(NEXT_PEN_X, height - NEXT_PEN_FROM_BOTTOM);
    btn_next_ = add_tool<tools::next_btn>(*this);
    // The manager pointer is copied into the callback, so a tap does not read tuto_mgr_, which
    // clear sets to null.
    btn_next_->init(atlas_, [mgr = tuto_mgr_] { mgr->next_step(1); });
    btn_next_->set_position((::logic::enums::WIDTH - btn_next_->button_width()) / 2,
                            (height - btn_next_->button_height()) / 2);
    btn_next_->set_visible(false);
    reset_tools();
}

bool tutorial::check_complete_load() {
    if (!atlas_) return false;
    circle_.release();
    // The step is shown before the event goes out, so listeners find the overlay already set up.
    // show does nothing without a script, so init_type has to come earlier.
    show(tuto_mgr_->current_step());
    ::logic::game::game_bus::dispatch_event(::logic::game::game_enum::EVENT_TOTURIAL_START);
    return true;
}

bool tutorial::init_type(std::uint32_t in_type, rt::payload in_info) {
    // Type 0 returns before the held script is touched, so it does not end a running one.
    if (E::TYPE_NONE == in_type) return false;
    if (tuto_type_ && tuto_type_->type() == in_type) {
        // The same script object goes on with a new start record; nothing else in it is reset
        // here.
        tuto_type_->set_info(std::move(in_info));
        return true;
    }
    // The old script is cleared before its successor is made, since both work on the tools of this
    // one overlay. If no script exists for the new type, none is left and show does nothing.
    if (tuto_type_) {
        tuto_type_->clear();
        tuto_type_.reset();
    }
    tuto_type_ = logic::tutorial_manager::make_script(in_type, *this);
    if (!tuto_type_) return false;
    tuto_type_->set_info(std::move(in_info));
    return true;
}

void tutorial::show(std::uint32_t in_step, const rt::payload& in_data) {
    if (!atlas_ || !tuto_type_) return;
    // The reset has to come before set_step, or it would hide what the script has just put up.
    reset_tools();
    // When the script does not know the step, the tools stay reset and the overlay keeps the
    // visibility it had.
    if (tuto_type_->set_step(in_step, in_data)) set_visible(true);
}

bool tutorial::is_playing(std::uint32_t in_step) const { return tuto_type_ && tuto_type_->is_playing(in_step); }

// Called at the end of init_tools and before each step, so the null tests matter for tools made on
// request, such as the card layer. The arrow, drag pointer, touch picture and tile highlight are
// not touched here: what a step leaves of them carries over to the next.
void tutorial::reset_tools() {
    mask_->reset();
    tuto_mgr_->reset_swap_info();
    tuto_mgr_->reset_highlight_info();
    // The message box keeps what the last step left on it.
    if (img_circle_) img_circle_->set_visible(false);
    if (narration_) narration_->hide();
    if (talk_msg_up_) talk_msg_up_->hide();
    if (talk_msg_down_) talk_msg_down_->hide();
    if (item_guide_) item_guide_->hide();
    if (btn_next_pen_) btn_next_pen_->hide();
    if (btn_next_) btn_next_->hide();
    if (layer_card_shop_) layer_card_shop_->hide();
    // Drops a listener the last step left unused, so a touch cannot skip a step that did not ask
    // for it.
    mask_touch_.reset();
}

bool tutorial::set_msg_character(std::uint32_t in_character) {
    if (!atlas_ || !msg_) return false;
    // The height changes with the picture: 15 for the first portrait and 70 for the second, which
    // therefore starts 55 lower in the box.
    if (E::MSG_CHARACTER_TYPE_RONI == in_character) return msg_->set_character(atlas_->get_texture("msg/roni"), MSG_RONI_Y);
    if (E::MSG_CHARACTER_TYPE_POPO == in_character) return msg_->set_character(atlas_->get_texture("msg/popo"), MSG_POPO_Y);
    return false;
}

bool tutorial::show_btn_next() {
    if (!btn_next_) return false;
    btn_next_->show();
    return true;
}

bool tutorial::set_tile_guide(const std::optional<logic::tile_swap_guide_data>& in_guide) {
    // An empty guide does not withdraw a move registered earlier; reset_tools does that between
    // steps.
    if (!in_guide) return false;
    tuto_mgr_->set_swap_info({*in_guide});
    return true;
}

std::optional<std::pair<double, double>> tutorial::cell_position(std::uint32_t in_tile_x,
                                                                 std::uint32_t in_tile_y) const {
    auto screen = common_lib::stage::stage_manager::getInstance()->get_stage(common_lib::stage::stage_enum::ID_FIELD);
    // The field is looked up on each call. The cast gives null both for an absent stage and for
    // one that is not an istage_field, so one test covers both.
    auto* field = dynamic_cast<stages::game::istage_field*>(screen.get());
    if (!field || !field->tile_list()) return std::nullopt;
    // The point is a snapshot: tile_start_y is read now, and a tool placed by it does not follow
    // later changes of the board.
    const ::logic::util::position at = obj::tile::util_tile::calc_real_pos(
        static_cast<int>(in_tile_x), static_cast<int>(in_tile_y), static_cast<int>(field->tile_list()->tile_start_y()));
    return std::make_pair(at.x, at.y);
}

bool tutorial::set_tile_highlight(std::uint32_t in_tile_x, std::uint32_t in_tile_y, bool in_show_touch_img) {
    // False until init_tools_move_count has made the highlight. The position is also worked out
    // before anything is changed, so a failure leaves the highlight and the manager's record as
    // they were.
    if (!tile_highlight_) return false;
    const auto at = cell_position(in_tile_x, in_tile_y);
    if (!at) return false;
    tile_highlight_->set_position(at->first, at->second);
    tile_highlight_->show(static_cast<int>(in_tile_x), static_cast<int>(in_tile_y));
    tuto_mgr_->set_highlight_info(in_tile_x, static_cast<std::int32_t>(in_tile_y));
    if (in_show_touch_img && img_touch_) {
        img_touch_->set_position(at->first, at->second);
        img_touch_->set_visible(true);
    }
    return true;
}

bool tutorial::show_drag_pointer(std::uint32_t in_tile_x, std::uint32_t in_tile_y) {
    if (!drag_pointer_) return false;
    const auto at = cell_position(in_tile_x, in_tile_y);
    if (!at) return false;
    drag_pointer_->set_position(at->first, at->second);
    drag_pointer_->show();
    return true;
}

bool tutorial::hide_drag_pointer() {
    if (!drag_pointer_) return false;
    drag_pointer_->hide(true);
    return true;
}

void tutorial::init_tools_drag_mode() {
    // A repeated call keeps the pointer already there instead of stacking a second one on the
    // overlay.
    if (drag_pointer_) return;
    drag_pointer_ = add_tool<tools::drag_pointer>(*this);
    drag_pointer_->init();
    drag_pointer_->hide(true);
}

void tutorial::init_tools_move_count() {
    if (img_touch_) return;
    img_touch_ = util::init_img(self<rt::container>(), atlas_, "drag_mode/touch");
    if (img_touch_) {
        img_touch_->set_touchable(false);
        img_touch_->set_visible(false);
    }
    tile_highlight_ = add_tool<stages::game::tile::help_tile::tile_highlight>(*this, 0, 0);
    tile_highlight_->hide();
}

bool tutorial::init_layer_card_shop() {
    // False here means that the layer already exists, not that making it failed.
    if (layer_card_shop_) return false;
    layer_card_shop_ = add_tool<tools::layer_card_shop>(*this);
    layer_card_shop_->init(atlas_);
    layer_card_shop_->hide();
    return true;
}

void tutorial::add_mask_touch_event() {
    // The subscription is held in mask_touch_, so resetting that member is what ends the
    // listening; reset_tools and clear rely on this.
    mask_touch_ = mask_->add_listener(gpu_mask::EVENT_TOUCH, [this](rt::event&) {
        // Once: a second touch before the next step shows goes nowhere.
        mask_touch_.reset();
        // This follows the reset because the next step may call add_mask_touch_event itself, and a
        // reset afterwards would drop the new listener.
        tuto_mgr_->next_step(1);
        sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_TOUCH_TALK);
    });
}

void tutorial::clear() {
    // Set first and never taken back, so an atlas that arrives later is disposed of instead of
    // building tools on a finished overlay.
    cleared_ = true;
    // The mask listener and the next button go first, so neither can ask for another step while
    // the rest is taken down.
    mask_touch_.reset();
    btn_next_ = release(btn_next_);
    // The script is cleared while the tools below still exist, so its own cleanup can still reach
    // them.
    if (tuto_type_) {
        tuto_type_->clear();
        tuto_type_.reset();
    }
    layer_card_shop_ = release(layer_card_shop_);
    btn_next_pen_ = release(btn_next_pen_);
    msg_ = release(msg_);
    arrow_ = release(arrow_);
    drag_pointer_ = release(drag_pointer_);
    tile_highlight_ = release(tile_highlight_);
    item_guide_ = release(item_guide_);
    img_circle_ = util::clear_img(img_circle_, false);
    img_touch_ = util::clear_img(img_touch_, false);
    narration_ = release(narration_);
    talk_msg_up_ = release(talk_msg_up_);
    talk_msg_down_ = release(talk_msg_down_);
    // The atlas goes after the tools and images that draw from it.
    atlas_ = util::clear_atlas(atlas_);
    circle_.release(false);
    // Dropped at the very end, so the script's clear above can still reach the manager through
    // tuto_mgr().
    tuto_mgr_ = nullptr;
}

}  // namespace tutorial::ui
