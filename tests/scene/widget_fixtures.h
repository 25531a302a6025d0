// Widgets driven frame by frame: the input manager fed with mouse and key events, a pick ray
// straight down the z axis through a point of the world, and boxes given by fake visuals.
#pragma once

#include <gtest/gtest.h>

#include "core/input/input_manager.h"
#include "format_fixtures.h"
#include "platform/events.h"
#include "recording_objects.h"

// A box of the given size centred on (x, y) in the plane z = 0.
inline BoundingBox BoxAt(float x, float y, float width, float height) {
    BoundingBox box;
    box.FromPoints({x - width / 2, y - height / 2, 0}, {x + width / 2, y + height / 2, 0});
    return box;
}

// Replaces the object's visual by a fake one with the box.
inline FakeVisual* FakeBox(cSceneObject* object, const BoundingBox& box) {
    FakeVisual* visual = GiveVisual(object, nullptr);
    visual->SetBox(box);
    return visual;
}

class WidgetTest : public testing::Test {
protected:
    WidgetTest() : manager(SceneManagerWithTypes()), input(cInputManager::CreateInstance()) {}

    void Send(platform::EventType type, int key = 0, const char* text = "") {
        platform::Event event;
        event.type = type;
        event.key = key;
        event.button = key;
        event.text = text;
        input->HandleEvent(event);
    }
    // The left button as it is during the next frame.
    void Left(bool down) {
        if (down != m_leftDown)
            Send(down ? platform::EventType::MouseButtonDown : platform::EventType::MouseButtonUp,
                 0);
        m_leftDown = down;
    }
    // One frame: the input snapshot, the pick ray through (x, y), the input walk, an update.
    void Tick(float x, float y, float dt = 0.05f) {
        input->Update(dt);
        manager->SetPickRay({{x, y, -1000.0f}, {0.0f, 0.0f, 2000.0f}});
        manager->ProcessInput();
        manager->Update(dt);
    }
    void Frame(bool leftDown, float x, float y) {
        Left(leftDown);
        Tick(x, y);
    }

    SingletonReset reset;
    cSceneManager* manager;
    cInputManager* input;

private:
    bool m_leftDown = false;
};

inline int g_events = 0;
inline cSceneObject* g_lastSender = nullptr;
inline void CountEvent(cSceneObject* sender) {
    ++g_events;
    g_lastSender = sender;
}
inline cSceneObject::EventDelegate Counter() {
    g_events = 0;
    g_lastSender = nullptr;
    return MakeDelegate(&CountEvent);
}
