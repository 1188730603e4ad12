/*
 * Parses descriptions written by the fixture and checks the fields that come out, then checks that
 * unusable text gives no configuration.
 */
#include <gtest/gtest.h>

#include "particle_fixture.h"
#include "runtime/particles/particle_config.h"

namespace {

TEST(particle_config, reads_the_designer_description) {
    // The values differ from the fixture's defaults, so a field the parser skipped would show.
    test_particles::pex_settings s;
    s.emitter_type = 1;
    s.max_radius = 40;
    s.min_radius = 5;
    s.rotate_per_second = 90;
    s.lifespan_variance = 0.25;
    s.finish_size = 2;
    s.blend_destination = 1;
    auto c = rt::particle_config::parse_pex(test_particles::pex(s));
    ASSERT_TRUE(c);
    EXPECT_EQ(rt::particle_config::emitter_kind::radial, c->kind);
    EXPECT_EQ(20, c->max_particles);
    EXPECT_EQ(-1, c->duration);
    EXPECT_EQ(50, c->source_position.x);
    EXPECT_EQ(0.25, c->lifespan_variance);
    EXPECT_EQ(40, c->max_radius);
    EXPECT_EQ(5, c->min_radius);
    EXPECT_EQ(90, c->rotate_per_second);
    EXPECT_EQ(1, c->start_color.r);
    EXPECT_EQ(1, c->finish_color.a);
    EXPECT_EQ(2, c->finish_size);
    EXPECT_TRUE(c->additive);

    // With the fixture's defaults, emitter type 0 reads as gravity, and blend destination 771
    // isn't additive as 1 was above.
    auto normal = rt::particle_config::parse_pex(test_particles::pex());
    ASSERT_TRUE(normal);
    EXPECT_FALSE(normal->additive);
    EXPECT_EQ(rt::particle_config::emitter_kind::gravity, normal->kind);
}

TEST(particle_config, refuses_text_that_is_not_a_description) {
    // Nothing at all, a root element that is never closed, and well-formed XML with the wrong
    // root.
    for (const char* text : {"", "<particleEmitterConfig>", "<TextureAtlas/>"})
        EXPECT_FALSE(rt::particle_config::parse_pex(text)) << text;
}

}  // namespace
