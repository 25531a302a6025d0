#include "core/xml/xml_convert.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "core/strings.h"

namespace {

// The entity rules stated the slow way: each entity replaced, first occurrence again and
// again from the start, in the order the reader applies them.
std::string ReferenceAttribute(std::string text) {
    ReplaceAll(text, "&amp;", "&");
    ReplaceAll(text, "&quot;", "\"");
    ReplaceAll(text, "&#xA;", "");
    ReplaceAll(text, "&#xD;", "\n");
    return text;
}

TEST(XmlEntityTest, DecodingMatchesReplacingFromTheStartAgainAndAgain) {
    // Random text over the letters of the entities, where replacements build new entities.
    const char letters[] = "&amp;quot#xAD;";
    SeedRandom(7);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const int length = Rand() % 24;
        for (int i = 0; i < length; ++i) text += letters[Rand() % (sizeof letters - 1)];
        std::string decoded = text;
        xml_convert::DecodeAttribute(decoded);
        ASSERT_EQ(decoded, ReferenceAttribute(text)) << text;
    }
}

TEST(XmlEntityTest, AHostileRunOfEntitiesDecodes) {
    std::string text = "&";
    for (int i = 0; i < 200000; ++i) text += "amp;";
    std::string removed;
    for (int i = 0; i < 200000; ++i) removed += "&#x";
    for (int i = 0; i < 200000; ++i) removed += "A;";
    xml_convert::DecodeAttribute(text);
    xml_convert::DecodeAttribute(removed);
    EXPECT_EQ(text, "&");
    EXPECT_EQ(removed, "");
}

}  // namespace
