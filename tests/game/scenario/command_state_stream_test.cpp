/*
 * Checks the bytes a command tree is saved as and how they are read back. A stream builds no
 * commands: it is laid over a tree already loaded from a script, its keywords are compared with
 * that tree, and the flags tell which command becomes the host's current one. `Bytes` and
 * `Restore` go through a memory stream, `Entry` writes one command's record by hand, and `PathTo`
 * describes a place in a tree so that two trees can be compared.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/files/memory_stream.h"
#include "scenario_fixture.h"

namespace {

using CommandStateStream = ScenarioTest;

std::string Bytes(const cScenarioCommand& root) {
    cMemoryStream stream;
    root.SaveState(stream);
    // The size is passed along because the lengths and flags contain zero bytes, at which a plain
    // C string would end.
    return std::string(stream.GetData(), size_t(stream.GetSize()));
}

bool Restore(cScenarioCommand& root, const std::string& bytes) {
    cMemoryStream stream;
    stream.Write(bytes.data(), int(bytes.size()));
    // Writing leaves the position at the end, so without the seek the restore would find nothing
    // to read.
    stream.Seek(0, kSeekBegin);
    return root.LoadState(stream);
}

// One record is the keyword's length in four bytes, lowest first, then the keyword without a
// terminator, then one flag byte. `Entry("show", true)` gives 4 0 0 0, the four letters and 1,
// nine bytes in all.
std::string Entry(const std::string& keyword, bool current) {
    const uint32_t n = uint32_t(keyword.size());
    std::string bytes = {char(n), char(n >> 8), char(n >> 16), char(n >> 24)};
    return bytes + keyword + char(current ? 1 : 0);
}

// The child indexes leading from the root to the command.
std::vector<size_t> PathTo(const cScenarioCommand& root, const cScenarioCommand* target) {
    // A path ends in 0 and counts children from 1, so 0 can't be mistaken for a child. An empty
    // result means that the target is not in this subtree.
    if (&root == target) return {0};
    const auto& children = root.GetChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        std::vector<size_t> below = PathTo(*children[i], target);
        if (!below.empty()) {
            below.insert(below.begin(), i + 1);
            return below;
        }
    }
    return {};
}

TEST_F(CommandStateStream, IsTheTreeDepthFirstWithTheCurrentCommandMarked) {
    Load("<state name='main'><delay><item name='1'/></delay></state>");
    host.currentCommand = host.currentRoot->GetChildren()[0].get();
    // The length is given because the literal has zero bytes inside: 4 + 17 + 1 for the root and 4
    // + 5 + 1 for the delay make 32. The delay's item has no record of its own.
    const std::string expected =
        std::string("\x11\0\0\0state_declaration\0\x05\0\0\0delay\x01", 32);
    EXPECT_EQ(Bytes(*host.currentRoot), expected);

    host.currentCommand = nullptr;
    ASSERT_TRUE(Restore(*host.currentRoot, expected));
    EXPECT_EQ(host.currentCommand, host.currentRoot->GetChildren()[0].get());
}

TEST_F(CommandStateStream, RoundTripFindsTheWaitingCommandDeepInTheTree) {
    const std::string script =
        "<state name='main'>"
        "<probe id='a' status='2'><show/></probe>"
        "<probe id='b'><probe id='c'><probe id='w' status='0'><enable/></probe><hide/></probe>"
        "<hide/></probe><show/></state>";
    Load(script);
    Steps(1);
    const std::vector<size_t> path = PathTo(*host.currentRoot, host.currentCommand);
    // The second child of the root is `b`, its first child `c`, and the first child of that is the
    // waiting `w`; the closing 0 ends the path.
    ASSERT_EQ(path, (std::vector<size_t>{2, 1, 1, 0}));
    const std::string saved = Bytes(*host.currentRoot);

    // The second host has its own commands, so pointers can't be compared between the two; the
    // paths and the newly saved bytes can.
    RecordingHost restored;
    restored.LoadScript(ScriptText(script));
    ASSERT_TRUE(Restore(*restored.currentRoot, saved));
    EXPECT_EQ(PathTo(*restored.currentRoot, restored.currentCommand), path);
    EXPECT_EQ(Bytes(*restored.currentRoot), saved);
    // The started mark is not stored: the restored command starts again.
    cProbe::Trace().clear();
    restored.Step();
    EXPECT_EQ(cProbe::Trace(), "+w w");
}

TEST_F(CommandStateStream, AStreamThatDoesNotFitTheTreeIsRefusedWhole) {
    Load("<state name='main'><show><delay/></show><hide/></state>");
    const std::string root = Entry("state_declaration", false);
    const std::string good =
        root + Entry("show", false) + Entry("delay", true) + Entry("hide", false);
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The records are broken in one place each. The length f0 ff ff ff reads as 4294967280, or as
    // -16 when taken as signed, with four bytes left; the length 5 misses by a single byte. The
    // last row fits the tree completely and fails just because no flag is set.
    const Case cases[] = {
        {"a keyword that differs",
         root + Entry("show", false) + Entry("delay", true) + Entry("show", false)},
        {"one more command at the end", good + Entry("hide", false)},
        {"one more command inside", root + Entry("show", false) + Entry("delay", true) +
                                        Entry("hide", false) + Entry("hide", false)},
        {"one command less", root + Entry("show", false) + Entry("delay", true)},
        {"a length past the end", root + std::string("\xf0\xff\xff\xff", 4) + "show"},
        {"a length just past the end", root + std::string("\x05\0\0\0show", 8)},
        {"no current flag", root + std::string("\x04\0\0\0show", 8)},
        {"a cut length", root + std::string("\x04\0", 2)},
        {"nothing at all", ""},
        {"no command marked current",
         root + Entry("show", false) + Entry("delay", false) + Entry("hide", false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The root is set anew so that a half-done restore would show: in the first row `delay` is
        // already marked current when the last keyword turns out wrong, and the current command
        // must still be the root.
        host.currentCommand = host.currentRoot;
        EXPECT_FALSE(Restore(*host.currentRoot, c.bytes));
        EXPECT_EQ(host.currentCommand, host.currentRoot);
    }
    // The refused streams leave the tree usable: the matching one is still accepted.
    ASSERT_TRUE(Restore(*host.currentRoot, good));
    EXPECT_STREQ(host.currentCommand->GetKeyword(), "delay");
}

TEST_F(CommandStateStream, ATreeThatMarksNoCurrentCommandIsNamedInTheLog) {
    Load("<state name='main'><show/></state>");
    ASSERT_FALSE(
        Restore(*host.currentRoot, Entry("state_declaration", false) + Entry("show", false)));
    ASSERT_EQ(LogLines().size(), 1u);
    EXPECT_NE(LogLines()[0].find("marks no command to go on with"), std::string::npos)
        << LogLines()[0];
}

}  // namespace
