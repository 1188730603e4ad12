#include "common_lib/event/common_event.h"

#include <gtest/gtest.h>

#include "common_lib/event/gpu/common_event.h"
#include "runtime/events/event_dispatcher.h"

namespace {

using common_lib::event::common_event;

TEST(common_event, carries_its_name_and_payload_to_the_listener) {
    rt::event_dispatcher bus;
    std::string heard_name;
    std::int64_t heard_value = 0;
    auto sub = bus.add_listener("event_dead", [&](rt::event& in_event) {
        const common_event record = common_event::of(in_event);
        heard_name = record.name_();
        heard_value = record.object_()["data"].as_int();
    });
    common_event sent("event_dead", rt::payload_record{{"data", 3}});
    bus.dispatch(sent);
    EXPECT_EQ(heard_name, "event_dead");
    EXPECT_EQ(heard_value, 3);
}

TEST(common_event, a_copy_carries_the_very_same_payload_object_and_default_flags) {
    common_event original("loaded_data", rt::payload_record{{"data", "table"}}, true, true);
    const common_event copy = original.clone();
    EXPECT_EQ(copy.name_(), "loaded_data");
    EXPECT_EQ(&copy.object_().as_record(), &original.object_().as_record());
    EXPECT_FALSE(copy.bubbles);
    EXPECT_FALSE(copy.cancelable());
    EXPECT_EQ(&common_event::of(original).object_().as_record(), &original.object_().as_record());
}

TEST(common_event, text_form_lists_the_fields_under_the_class_label) {
    EXPECT_EQ(common_event("back", {}).toString(),
              "[QovlEvent type=\"back\" bubbles=false cancelable=false eventPhase=2 name_=\"back\" object_=null]");
    EXPECT_EQ(common_event("x", rt::payload_record{{"data", 1}}).toString(),
              "[QovlEvent type=\"x\" bubbles=false cancelable=false eventPhase=2 name_=\"x\" object_=[object Object]]");
    EXPECT_EQ(common_event("x", "hi").toString(),
              "[QovlEvent type=\"x\" bubbles=false cancelable=false eventPhase=2 name_=\"x\" object_=\"hi\"]");
}

TEST(common_event, the_display_tree_variant_has_the_same_fields) {
    common_lib::event::gpu::common_event record("touch", rt::payload_record{{"index", 2}});
    EXPECT_EQ(record.name_(), "touch");
    EXPECT_EQ(record.object_()["index"].as_int(), 2);
    EXPECT_FALSE(record.bubbles);
}

}  // namespace
