/*
 * Pins down the byte layout of a saved game and what happens when the bytes are damaged, then the
 * inventory rules, the file on disk and the restoring of command trees and scene objects. Most
 * body tests write a game into a memory stream and compare the bytes, so a change in any written
 * field shows up without a check of its own. One example game serves as the base, and damaged
 * bodies are made from it by replacing a number at a known offset or by cutting it short. The file
 * tests share a temporary directory and a captured log, the object tests a small scene with
 * matching records.
 */
#include "game/progress/game_progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/files/memory_stream.h"
#include "core/files/stream_io.h"
#include "core/log.h"
#include "core/singleton.h"
#include "scene/scene_object.h"
#include "support/temp_dir.h"

namespace {

// Reads numbers separated by blanks and stops at the first text that is no hex number. The pieces
// of a long literal are joined without a gap, so each but the last must end in a space: "31"
// followed by "01" would otherwise become one number.
std::string Hex(const std::string& text) {
    std::istringstream in(text);
    std::string bytes;
    unsigned value = 0;
    while (in >> std::hex >> value) bytes.push_back(char(value));
    return bytes;
}

// A game in location1, state "main" whose tree is state_declaration -> delay with the delay
// current; the key is held twice, one objective is open, one help text was shown.
const std::string kExample =
    Hex("09 00 00 00 6c 6f 63 61 74 69 6f 6e 31 "              // saved location
        "01 00 00 00 03 00 00 00 6b 65 79 02 00 00 00 "        // inventory key x2
        "01 00 00 00 09 00 00 00 6c 6f 63 61 74 69 6f 6e 31 "  // locations: location1
        "04 00 00 00 6d 61 69 6e 20 00 00 00 "                 // "main", 32 bytes
        "11 00 00 00 73 74 61 74 65 5f 64 65 63 6c 61 72 61 74 69 6f 6e 00 "
        "05 00 00 00 64 65 6c 61 79 01 "
        "00 00 00 00 02 00 00 00 "                                            // root, two children
        "04 00 00 00 64 6f 6f 72 00 00 00 00 01 00 00 00 00 00 00 00 00 00 "  // door
        "03 00 00 00 6b 65 79 00 00 00 00 01 01 04 00 00 00 69 64 6c 65 00 00 00 00 "  // key
        "00 00 00 00 00 00 00 00 00 00 "                                // root's own fields
        "01 00 00 00 00 00 00 00 "                                      // completed: location1
        "01 00 00 00 00 00 00 00 00 "                                   // panel, found, needed
        "00 00 00 00 00 00 00 00 00 00 "                                // i-spy, lists
        "07 00 00 00 74 72 61 63 6b 30 31 "                             // music
        "01 00 00 00 08 00 00 00 66 69 6e 64 5f 6b 65 79 01 00 00 00 "  // task states
        "01 00 00 00 08 00 00 00 66 69 6e 64 5f 6b 65 79 "              // task texts
        "0c 00 00 00 46 00 69 00 6e 00 64 00 20 00 74 00 68 00 65 00 20 00 6b 00 65 00 79 00 "
        "00 00 00 3f "                             // hint charge 0.5
        "01 00 00 00 04 00 00 00 74 75 74 31 01 "  // help shown
        "00 00 00 00 01 00 00 00 00 00 "           // cursor, games, flags
        "01 00 00 00 04 00 00 00 72 61 69 6e");    // looping sounds

// Takes a non-const reference because it calls WriteBody on the game, which is why ExpectDefaults
// has to cast.
std::string BodyOf(cGameProgress& progress) {
    cMemoryStream stream;
    progress.WriteBody(stream);
    return std::string(stream.GetData(), size_t(stream.GetSize()));
}

bool Read(cGameProgress& progress, const std::string& bytes) {
    cMemoryStream stream;
    stream.Write(bytes.data(), int(bytes.size()));
    // Writing leaves the stream at its end, so it is rewound first; otherwise the body would look
    // empty.
    stream.Seek(0, kSeekBegin);
    return progress.ReadBodyFrom(stream);
}

// Compares the written bytes with those of a fresh game, so a field that kept a value from a
// failed read is caught as long as it is saved.
void ExpectDefaults(const cGameProgress& progress) {
    cGameProgress fresh;
    EXPECT_EQ(BodyOf(const_cast<cGameProgress&>(progress)), BodyOf(fresh));
}

TEST(GameProgressBody, DefaultsAre69ZeroBytesAndANewGameCountsItself) {
    cGameProgress progress;
    EXPECT_EQ(BodyOf(progress), std::string(69, '\0'));
    progress.savedLocation = "location3";
    progress.hintCharge.Restore(0.7f);
    progress.ResetForNewGame();
    progress.ResetForNewGame();
    std::string expected(69, '\0');
    // Byte 59 is the low byte of the count of games started: the looping sounds take the last four
    // bytes, two flags stand before them, and the count's four bytes before those. Two resets give
    // 2, so a reset keeps this count while it clears the location and the hint charge.
    expected[59] = 2;
    EXPECT_EQ(BodyOf(progress), expected);
}

TEST(GameProgressBody, ReadsTheExampleFieldByFieldAndWritesItBackUnchanged) {
    // Later tests patch this text at fixed offsets, so a change in its length has to be noticed
    // first.
    ASSERT_EQ(kExample.size(), 295u);
    cGameProgress progress;
    ASSERT_TRUE(Read(progress, kExample));
    EXPECT_EQ(progress.savedLocation, "location1");
    EXPECT_EQ(progress.inventory, (std::vector<InventoryEntry>{{"key", 2}}));
    ASSERT_EQ(progress.locations.count("location1"), 1u);
    const LocationState& location = progress.locations.at("location1");
    EXPECT_EQ(location.stateName, "main");
    // The 32 bytes are the two nodes: 4 + 17 + 1 for state_declaration and 4 + 5 + 1 for delay.
    // They are kept as a block and are not taken apart when the body is read.
    EXPECT_EQ(location.commands.GetSize(), 32);
    ASSERT_EQ(location.root.children.size(), 2u);
    EXPECT_EQ(location.root.children[0].name, "door");
    EXPECT_EQ(location.root.children[0].enabled, 1);
    EXPECT_EQ(location.root.children[0].visible, 0);
    EXPECT_EQ(location.root.children[1].motion, "idle");
    EXPECT_EQ(progress.completedLocations, std::vector<int32_t>{0});
    EXPECT_TRUE(progress.panelShown);
    EXPECT_EQ(progress.currentMusic, "track01");
    EXPECT_EQ(progress.taskStates.at("find_key"), kTaskActive);
    EXPECT_EQ(progress.taskTexts.at("find_key"), u"Find the key");
    EXPECT_FLOAT_EQ(progress.hintCharge.Value(), 0.5f);
    EXPECT_TRUE(progress.helpShown.at("tut1"));
    EXPECT_EQ(progress.gamesStarted, 1);
    EXPECT_EQ(progress.loopingSounds, std::vector<std::string>{"rain"});
    // Writing the game back must give the same bytes, which also covers the fields not checked
    // above.
    EXPECT_EQ(BodyOf(progress), kExample);
}

// A byte string with the u32 at `offset` replaced.
std::string WithUint32(std::string bytes, size_t offset, uint32_t value) {
    // Stores the lowest byte first, so 1000 (0x3E8) becomes e8 03 00 00. The text is taken by
    // value and the caller's stays unchanged; four bytes must exist from the offset on.
    for (int i = 0; i < 4; ++i) bytes[offset + i] = char(value >> (8 * i));
    return bytes;
}

// The scripts' dialogue redirects follow the older body's last field, so that a reader of
// that body stops before them; cut or damaged, they are left out and the game is kept.
TEST(GameProgressBody, DialogueRedirectsFollowTheOtherFieldsAndAreLeftOutWhenDamaged) {
    const std::string redirects = Hex(
        "01 00 00 00 0b 00 00 00 6b 65 65 70 65 72 5f 74 61 6c 6b "  // keeper_talk
        "0b 00 00 00 6b 65 65 70 65 72 5f 64 6f 6e 65");             // keeper_done
    cGameProgress progress;
    ASSERT_TRUE(Read(progress, kExample));
    // With redirects the body grows behind the example; without them it ends exactly where the
    // example does, as the last check below relies on.
    progress.dialogRedirects = {{"keeper_talk", "keeper_done"}};
    ASSERT_EQ(BodyOf(progress), kExample + redirects);
    cGameProgress reloaded;
    ASSERT_TRUE(Read(reloaded, kExample + redirects));
    EXPECT_EQ(reloaded.dialogRedirects, progress.dialogRedirects);

    // The first case claims more pairs than there are bytes, the second a name of 1000 characters
    // in a tail of 34 bytes.
    std::vector<std::string> damaged = {WithUint32(redirects, 0, 0xFFFFFFFF),
                                        WithUint32(redirects, 4, 1000)};
    // Starts at 1 because a cut at 0 leaves no tail, which is a whole body. The cuts fall inside
    // the count, the lengths and the names, and none of them may leave half a pair behind.
    for (size_t cut = 1; cut < redirects.size(); cut += 5) {
        damaged.push_back(redirects.substr(0, cut));
    }
    for (const std::string& tail : damaged) {
        cGameProgress kept;
        ASSERT_TRUE(Read(kept, kExample + tail));
        EXPECT_TRUE(kept.dialogRedirects.empty());
        EXPECT_EQ(BodyOf(kept), kExample);
    }
}

// Unlike a damaged body, an empty one counts as success and leaves the fields as they are, here
// the music set before the read.
TEST(GameProgressBody, AnEmptyBodyReadsNothing) {
    cGameProgress progress;
    progress.currentMusic = "track01";
    EXPECT_TRUE(Read(progress, ""));
    EXPECT_EQ(progress.currentMusic, "track01");
}

// The charge sits at offset 256 of the example. One that is no number from 0 to 1 would
// never grow to a full charge (not a number stays not a number), so the hint button would
// stay off for that player for good; it is brought into range, and so saved again.
TEST(GameProgressBody, AHintChargeOutsideZeroToOneIsBroughtIntoRange) {
    constexpr size_t kChargeOffset = 256;
    // Makes sure the offset still points at the stored 0.5 before other numbers are put there.
    ASSERT_EQ(kExample.substr(kChargeOffset, 4), Hex("00 00 00 3f"));
    const struct {
        uint32_t stored;
        float read;
    } cases[] = {
        {0x7FC00000, 0.0f},  // quiet NaN
        {0xFFFFFFFF, 0.0f},  // NaN with every bit set
        {0x7F800000, 1.0f},  // +infinity
        {0xFF800000, 0.0f},  // -infinity
        {0x40000000, 1.0f},  // 2
        {0xBF000000, 0.0f},  // -0.5
        {0x3F800000, 1.0f},  // 1, as it was
        {0x3E800000, 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        cGameProgress progress;
        ASSERT_TRUE(Read(progress, WithUint32(kExample, kChargeOffset, c.stored)));
        // Compares exactly, because the values in range must come through unchanged and the others
        // must land on 0 or 1 precisely.
        EXPECT_EQ(progress.hintCharge.Value(), c.read);
        EXPECT_EQ(progress.savedLocation, "location1");  // the rest of the game stays
        const std::string saved = BodyOf(progress);
        // The bits are compared, not the values: a charge of minus zero would equal 0 above but
        // fail here, since its bits are 0x80000000.
        EXPECT_EQ(saved, WithUint32(kExample, kChargeOffset, std::bit_cast<uint32_t>(c.read)));
    }
}

// Builds one location whose root has a child, which has a child, and so on. A record's own ten
// bytes follow its children, so the zeros at the end, twenty for each level, leave enough data to
// close the records. The body is therefore refused for its depth and not because the bytes run
// out.
std::string DeepObjectTree(int depth) {
    cMemoryStream stream;
    WriteString(stream, "location1");
    WriteString(stream, "main");
    WriteUint32(stream, 0);
    for (int i = 0; i < depth; ++i) {
        WriteString(stream, "");
        WriteUint32(stream, 1);
    }
    // An empty saved location, an empty inventory and a count of one location.
    std::string prefix = Hex("00 00 00 00 00 00 00 00 01 00 00 00");
    return prefix + std::string(stream.GetData(), size_t(stream.GetSize())) +
           std::string(20 * size_t(depth), '\0');
}

TEST(GameProgressBody, ADamagedBodyLoadsTheDefaults) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Each offset points at a length or count. The first ones add up as 4 + 9 = 13 for the
    // inventory count, 17 for the item name's length and 17 + 4 + 3 + 4 = 28 for the location
    // count. The huge values must be refused by comparing them with the bytes left, not by trying
    // to make room for them.
    std::vector<Case> cases = {
        {"a saved location longer than the body", WithUint32(kExample, 0, 0xFFFFFFFF)},
        {"an inventory count beyond the end", WithUint32(kExample, 13, 0xFFFFFFFF)},
        {"an item name longer than the body", WithUint32(kExample, 17, 1000)},
        {"a location count beyond the end", WithUint32(kExample, 28, 0x10000000)},
        {"a command stream beyond the end", WithUint32(kExample, 53, 0x7FFFFFFF)},
        {"an object child count beyond the end", WithUint32(kExample, 93, 0xFFFFFFFF)},
        {"a wide text longer than the body", WithUint32(kExample, 228, 0x7FFFFFFF)},
        {"a looping sound count beyond the end", WithUint32(kExample, 283, 0x40000000)},
        {"an object tree nested without end", DeepObjectTree(100000)},
        {"the last byte missing", kExample.substr(0, 294)},
    };
    // Cuts at 1, 8, 15 and so on end the body inside many different fields. A cut at 0 is left
    // out, since an empty body is accepted.
    for (size_t cut = 1; cut < kExample.size(); cut += 7) {
        cases.push_back({"a body cut short", kExample.substr(0, cut)});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cGameProgress progress;
        // The game gets values of its own first. Without them a failed read that left the game
        // untouched would look the same as one that reset it.
        progress.savedLocation = "before";
        progress.inventory = {{"rope", 1}};
        EXPECT_FALSE(Read(progress, c.bytes));
        ExpectDefaults(progress);
    }
}

TEST(GameProgressInventory, ChangesNeverLeaveEntriesAtZeroOrBelow) {
    struct Step {
        const char* name;
        int32_t delta;
        std::vector<InventoryEntry> after;
    };
    // The steps run on one game, so each builds on the one before. A change of 0 or -1 for a
    // missing rope creates no entry. The key goes 2, 3, and then by -3 to 0, which removes it; the
    // rope at 1 would fall to -4 and is removed too. A new item goes to the end of the list.
    const std::vector<Step> steps = {
        {"key", 2, {{"key", 2}}},
        {"key", 1, {{"key", 3}}},
        {"rope", 0, {{"key", 3}}},
        {"rope", -1, {{"key", 3}}},
        {"rope", 1, {{"key", 3}, {"rope", 1}}},
        {"key", -3, {{"rope", 1}}},
        {"rope", -5, {}},
    };
    cGameProgress progress;
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.name) + " " + std::to_string(step.delta));
        progress.ChangeInventory(step.name, step.delta);
        EXPECT_EQ(progress.inventory, step.after);
    }
}

class GameProgressFile : public ::testing::Test {
protected:
    void SetUp() override {
        // Profiles are looked for in the engine directory, so pointing it at the temporary
        // directory keeps the test's files there. The name "A" gives the file 65.profile, 65 being
        // the code of that letter.
        cConfig::Instance()->SetValue("engine_directory", m_dir.path().string());
        m_progress.SetName(u"A");
        // The lines live in a static list that outlasts a test, so those of the test before are
        // removed.
        LogLines().clear();
        cLog::SetDebugOutput([](const std::string& line) { LogLines().push_back(line); });
    }
    void TearDown() override {
        // The output is unset before the singletons go, so that nothing they log on the way out is
        // added to the list.
        cLog::SetDebugOutput(nullptr);
        SingletoneBase::DestroyAll();
    }
    static std::vector<std::string>& LogLines() {
        // Static, so that the lambda given to the log can reach it without capturing the fixture.
        static std::vector<std::string> lines;
        return lines;
    }
    static size_t LogCount(const std::string& text) {
        return size_t(std::ranges::count_if(
            LogLines(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    // Declared before the game, so it is destroyed after it and the directory still exists while
    // the game is torn down.
    testing_support::TempDir m_dir;
    cGameProgress m_progress;
};

TEST_F(GameProgressFile, ADamagedFileIsKeptAsideAndTheNextSaveWritesAFreshOne) {
    const std::string damaged = kExample.substr(0, 100);
    m_dir.Write("65.profile", damaged);
    // The damaged file does not stop the player from becoming current; the game just starts from
    // the defaults. The file is moved and not copied, so its old name is free for the next save.
    m_progress.MakeCurrent();
    EXPECT_EQ(cGameProgress::GetCurrent(), &m_progress);
    ExpectDefaults(m_progress);
    EXPECT_FALSE(std::filesystem::exists(m_dir.path() / "65.profile"));
    EXPECT_EQ(m_dir.Read("65.profile.corrupt"), damaged);

    m_progress.savedLocation = "location2";
    ASSERT_TRUE(m_progress.Save());
    EXPECT_EQ(m_dir.Read("65.profile.corrupt"), damaged);
    // A second game reads the file back, so the location must have come from the disk and not from
    // memory.
    cGameProgress reloaded;
    reloaded.SetName(u"A");
    reloaded.Load();
    EXPECT_EQ(reloaded.savedLocation, "location2");
}

// The copy kept of a damaged game may be the only one that holds the player's real progress:
// a later damaged file takes a name of its own, and the log names it.
TEST_F(GameProgressFile, ASecondDamagedFileNeverReplacesTheFirstKeptCopy) {
    // The two damaged files differ in length, so the checks can tell which copy holds which.
    const std::string first = kExample.substr(0, 100);
    const std::string second = kExample.substr(0, 50);
    m_dir.Write("65.profile", first);
    m_progress.Load();
    m_dir.Write("65.profile", second);
    m_progress.Load();
    EXPECT_EQ(m_dir.Read("65.profile.corrupt"), first);
    EXPECT_EQ(m_dir.Read("65.profile.corrupt.2"), second);
    EXPECT_FALSE(std::filesystem::exists(m_dir.path() / "65.profile"));
    EXPECT_EQ(LogCount("kept as " + (m_dir.path() / "65.profile.corrupt.2").string()), 1u);
}

// An empty file starts the player from the beginning, as before, but no longer silently; it
// is no damage to keep aside.
TEST_F(GameProgressFile, AnEmptyFileIsSaidAndLeftInPlace) {
    m_dir.Write("65.profile", "");
    // Becoming current loads the file, and an empty one leaves the game at its defaults.
    m_progress.MakeCurrent();
    ExpectDefaults(m_progress);
    EXPECT_EQ(LogCount("65.profile is empty; the player starts from the beginning"), 1u);
    EXPECT_TRUE(std::filesystem::exists(m_dir.path() / "65.profile"));
    EXPECT_FALSE(std::filesystem::exists(m_dir.path() / "65.profile.corrupt"));
}

TEST_F(GameProgressFile, AGoodFileLoadsOnActivation) {
    m_dir.Write("65.profile", kExample);
    m_progress.MakeCurrent();
    EXPECT_EQ(m_progress.savedLocation, "location1");
    EXPECT_FALSE(std::filesystem::exists(m_dir.path() / "65.profile.corrupt"));
}

// A command tree that keeps one number as its state.
struct NumberCommand {
    // SaveCommandTree and RestoreCommandTree work through these two functions, so a single number
    // is enough to show what was stored. LoadState passes on whether the number could be read.
    uint32_t value = 0;
    void SaveState(cStream& stream) { WriteUint32(stream, value); }
    bool LoadState(cStream& stream) { return ReadUint32(stream, value); }
};

TEST(GameProgressLocations, CommandTreesAndStateNamesRoundTripPerLocation) {
    cGameProgress progress;
    NumberCommand saved{7};
    progress.SaveCommandTree("location1", saved);
    saved.value = 9;
    // A second save for the same location must replace the first. If it were added behind it, the
    // restore would read 7 instead of 9.
    progress.SaveCommandTree("location1", saved);
    progress.SetLocationState("location1", "main");
    NumberCommand restored;
    EXPECT_TRUE(progress.RestoreCommandTree("location1", restored));
    EXPECT_EQ(restored.value, 9u);
    EXPECT_TRUE(progress.RestoreCommandTree("location1", restored));  // rewound each time
    // A location that was never saved gives false for its commands and an empty state name, and
    // asking for it is no error.
    EXPECT_FALSE(progress.RestoreCommandTree("location2", restored));
    EXPECT_EQ(progress.GetLocationState("location1"), "main");
    EXPECT_EQ(progress.GetLocationState("location2"), "");

    cGameProgress reloaded;
    // Sends the command bytes through the written body, so they must survive saving as well as
    // staying in memory.
    ASSERT_TRUE(Read(reloaded, BodyOf(progress)));
    NumberCommand fromFile;
    EXPECT_TRUE(reloaded.RestoreCommandTree("location1", fromFile));
    EXPECT_EQ(fromFile.value, 9u);
}

// Scene: door; box with lid and key.
class GameProgressObjects : public ::testing::Test {
protected:
    // The records are set against the scene: the key is hidden and its record shows it, the lid is
    // disabled and its record enables it. A restore that did nothing would therefore be noticed.
    // The "ghost" record has no object in the scene.
    GameProgressObjects() {
        ObjectState lidState{"lid", {}, 1, 1, "", ""};
        ObjectState keyState{"key", {}, 0, 1, "", ""};
        ObjectState box{"box", {lidState, keyState}, 1, 1, "", ""};
        ObjectState door{"door", {}, 0, 0, "", ""};
        m_progress.locations["location1"].root.children = {door, box, {"ghost", {}, 1, 1, "", ""}};
        key_->SetVisible(false);
        lid->SetEnabled(false);
    }
    // The box is the second record, after the door. The reference lets a test change the stored
    // record itself.
    ObjectState& Box() { return m_progress.locations["location1"].root.children[1]; }

    cGameProgress m_progress;
    cSceneObject m_door{"door", nullptr};
    // Members are set up in the order they are declared, so the box must stand before the lid and
    // the key, which take its address as their parent.
    cSceneObject m_box{"box", nullptr};
    cSceneObject* lid = new cSceneObject("lid", &m_box);
    cSceneObject* key_ = new cSceneObject("key", &m_box);
};

TEST_F(GameProgressObjects, RecordsApplyAtEveryDepthAndExtraRecordsAreIgnored) {
    ASSERT_TRUE(m_progress.RestoreObjects("location1", {&m_door, &m_box}));
    EXPECT_FALSE(m_door.IsEnabled());
    EXPECT_FALSE(m_door.IsVisible());
    EXPECT_TRUE(lid->IsEnabled());
    EXPECT_TRUE(key_->IsVisible());
    EXPECT_TRUE(key_->IsSkipDrawOnce());  // it became visible, so it waits for an update
    EXPECT_FALSE(key_->IsEnabled());
}

TEST_F(GameProgressObjects, AnObjectWithoutARecordAtAnyDepthFails) {
    EXPECT_FALSE(m_progress.RestoreObjects("location2", {&m_door}));
    // Removes the key's record, the last below the box. The door, the box and the lid still have
    // theirs, yet one missing record a level down is enough to make the whole restore fail.
    Box().children.pop_back();
    EXPECT_FALSE(m_progress.RestoreObjects("location1", {&m_door, &m_box}));
}

}  // namespace
