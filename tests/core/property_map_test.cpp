/*
 * Drives a property map with text and checks both sides of each binding: the text read back, and
 * the bound variable or the delegate target behind it. The fixture binds one property per kind of
 * value, and the table test pushes text through them. The later tests build their own map because
 * they depend on what happened before the bind, such as text set early or an older binding of the
 * same name.
 */
#include "core/properties/property_map.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

#include "core/properties/property_value_modifier.h"

namespace {

// Backing store of the delegate-bound properties; records every value its setters receive.
struct Settings {
    void GetText(std::string* out) { *out = text; }
    void SetText(std::string* in) { text = *in; }
    void GetCount(int* out) { *out = count; }
    void SetCount(int* in) { count = *in; }
    void GetFlag(bool* out) { *out = flag; }
    void SetFlag(bool* in) { flag = *in; }
    void GetVolume(float* out) { *out = volume; }
    void SetVolume(float* in) {
        volume = *in;
        // The full list shows how often the setter ran, which the final volume alone could not.
        volumesSet.push_back(*in);
    }
    void GetTitle(WString* out) { *out = title; }
    void SetTitle(WString* in) { title = *in; }

    std::string text;
    int count = 0;
    bool flag = false;
    float volume = 1.0f;
    std::vector<float> volumesSet;
    WString title;
};

class PropertyMapTest : public testing::Test {
protected:
    void SetUp() override {
        map.BindInt("int", &member);
        map.BindBool("bool", &flag);
        map.BindStringWithDelegates("string", MakeDelegate(&settings, &Settings::GetText),
                                    MakeDelegate(&settings, &Settings::SetText));
        map.BindIntWithDelegates("int_delegates", MakeDelegate(&settings, &Settings::GetCount),
                                 MakeDelegate(&settings, &Settings::SetCount));
        map.BindBoolWithDelegates("bool_delegates", MakeDelegate(&settings, &Settings::GetFlag),
                                  MakeDelegate(&settings, &Settings::SetFlag));
        map.BindFloatWithDelegates("float_delegates", MakeDelegate(&settings, &Settings::GetVolume),
                                   MakeDelegate(&settings, &Settings::SetVolume));
        map.BindWStringWithDelegates("wstring_delegates",
                                     MakeDelegate(&settings, &Settings::GetTitle),
                                     MakeDelegate(&settings, &Settings::SetTitle));
    }

    int member = 5;
    bool flag = false;
    // Declared before the map, so it is destroyed after it: the bindings point into these members
    // and must not outlive them.
    Settings settings;
    PropertyMap map;
};

TEST_F(PropertyMapTest, TextRoundTripsThroughEachKindOfValue) {
    struct Case {
        const char* name;
        const char* text;
        std::string readBack;
    };
    // Rows run in order on the same variables, so a failed parse has to overwrite the previous
    // result: "abc" comes after "12abc" and reads 0, not 12. Integers take the leading digits and
    // saturate at the 32-bit limits. A bool is true for exactly "1" or "true", so "1 " with its
    // trailing space is false. 1e39 is beyond the float range and reads back as the largest float.
    const Case cases[] = {
        {"plain", "any Text", "any Text"},
        {"int", "-12", "-12"},
        {"int", "12abc", "12"},
        {"int", "abc", "0"},
        {"int", "99999999999", "2147483647"},
        {"int", "-99999999999", "-2147483648"},
        {"int_delegates", "  +7", "7"},
        {"int_delegates", "", "0"},
        {"bool", "1", "true"},
        {"bool", "true", "true"},
        {"bool", "True", "false"},
        {"bool", "TRUE", "false"},
        {"bool", "yes", "false"},
        {"bool", "0", "false"},
        {"bool_delegates", "true", "true"},
        {"bool_delegates", "1 ", "false"},
        {"float_delegates", "0.5", "0.500000"},
        {"float_delegates", "0.25", "0.250000"},
        {"float_delegates", "-3", "-3.000000"},
        {"float_delegates", "loud", "0.000000"},
        {"float_delegates", "1e39", FloatToString(FLT_MAX)},
        {"string", "caf\xC3\xA9", "caf\xC3\xA9"},
        {"wstring_delegates", "\xD0\x9F\xD1\x80\xD0\xB8", "\xD0\x9F\xD1\x80\xD0\xB8"},
    };
    for (const Case& c : cases) {
        // "plain" is not bound in SetUp; the lookup creates its entry, which then holds the text
        // itself.
        map[c.name].SetValue(c.text);
        EXPECT_EQ(map[c.name].GetValue(), c.readBack) << c.name << " set to '" << c.text << "'";
    }
}

TEST_F(PropertyMapTest, BoundVariablesFollowTheText) {
    map["int"].SetValue("-12");
    map["bool"].SetValue("true");
    map["wstring_delegates"].SetValue("\xD0\x9C\xD0\xB8\xD1\x80");
    EXPECT_EQ(member, -12);
    EXPECT_TRUE(flag);
    EXPECT_EQ(settings.title, u"\u041C\u0438\u0440");

    // Changed behind the map's back: GetValue has to fetch the current value, not repeat the text
    // that was last set.
    member = 40;
    settings.volume = 0.25f;
    EXPECT_EQ(map["int"].GetValue(), "40");
    EXPECT_EQ(map["float_delegates"].GetValue(), "0.250000");
}

TEST(PropertyMap, NameNeverSetReadsEmptyAndKeepsOneEntry) {
    PropertyMap map;
    PropertyEntry& entry = map["missing"];
    EXPECT_EQ(entry.GetValue(), "");
    EXPECT_FALSE(entry.HasValue());
    // Compares addresses, so a second lookup must return the same entry and leave earlier
    // references usable. Names are case-sensitive, so "Missing" gets another entry.
    EXPECT_EQ(&map["missing"], &entry);
    EXPECT_NE(&map["Missing"], &entry);
}

TEST(PropertyMap, BindingOverTextWritesTheTextIntoTheVariable) {
    PropertyMap map;
    Settings settings;
    // Text set before any binding exists is kept in the entry and handed to the variable at bind
    // time.
    map["music_volume"].SetValue("0.5");
    map["video.width"].SetValue("wide");
    map["video.window"].SetValue("true");
    int width = 1024;
    bool window = false;
    int untouched = 42;
    map.BindFloatWithDelegates("music_volume", MakeDelegate(&settings, &Settings::GetVolume),
                               MakeDelegate(&settings, &Settings::SetVolume));
    map.BindInt("video.width", &width);
    map.BindBool("video.window", &window);
    map.BindInt("never_set", &untouched);
    // One setter call with 0.5 and no other: the initial volume of 1.0 is not written back during
    // the bind.
    EXPECT_EQ(settings.volumesSet, std::vector<float>{0.5f});
    // "wide" does not parse, so the bind replaces 1024 with 0 instead of leaving the width alone.
    EXPECT_EQ(width, 0);
    EXPECT_TRUE(window);
    // No text was ever set under this name, so the bind keeps the variable's own 42.
    EXPECT_EQ(untouched, 42);

    map["video.width"].SetValue("800");
    map["never_set"].SetValue("7");
    EXPECT_EQ(width, 800);
    EXPECT_EQ(untouched, 7);
}

TEST(PropertyMap, RebindingPassesTheOldVariablesValueOn) {
    PropertyMap map;
    int oldMember = 31;
    int newMember = 0;
    map.BindInt("level", &oldMember);
    // The entry's current value comes from oldMember, so this bind writes 31 over the 0 in
    // newMember. From then on the old variable is detached and stays at 31 when "2" is set.
    map.BindInt("level", &newMember);
    EXPECT_EQ(newMember, 31);
    map["level"].SetValue("2");
    EXPECT_EQ(newMember, 2);
    EXPECT_EQ(oldMember, 31);
}

TEST(PropertyMap, OneSidedDelegates) {
    PropertyMap map;
    Settings settings;
    settings.count = 9;
    map.BindBoolWithDelegates("light", {}, MakeDelegate(&settings, &Settings::SetFlag));
    map.BindIntWithDelegates("shown", MakeDelegate(&settings, &Settings::GetCount), {});
    map.BindStringWithDelegates("label", {}, {});

    map["light"].SetValue("1");
    EXPECT_TRUE(settings.flag);
    // Without a getter the property reads as empty, even though the setter has just stored true.
    EXPECT_EQ(map["light"].GetValue(), "");

    // Without a setter the new text is dropped: the count stays 9, and the getter still reports
    // it.
    map["shown"].SetValue("3");
    EXPECT_EQ(settings.count, 9);
    EXPECT_EQ(map["shown"].GetValue(), "9");

    map["label"].SetValue("x");
    EXPECT_EQ(map["label"].GetValue(), "");
}

TEST(PropertyMap, FloatModifierFormatsWithSixDecimals) {
    float member = 0.25f;
    PropertyEntry entry;
    // Binds a value object directly to an entry, with no map involved; the shared pointer takes
    // ownership of the modifier, while the float stays with the test.
    entry.Bind(SharedPtr<PropertyValue>(new PropertyValueModifier<float>(&member)));
    EXPECT_EQ(entry.GetValue(), "0.250000");
}

TEST(PropertyConversions, NumbersToText) {
    EXPECT_EQ(IntToString(-12), "-12");
    EXPECT_EQ(IntToString(2147483647), "2147483647");
    EXPECT_EQ(FloatToString(0.25f), "0.250000");
    EXPECT_EQ(FloatToString(-1.5f), "-1.500000");
}

}  // namespace
