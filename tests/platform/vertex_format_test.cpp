#include "platform/vertex_format.h"

#include <gtest/gtest.h>

namespace {

using platform::MakeVertexLayout;

struct SizeCase {
    uint32_t fvf;
    uint32_t size;
};

TEST(VertexFormat, SizesFollowEveryFlag) {
    const SizeCase cases[] = {
        {0x142, 24},                                  // position, colour, one set
        {0x102, 20},                                  // position, one set
        {0x112, 32},                                  // position, normal, one set
        {0x152, 36},                                  // position, normal, colour, one set
        {0x002, 12},                                  // position only
        {0x004, 16},                                  // transformed position
        {0x0c2, 20},                                  // colour and specular
        {0x022, 16},                                  // point size
        {0x212, 40},                                  // two sets
        {0x112 | platform::FvfTexCoordSize3(0), 36},  // a 3-float set
        {0x112 | platform::FvfTexCoordSize1(0), 28},  // a 1-float set
        {0x812, 24 + 8 * 8},                          // eight sets
    };
    for (const SizeCase& c : cases) {
        EXPECT_EQ(platform::VertexSize(c.fvf), c.size) << std::hex << c.fvf;
    }
}

TEST(VertexFormat, ElementOffsetsFollowTheirPredecessors) {
    const auto layout = MakeVertexLayout(0x252 | platform::FvfTexCoordSize4(0));
    EXPECT_EQ(layout.position, 0);
    EXPECT_EQ(layout.normal, 12);
    EXPECT_EQ(layout.diffuse, 24);
    EXPECT_EQ(layout.texCoord[0], 28);
    EXPECT_EQ(layout.texCoordFloats[0], 4);
    EXPECT_EQ(layout.texCoord[1], 44);
    EXPECT_EQ(layout.texCoord[2], -1);
    EXPECT_EQ(layout.stride, 52);

    const auto bare = MakeVertexLayout(0x140);  // colour and a set, no position
    EXPECT_EQ(bare.position, -1);
    EXPECT_EQ(bare.diffuse, 0);
    EXPECT_EQ(bare.texCoord[0], 4);
}

}  // namespace
