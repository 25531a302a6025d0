/*
 * Checks how the configuration moves between its defaults, the player's XML file and the services
 * that bind to it. Each test gets a temporary data folder through XDG_DATA_HOME, sets the short
 * name and loads, then may create fake services that register saved keys and receive the loaded
 * values. Save writes the registered keys back, and the tests compare the file, the bound members
 * and the log lines with what they expect.
 */
#include "core/config.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/log.h"
#include "platform/native_path.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

// Static storage lets the log callback, which captures nothing, reach the list. It outlives a
// single case, so users clear it first.
std::vector<std::string>& LogLines() {
    static std::vector<std::string> lines;
    return lines;
}

// Binary mode keeps line ends as they are, since one test compares the whole file byte for byte. A
// file that cannot be opened gives an empty string.
std::string Fixture(const std::string& name) {
    const auto path =
        std::filesystem::path(GAME_SOURCE_DIR) / "tests/data/core" / name;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// The services that register saved keys at start-up, with their default settings.
struct FakeGraphics {
    // Keys and members pair up by index, so both arrays must keep the same order and length. The
    // config is handed the members' addresses, so the object must stay where it is while the
    // config uses them.
    explicit FakeGraphics(cConfig& config) {
        const char* keys[] = {"video.x", "video.y", "video.width", "video.height", "video.bpp"};
        int* members[] = {&x, &y, &width, &height, &bpp};
        for (int i = 0; i < 5; ++i) {
            config.AddSavedKey(keys[i]);
            config.GetProperties().BindInt(keys[i], members[i]);
        }
        config.AddSavedKey("video.window");
        config.GetProperties().BindBool("video.window", &window);
    }
    // These defaults are set before the constructor body runs, although they stand below it, so
    // binding meets 1024 and 768 and not unset memory.
    int x = 0, y = 0, width = 1024, height = 768, bpp = 32;
    bool window = false;
};

struct FakeSound {
    explicit FakeSound(cConfig& config) {
        for (const char* key : {"music_volume", "sound_volume"}) {
            config.AddSavedKey(key);
            config.GetProperties().BindFloatWithDelegates(key, MakeDelegate(this, &FakeSound::Get),
                                                          MakeDelegate(this, &FakeSound::Set));
        }
    }
    // Both delegates take a pointer: Get writes the current volume through it, Set reads the new
    // volume from it.
    void Get(float* value) { *value = volume; }
    void Set(float* value) { volume = *value; }
    float volume = 1.0f;
};

class ConfigTest : public testing::Test {
protected:
    void SetUp() override {
        // A null pointer means the variable was not set, which differs from set but empty, so the
        // flag is kept apart from the text. The text is copied because the setenv below may
        // invalidate the pointer.
        const char* old = std::getenv("XDG_DATA_HOME");
        m_hadDataHome = old != nullptr;
        if (old) m_oldDataHome = old;
        setenv("XDG_DATA_HOME", m_dir.path().c_str(), 1);
    }
    void TearDown() override {
        // The environment belongs to the whole test process, so the old state is put back,
        // including the absence of the variable.
        m_hadDataHome ? setenv("XDG_DATA_HOME", m_oldDataHome.c_str(), 1)
                      : unsetenv("XDG_DATA_HOME");
    }
    std::string ConfigFile() const { return m_dir.Read("Quenby's games/lk4/lk4.xml"); }
    void WriteConfigFile(const std::string& text) const {
        m_dir.Write("Quenby's games/lk4/lk4.xml", text);
    }
    // The short name must be set before Load, because the folder that holds the file is built from
    // it.
    static void Start(cConfig& config) {
        config.SetValue("short_name", "lk4");
        config.Load();
    }

    TempDir m_dir;
    bool m_hadDataHome = false;
    std::string m_oldDataHome;
};

TEST_F(ConfigTest, DefaultsAndFolders) {
    cConfig config;
    // The config keeps paths in the program's form, with backslashes, so the expected folder is
    // converted before comparing.
    const std::string data = platform::ToProgramPath(m_dir.path().string());
    const std::pair<const char*, std::string> defaults[] = {
        {"music_volume", "1.0"},
        {"sound_volume", "1.0"},
        {"application_name", ""},
        {"application_version", ""},
        {"company name", "Quenby's games"},
        {"user_directory", data},
        {"pack_files_directory", "Data"},
        {"log_directory", data},
        {"log", "true"},
        {"hard_log", "true"},
    };
    for (const auto& [key, value] : defaults) EXPECT_EQ(config.GetValue(key), value) << key;
    EXPECT_EQ(config.GetValue("exe_directory"), config.GetValue("resource_directory"));
    EXPECT_EQ(config.GetValue("engine_directory"), config.GetValue("exe_directory"));
    EXPECT_TRUE(config.GetSavedKeys().empty());

    // Before loading, the log directory is the bare data folder. Loading adds company and short
    // name to it, moves the engine directory there too and creates the folder on disk.
    Start(config);
    const std::string engine = data + "\\Quenby's games\\lk4";
    EXPECT_EQ(config.GetValue("engine_directory"), engine);
    EXPECT_EQ(config.GetValue("log_directory"), engine);
    EXPECT_TRUE(std::filesystem::is_directory(m_dir.path() / "Quenby's games/lk4"));
}

TEST_F(ConfigTest, FirstStartWritesTheEightSavedKeys) {
    cConfig config;
    Start(config);
    // Loading alone leaves no text in the file; the content compared below comes from Save, after
    // the fakes have registered their keys.
    EXPECT_TRUE(ConfigFile().empty());
    FakeGraphics graphics(config);
    FakeSound sound(config);
    config.Save();
    EXPECT_EQ(ConfigFile(), Fixture("first_start_config.xml"));
}

TEST_F(ConfigTest, LoadedValuesReachTheServicesThatBind) {
    // One entry uses another tag name than item and must still be read. The entry without an id is
    // passed over, and the one without a value reads as empty.
    WriteConfigFile(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>\n\t<config>\n"
        "\t\t<item id=\"video.width\" value=\"800\"/>\n"
        "\t\t<setting id=\"video.window\" value=\"true\"/>\n"
        "\t\t<item id=\"log\" value=\"false\"/>\n"
        "\t\t<item id=\"sound_volume\" value=\"0.25\"/>\n"
        "\t\t<item value=\"no id\"/>\n"
        "\t\t<item id=\"no value\"/>\n"
        "\t</config>\n</config>");
    cConfig config;
    Start(config);
    EXPECT_EQ(config.GetValue("log"), "false");
    EXPECT_EQ(config.GetValue("no value"), "");
    // Being in the file does not make a key a saved one; only registration does, which is why
    // "log" is missing from the file saved below.
    EXPECT_TRUE(config.GetSavedKeys().empty());

    FakeGraphics graphics(config);
    FakeSound sound(config);
    // Nothing is loaded after the fakes are built: binding itself hands over the value that was
    // read earlier.
    EXPECT_EQ(graphics.width, 800);
    EXPECT_TRUE(graphics.window);
    EXPECT_EQ(sound.volume, 0.25f);

    config.Save();
    const std::string saved = ConfigFile();
    EXPECT_NE(saved.find("<item id=\"video.width\" value=\"800\"/>"), std::string::npos);
    EXPECT_NE(saved.find("<item id=\"video.window\" value=\"true\"/>"), std::string::npos);
    // The float is written with six decimals, so the "0.25" that was read comes back as
    // "0.250000".
    EXPECT_NE(saved.find("<item id=\"sound_volume\" value=\"0.250000\"/>"), std::string::npos);
    EXPECT_EQ(saved.find("\"log\""), std::string::npos);  // read, never written back
}

TEST_F(ConfigTest, ABrokenFileLeavesTheDefaults) {
    // The item stands before the mismatched end tag, so "log" would read "false" if entries ahead
    // of the error were applied.
    WriteConfigFile("<config><config><item id=\"log\" value=\"false\"/></wrong></config>");
    cConfig config;
    Start(config);
    EXPECT_EQ(config.GetValue("log"), "true");
}

// A player's file with volumes of 0.5, cut at several places: the log says the file was
// damaged and names each saved value that takes its default; a whole file logs nothing.
TEST_F(ConfigTest, ACutFileIsLoggedAsDamagedNamingTheValuesThatTakeTheirDefaults) {
    std::string playersFile = Fixture("first_start_config.xml");
    for (const char* volume : {"music_volume\" value=\"", "sound_volume\" value=\""}) {
        const size_t at = playersFile.find(volume) + std::string(volume).size();
        // The replacement is as long as the eight characters it covers, so the rest of the file
        // does not shift.
        playersFile.replace(at, 8, "0.500000");
    }
    struct Case {
        const char* cutBefore;  // empty: the whole file
        std::vector<std::string> defaulted;
    };
    const Case cases[] = {
        {"", {}},
        {"\"0.500000\"/>\n\t\t<item id=\"sound", {"music_volume", "sound_volume"}},
        {"500000\"/>\n\t</config>", {"sound_volume"}},  // "0." is left of the value
        {"\t</config>\n</config>", {}},
        {"id=\"video.bpp\"", {"video.bpp", "video.window", "music_volume", "sound_volume"}},
        {"<config>",
         {"video.x", "video.y", "video.width", "video.height", "video.bpp", "video.window",
          "music_volume", "sound_volume"}},
    };
    for (const Case& c : cases) {
        const std::string cut(c.cutBefore);
        SCOPED_TRACE(cut.empty() ? std::string("whole") : cut);
        // The cut falls at the first match. "500000" followed by the closing tag matches only the
        // last item, sound_volume, whose value is left as "0." and must count as missing, not as
        // zero.
        WriteConfigFile(cut.empty() ? playersFile : playersFile.substr(0, playersFile.find(cut)));
        LogLines().clear();
        // The hook covers Load and the fakes' constructors, because the config has no saved keys
        // to name until the fakes register them.
        cLog::SetDebugOutput([](const std::string& line) { LogLines().push_back(line); });
        cConfig config;
        Start(config);
        FakeGraphics graphics(config);
        FakeSound sound(config);
        cLog::SetDebugOutput(nullptr);

        const auto logged = [](const std::string& text) {
            return std::count_if(
                LogLines().begin(), LogLines().end(),
                [&](const std::string& line) { return line.find(text) != std::string::npos; });
        };
        EXPECT_EQ(logged("is damaged"), cut.empty() ? 0 : 1);
        // A damaged file logs one line with this phrase beyond those for the keys: losing only
        // sound_volume gives two, and losing just the closing tags gives one.
        EXPECT_EQ(logged("takes its default"),
                  ptrdiff_t(c.defaulted.size()) + (cut.empty() ? 0 : 1));
        for (const std::string& key : c.defaulted) {
            EXPECT_EQ(logged("'" + key + "' is not in it and takes its default"), 1) << key;
        }
        const bool soundKept =
            std::find(c.defaulted.begin(), c.defaulted.end(), "sound_volume") == c.defaulted.end();
        EXPECT_EQ(sound.volume, soundKept ? 0.5f : 1.0f);
    }
}

TEST_F(ConfigTest, AStartThatStopsBeforeAnyServiceKeepsTheFile) {
    const std::string playersFile = Fixture("first_start_config.xml");
    WriteConfigFile(playersFile);
    cConfig config;
    Start(config);
    // No service has registered a key here, so saving must leave the file alone and not replace it
    // with an empty list.
    config.Save();  // a second instance, or a window that could not be made
    EXPECT_EQ(ConfigFile(), playersFile);
}

TEST_F(ConfigTest, SavedKeysAreKeptOnceInFirstOrder) {
    cConfig config;
    // The flag decides whether the key is saved. Setting "b" again changes its value to "2" but
    // keeps its first place, and "c" gets a value without joining the list.
    config.SetValueAndSave("b", true, "1");
    config.AddSavedKey("a");
    config.SetValueAndSave("b", true, "2");
    config.SetValueAndSave("c", false, "3");
    EXPECT_EQ(config.GetSavedKeys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(config.GetValue("b"), "2");
    EXPECT_EQ(config.GetValue("c"), "3");
    EXPECT_EQ(config.GetValue("never set"), "");
}

}  // namespace
