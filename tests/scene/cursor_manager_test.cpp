// The cursor manager: hardware cursors made from the pictures, the modes and what each shows,
// the drawn cursor at the mouse point moved by its hotspot, and changes from another thread
// reaching the system pointer on the main thread only.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "core/input/input_manager.h"
#include "format_fixtures.h"
#include "platform/events.h"
#include "recording_objects.h"
#include "scene/cursor_manager.h"
#include "scene/cursor_resource.h"
#include "support/graphics_fixture.h"

namespace {

// Carries the text built in Create, so that a later Select can log which picture it was given.
struct RecordedCursor : platform::Cursor {
    explicit RecordedCursor(std::string n) : name(std::move(n)) {}
    std::string name;
};

// Records what the manager asks of the system pointer, and on which thread.
class RecordingSystem : public cCursorSystem {
public:
    // The log belongs to the test and has to outlive this system, which the cursor manager owns.
    explicit RecordingSystem(std::vector<std::string>* log) : m_log(log) {}

    std::unique_ptr<platform::Cursor> Create(const CursorImage& image) override {
        // The name is size and hotspot: a 32 by 32 picture with its hotspot in the middle becomes
        // "32x32@16,16".
        const std::string name = std::to_string(image.image.width) + "x" +
                                 std::to_string(image.image.height) + "@" +
                                 std::to_string(image.hotX) + "," + std::to_string(image.hotY);
        Record("create " + name);
        return std::make_unique<RecordedCursor>(name);
    }
    void Select(const platform::Cursor* cursor) override {
        // Null stands for the system's own arrow. The cast holds because the cursors the manager
        // passes here were made by Create above.
        Record(std::string("select ") +
               (cursor ? static_cast<const RecordedCursor*>(cursor)->name : "arrow"));
    }
    void SetVisible(bool visible) override { Record(visible ? "show" : "hide"); }

    // The thread of the latest call, by which a test can tell that a change was not passed on from
    // the thread that asked for it.
    std::thread::id lastThread;

private:
    void Record(const std::string& what) {
        m_log->push_back(what);
        lastThread = std::this_thread::get_id();
    }

    std::vector<std::string>* m_log;
};

std::string CursorBytes(int width, int height, int hotX, int hotY) {
    CursorImage cursor;
    cursor.image.width = width;
    cursor.image.height = height;
    // Four bytes per pixel, all 0xFF. Widening width first makes the whole product a size_t.
    cursor.image.bgra.assign(size_t(width) * height * 4, 0xFF);
    // The hotspot is written as given, even outside the picture, which lets the reader's test
    // build files with a bad one.
    cursor.hotX = hotX;
    cursor.hotY = hotY;
    const std::vector<uint8_t> bytes = WriteCursorImage(cursor);
    return std::string(bytes.begin(), bytes.end());
}

// Sets up a cursor manager whose system pointer is the recorder, with names that cover the
// combinations: "cursor" has a picture and a model, "lens" only a picture, "hours" a picture that
// cannot be read, and "dialog" only a model with a hotspot.
class CursorManagerTest : public testing::Test {
protected:
    CursorManagerTest() {
        EXPECT_TRUE(graphics.Create(1024, 768));
        graphics.graphics().SetScreenRect(0, 0, 1024, 768);
        RegisterCursorResourceType();
        resources.Add<cCursorResource>("cursor_102", CursorBytes(32, 32, 0, 0));
        resources.Add<cCursorResource>("cursor_104", CursorBytes(32, 32, 16, 16));
        // Starts with the right four letters but has no valid content, so the name "hours" is
        // known without a cursor ever being created for it.
        resources.Add<cCursorResource>("cursor_105", "HCUR broken");
        manager = cCursorManager::Instance();
        auto recording = std::make_unique<RecordingSystem>(&log);
        // Kept before the move, since the manager takes ownership; the pointer is good until the
        // destructor deletes the manager.
        system = recording.get();
        // Has to come before the hardware cursors are added, because adding them calls Create at
        // once and the log is expected to hold those calls.
        manager->SetSystem(std::move(recording));
        manager->SetupCamera();
        manager->AddHardwareCursor("cursor", 102);
        manager->AddHardwareCursor("lens", 104);
        manager->AddHardwareCursor("hours", 105);
        manager->SetCursorModel("cursor", "no_model_arrow");
        manager->SetCursorModel("dialog", "no_model_dialog");
        manager->SetHotspot("dialog", Vec3(-16, 16, 5));
    }
    // The manager goes in the body, before any member is destroyed, so whatever it still asks of
    // the recorder finds the log alive.
    ~CursorManagerTest() override { delete cCursorManager::InstancePointer(); }

    void MoveMouse(int x, int y) {
        platform::Event move;
        move.type = platform::EventType::MouseMotion;
        move.x = x;
        move.y = y;
        cInputManager::Instance()->HandleEvent(move);
        cInputManager::Instance()->Update(0.016f);
    }

    ResourceSet resources;
    SingletonReset reset;
    testing_support::GraphicsFixture graphics;
    std::vector<std::string> log;
    RecordingSystem* system = nullptr;
    cCursorManager* manager = nullptr;
};

TEST_F(CursorManagerTest, HardwareCursorsAreMadeFromThePicturesOncePerName) {
    // Three names were added but only two cursors made: the broken picture of "hours" never
    // reaches Create.
    EXPECT_EQ(log, (std::vector<std::string>{"create 32x32@0,0", "create 32x32@16,16"}));
    // The name is already taken, so the second picture is ignored and nothing new is created.
    manager->AddHardwareCursor("cursor", 104);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(CursorManagerTest, EachModeShowsItsOwnShapesAndKeepsTheSystemPointerInStep) {
    manager->SetCursor("cursor");
    manager->SetVisible(true);
    EXPECT_EQ(log.back(), "hide");  // software mode: the model stands in for the pointer
    const cModelController* arrow = manager->GetCurrentModel();
    ASSERT_NE(arrow, nullptr);
    // Only a hardware shape for lens: the drawn arrow stays.
    manager->SetCursor("lens");
    EXPECT_EQ(manager->GetCurrentModel(), arrow);
    EXPECT_EQ(manager->GetCurrentName(), "lens");
    log.clear();
    manager->SetHardwareMode(true);
    // The shape is selected before the pointer is shown, and it is that of lens, chosen earlier
    // while the software mode was on.
    EXPECT_EQ(log, (std::vector<std::string>{"select 32x32@16,16", "show"}));
    log.clear();
    // A picture that could not be read is the system arrow; a name without any keeps the shape.
    manager->SetCursor("hours");
    manager->SetCursor("dialog");
    EXPECT_EQ(log, std::vector<std::string>{"select arrow"});
    // Setting the mode that is already on asks nothing of the system.
    manager->SetHardwareMode(true);
    EXPECT_EQ(log.size(), 1u);
    log.clear();
    manager->SetHardwareMode(false);
    EXPECT_EQ(log, std::vector<std::string>{"hide"});
    EXPECT_NE(manager->GetCurrentModel(), arrow);  // dialog's model now
}

TEST_F(CursorManagerTest, TheDrawnCursorSitsAtTheMousePointMovedByTheHotspot) {
    manager->SetCursor("dialog");
    manager->SetVisible(true);
    MoveMouse(300, 200);
    manager->Draw();
    // Draw leaves the cursor's world matrix set in the graphics, so the matrix is read here as the
    // trace of where the cursor was drawn.
    const Matrix& world = graphics.graphics().GetWorldMatrix();
    // The screen's y runs down, the camera's up; the hotspot's z is not used.
    EXPECT_NEAR(world._41, 300 - 16, 0.01);
    // Cursor y 200 from the top is 568 from the bottom, and the hotspot's 16 raises it to 584.
    EXPECT_NEAR(world._42, 768 - 200 + 16, 0.01);
    // The hotspot's z is 5, so a result of 0 shows that it was left out.
    EXPECT_NEAR(world._43, 0, 0.01);
    // The drawing state has to be given back: depth is on again once Draw returns.
    EXPECT_TRUE(graphics.graphics().IsDepthOn());
}

TEST_F(CursorManagerTest, NothingIsDrawnWhileHiddenOrInHardwareMode) {
    manager->SetCursor("dialog");
    MoveMouse(300, 200);
    // The identity serves as a marker: a drawn cursor would replace it, so finding it unchanged
    // means nothing was drawn. The first Draw runs hidden, the second visible but in hardware
    // mode.
    graphics.graphics().SetWorldMatrix(kIdentityMatrix);
    manager->Draw();
    EXPECT_EQ(graphics.graphics().GetWorldMatrix(), kIdentityMatrix);
    manager->SetVisible(true);
    manager->SetHardwareMode(true);
    manager->Draw();
    EXPECT_EQ(graphics.graphics().GetWorldMatrix(), kIdentityMatrix);
}

// Typing puts the drawn cursor away from the letters until the mouse moves again.
TEST_F(CursorManagerTest, AfterTypingTheCursorIsDrawnAgainOnlyOnceTheMouseMoves) {
    manager->SetCursor("dialog");
    manager->SetVisible(true);
    MoveMouse(300, 200);
    manager->HideUntilMoved();
    graphics.graphics().SetWorldMatrix(kIdentityMatrix);
    manager->Draw();
    EXPECT_EQ(graphics.graphics().GetWorldMatrix(), kIdentityMatrix);
    // One pixel is enough to bring the cursor back.
    MoveMouse(301, 200);
    manager->Draw();
    EXPECT_NEAR(graphics.graphics().GetWorldMatrix()._41, 301 - 16, 0.01);
    // Returning to the very point where it was hidden does not hide it again.
    MoveMouse(300, 200);
    graphics.graphics().SetWorldMatrix(kIdentityMatrix);
    manager->Draw();
    EXPECT_NEAR(graphics.graphics().GetWorldMatrix()._41, 300 - 16, 0.01);
}

TEST_F(CursorManagerTest, ChangesFromAnotherThreadReachTheSystemAtTheNextUpdate) {
    manager->SetHardwareMode(true);
    manager->SetVisible(true);
    // Drops the calls made by the setup, so that the log holds only what follows from the other
    // thread.
    log.clear();
    std::thread loader([&] {
        manager->SetCursor("hours");
        manager->SetCursor("lens");
    });
    // Joining first makes the log and the name safe to read here, with both changes made.
    loader.join();
    EXPECT_TRUE(log.empty());
    // The name changes at once, while the system pointer waits for Update.
    EXPECT_EQ(manager->GetCurrentName(), "lens");
    manager->Update(0.016f);
    // Two changes were queued but only the last is selected; "hours", which would have logged
    // "select arrow", is passed over.
    EXPECT_EQ(log, std::vector<std::string>{"select 32x32@16,16"});
    EXPECT_EQ(system->lastThread, std::this_thread::get_id());
}

TEST(CursorImage, ReadsWhatIsWrittenAndRefusesBrokenFiles) {
    // The hotspot (7, 3) is the last pixel of an 8 by 4 picture, the furthest that is still
    // accepted.
    const std::string good = CursorBytes(8, 4, 7, 3);
    CursorImage image;
    std::string error;
    // Every call shares the same image and error, so a failed read is also seen to clear what the
    // good one left behind.
    auto read = [&](const std::string& bytes) {
        return ReadCursorImage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()},
                               image, error);
    };
    ASSERT_TRUE(read(good)) << error;
    EXPECT_EQ(image.image.width, 8);
    EXPECT_EQ(image.hotX, 7);
    EXPECT_EQ(image.hotY, 3);
    // Nothing at all, the letters alone, wrong letters, a file cut at 20 bytes, and hotspots one
    // past the edge: x 8 with width 8, y 4 with height 4.
    const std::vector<std::string> bad = {"", "HCUR", "XCUR" + good.substr(4), good.substr(0, 20),
                                          CursorBytes(8, 4, 8, 0), CursorBytes(8, 4, 0, 4)};
    for (const std::string& bytes : bad) {
        EXPECT_FALSE(read(bytes));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(image.image.Empty());
    }
    // A fuzzing finding: a picture starting with a fill byte before its JPEG marker, whose
    // Huffman table runs past the file.
    const std::string filledJpeg(
        "HCUR\0\0\x05\xff\xff\xff\xd8\xff\xc4\x3a\x01\0\0\0\0\x01\0\x60\x30\0\0\xb0\x80\x27"
        "\0\x12",
        30);
    // The length of 30 given above matters: the bytes hold zeros, and without it the string would
    // end after "HCUR".
    EXPECT_FALSE(read(filledJpeg));
    EXPECT_TRUE(image.image.Empty());
}

}  // namespace
