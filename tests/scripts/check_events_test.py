#!/usr/bin/env python3
"""The event check on small trees of its own: how it reads raises, hears and
constants, and what it names (run by ctest as "event_check_cases")."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # nothing is left beside the script
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scripts'))
import check_events  # noqa: E402

# Two classes that give one constant name two texts, a base whose constant
# a derived class inherits, and the runtime's own events.
HEADERS = {
    'logic/game_enum.h': '''
namespace logic {
struct game_enum {
    static constexpr const char* EVENT_START = "event_start";
    static constexpr const char* EVENT_REFRESH = "event_refresh";
};
}  // namespace logic
''',
    'logic/heart.h': '''
namespace logic::heart {
class heart_manager : public rt::event_dispatcher {
public:
    static constexpr const char* EVENT_REFRESH = "refresh";
    void refresh();
};
}
''',
    'ui/base_set.h': '''
namespace ui {
class base_set {
public:
    static constexpr const char* EVENT_LOADED = "event_loaded";
};
class clip_set final : public base_set {};
using skeleton_set = clip_set;
}
''',
    'runtime/display.h': '''
namespace rt::display_events {
inline constexpr const char* TOUCH = "touch";
inline constexpr const char* ENTER_FRAME = "enter_frame";
}
''',
}


class event_check_test(unittest.TestCase):
    def run_check(self, in_files, in_allowed=''):
        """Writes the tree and the allow-list, runs the check: (exit code,
        the lines it names)."""
        with tempfile.TemporaryDirectory() as root:
            src = os.path.join(root, 'src')
            for path, text in dict(HEADERS, **in_files).items():
                full = os.path.join(src, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, 'w') as out:
                    out.write(text)
            allow = os.path.join(root, 'unpaired.txt')
            with open(allow, 'w') as out:
                out.write(in_allowed)
            shown = io.StringIO()
            with contextlib.redirect_stdout(shown), contextlib.redirect_stderr(io.StringIO()):
                code = check_events.main(['--src', src, '--allow', allow])
            lines = shown.getvalue().splitlines()
            return code, [line.replace(os.path.relpath(allow), 'unpaired.txt')
                          for line in lines if not line.startswith('event check:')]

    def test_every_form_of_raise_and_hear_pairs(self):
        code, lines = self.run_check({
            'logic/heart.cpp': '''
void heart_manager::refresh() {
    common_lib::event::common_event event(EVENT_REFRESH, rt::payload_record{});  // "refresh"
    dispatch(event);
}
''',
            'stages/world.cpp': '''
void world::show() {
    refresh_ = heart_manager::getInstance().add_listener(logic::heart::heart_manager::EVENT_REFRESH, f);
    auto on = [&](const char* in_name, handler in_fn) { subs_.push_back(bus.add_listener(in_name, in_fn)); };
    on(logic::game_enum::EVENT_START, [this] { start(); });
    listen(game_enum::EVENT_REFRESH, f);
    clip_->add_listener(
        ui::skeleton_set::EVENT_LOADED, f);
    registry.add_event_listener(self<rt::event_dispatcher>(), rt::display_events::TOUCH, fn);
    bus.add_listener("event_local", f);
    frame_ = add_listener(rt::display_events::ENTER_FRAME, f);
}
''',
            'ui/popup.cpp': '''
void popup::close() {
    game_bus::dispatch_event(logic::game_enum::EVENT_START);
    raise(game_enum::EVENT_REFRESH, 1);
    dispatch_event("event_local");
    common_lib::event::gpu::common_event loaded(ui::base_set::EVENT_LOADED, {});
}
''',
            'runtime/touch.cpp': '''
void deliver() {
    event e;
    e.type = display_events::TOUCH;
    n->dispatch_event(display_events::ENTER_FRAME, rt::payload(in_seconds));
}
''',
        })
        self.assertEqual((0, []), (code, lines))

    def test_an_event_only_raised_or_only_heard_is_named_at_each_site(self):
        code, lines = self.run_check({
            'ui/popup.cpp': '''
void popup::close() {
    // dispatch_event(game_enum::EVENT_REFRESH);  a comment raises nothing
    /* bus.add_listener(game_enum::EVENT_REFRESH, f); */
    game_bus::dispatch_event(logic::game_enum::EVENT_START);
    dispatch_event(logic::game_enum::EVENT_START, focused ? 1 : 0);
}
''',
            'stages/world.cpp': '''
void world::show() {
    sub_ = bus.add_listener(game_enum::EVENT_REFRESH, f);
    sub2_ = heart.add_listener(heart_manager::EVENT_REFRESH, f);
}
''',
        })
        self.assertEqual(1, code)
        self.assertEqual([
            'src/stages/world.cpp:3: "event_refresh" is heard but never raised',
            'src/ui/popup.cpp:5: "event_start" is raised but never heard',
            'src/ui/popup.cpp:6: "event_start" is raised but never heard',
            'src/stages/world.cpp:4: "refresh" is heard but never raised',
        ], lines)

    def test_names_resolve_by_class_bases_aliases_and_the_files_own_header(self):
        code, lines = self.run_check({
            'logic/heart.cpp': 'void heart_manager::refresh() { dispatch_event(EVENT_REFRESH); }\n',
            # No header of its own: the class it implements holds the name.
            'logic/heart_refill.cpp': '\nbool heart_manager::refill() {\n    dispatch_event(EVENT_REFRESH);\n}\n',
            'stages/a.cpp': 'void a::f() { listen(game_enum::EVENT_REFRESH, f); }\n',
            'stages/b.cpp': 'void b::f() { listen(skeleton_set::EVENT_LOADED, f); }\n',
            'stages/c.cpp': 'void c::f() { dispatch_event(clip_set::EVENT_LOADED); }\n',
            'ui/clip.cpp': 'void clip_set::play() { raise(EVENT_LOADED); }\n',
        })
        self.assertEqual(1, code)
        self.assertEqual([
            'src/stages/a.cpp:1: "event_refresh" is heard but never raised',
            'src/logic/heart.cpp:1: "refresh" is raised but never heard',
            'src/logic/heart_refill.cpp:3: "refresh" is raised but never heard',
        ], lines)

    def test_an_ambiguous_name_and_a_literal_that_spells_out_a_constant_are_faults(self):
        code, lines = self.run_check({
            'stages/a.cpp': '''
void a::f() {
    dispatch_event(EVENT_REFRESH);
    dispatch_event("event_start");
    add_listener(logic::game_enum::EVENT_START, f);
}
''',
        })
        self.assertEqual(1, code)
        self.assertEqual([
            'src/stages/a.cpp:3: EVENT_REFRESH may stand for "event_refresh" (logic::game_enum::EVENT_REFRESH) '
            'or "refresh" (logic::heart::heart_manager::EVENT_REFRESH); qualify it by its class',
            'src/stages/a.cpp:4: the literal "event_start" spells out logic::game_enum::EVENT_START; '
            'name the constant',
        ], lines)

    def test_a_function_that_raises_the_name_it_is_given_raises_its_callers_names(self):
        code, lines = self.run_check({
            'ui/offer.cpp': '''
bool offer::close_with(const std::string& in_event_name) {
    hide();
    bus().dispatch_event(in_event_name, rt::payload(moves_));
    return true;
}
void offer::later() { call_after(500, [this] { close_with(logic::game_enum::EVENT_START); }); }
''',
            'stages/field.cpp': 'void field::f() { on(game_enum::EVENT_START, f); }\n',
        })
        self.assertEqual((0, []), (code, lines))

    def test_the_runtimes_offers_need_no_hearer_but_what_it_hears_needs_a_raiser(self):
        code, lines = self.run_check({
            'runtime/stage.cpp': '''
void step() { n->dispatch_event(display_events::ENTER_FRAME); }
void listen_app() { sub_ = app.add_listener(display_events::TOUCH, f); }
''',
        })
        self.assertEqual(1, code)
        self.assertEqual(['src/runtime/stage.cpp:3: "touch" is heard but never raised'], lines)

    def test_the_allow_list_excuses_what_it_names_and_no_more(self):
        files = {
            'ui/popup.cpp': 'void p::f() { dispatch_event(logic::game_enum::EVENT_START); }\n',
            'stages/s.cpp': 'void s::f() { listen(game_enum::EVENT_REFRESH, f); dispatch_event(game_enum::EVENT_REFRESH); }\n',
        }
        self.assertEqual((0, []), self.run_check(files, '# why each\nevent_start   heard once the map exists\n'))
        code, lines = self.run_check(files, 'event_start\nevent_refresh  paired meanwhile\n'
                                            'event_gone  raised by nothing any more\nevent_start  twice\n')
        self.assertEqual(1, code)
        self.assertEqual([
            'unpaired.txt:2: "event_refresh" is listed, yet it is raised and heard',
            'unpaired.txt:3: "event_gone" is listed, yet it is neither raised nor heard',
            'unpaired.txt:1: "event_start" is listed without its reason',
            'unpaired.txt:4: "event_start" is listed twice',
        ], lines)


if __name__ == '__main__':
    unittest.main()
