/*
 * Checks the two entity decoders, which rewrite a buffer in place and return its decoded length.
 * One helper runs either decoder, so each table row can pair the attribute reading with the text
 * reading of the same bytes.
 */
#include "core/xml/xml_entities.h"

#include <gtest/gtest.h>

namespace {

// Takes the text by value, because the decoder overwrites the buffer it is given.
std::string Decoded(std::string text, bool isText) {
    const size_t size = isText ? xml_entities::DecodeText(text.data(), text.size())
                               : xml_entities::DecodeAttribute(text.data(), text.size());
    text.resize(size);
    return text;
}

TEST(XmlEntityTest, EachEntityDecodesOnceLeftToRight) {
    struct Case {
        std::string written;
        std::string attribute;  // as an attribute value reads
        std::string text;       // as text content reads
    };
    // Decoded output is never read again: "&amp;amp;" gives "&" from its first five bytes, then
    // "amp;" is copied as it stands.
    const Case cases[] = {
        {"a&amp;b&quot;c", "a&b\"c", "a&b\"c"},
        {"1&#xD;&#xA;2", "1\n2", "1\n2"},
        {"&amp;amp;", "&amp;", "&amp;"},
        {"&amp;quot;", "&quot;", "&quot;"},
        {"&amp;#xA;", "&#xA;", "&#xA;"},
        {"&&amp;&", "&&&", "&&&"},
        {"&lt;b&gt;", "&lt;b&gt;", "<b&gt;"},
        {"&#32;x&#9;&#13;&#0;", "&#32;x&#9;&#13;&#0;", std::string(" x\t\r\0", 5)},
        {"&#33; &#013; &#x20; &#65; &apos;", "&#33; &#013; &#x20; &#65; &apos;",
         "&#33; &#013; &#x20; &#65; &apos;"},
        {"cut &am", "cut &am", "cut &am"},
        {"&#3", "&#3", "&#3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Decoded(c.written, false), c.attribute) << c.written;
        EXPECT_EQ(Decoded(c.written, true), c.text) << c.written;
    }
}

TEST(XmlEntityTest, AHostileRunOfEntitiesDecodesInOnePass) {
    std::string text = "&";
    for (int i = 0; i < 200000; ++i) text += "amp;";
    std::string removed;
    for (int i = 0; i < 200000; ++i) removed += "&#xA;";
    // Only the leading "&amp;" decodes; decoding the result again would shrink the whole run to
    // "&".
    EXPECT_EQ(Decoded(text, false), "&" + text.substr(5));
    EXPECT_EQ(Decoded(removed, true), "");
}

}  // namespace
