/*
 * Fills a scene object's vertex buffer and checks the draw calls that the device recorded.
 */
#include <gtest/gtest.h>

#include "graphics/vertex_buffer.h"
#include "platform/vertex_format.h"
#include "recording_objects.h"
#include "scene/widgets/vertex_buffer_object.h"
#include "support/graphics_fixture.h"

namespace {

// Three floats and nothing else, to match the position-only format set on the buffer.
struct Vertex {
    float x, y, z;
};

TEST(VertexBufferObject, DrawsTheTrianglesGameCodeFilledAndNothingWhileEmpty) {
    SingletonReset reset;
    testing_support::GraphicsFixture fixture;
    ASSERT_TRUE(fixture.Create(1024, 768));
    cVertexBufferObject object("strip", nullptr);
    EXPECT_STREQ(object.GetTypeName(), "game_vb");
    object.Draw();
    EXPECT_TRUE(fixture.device().CallsStartingWith("DrawPrimitive").empty());

    cVertexBuffer& buffer = object.GetVertexBuffer();
    buffer.SetFormat(platform::kFvfXyz);
    const Vertex vertices[6] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}};
    buffer.SetVertices(vertices, 6);
    object.Draw();
    const std::vector<std::string> draws = fixture.device().CallsStartingWith("DrawPrimitive");
    ASSERT_EQ(draws.size(), 1u);
    // Six vertices make two triangles, the 2 in the call. rfind at position 0 compares only the
    // beginning, so later arguments are free to differ.
    EXPECT_EQ(draws[0].rfind("DrawPrimitive(0, 2)", 0), 0u) << draws[0];
}

}  // namespace
