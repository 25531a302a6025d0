// Scene objects, visuals and motion players that write what happens to them into one shared
// log, so tests can check the order of walks, callbacks and deletions.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/singleton.h"
#include "graphics/camera.h"
#include "scene/motion_player.h"
#include "scene/object_visual.h"
#include "scene/scene_node_desc.h"
#include "scene/scene_object.h"

using EventLog = std::vector<std::string>;

// Each entry reads "name.event". Update and Draw go on to the base class after recording, so an
// object's entry comes before whatever the base does; the other overrides only record and replace
// the base behaviour.
class RecordingObject : public cSceneObject {
public:
    // The log is not owned and may be null, which turns recording off. Otherwise it must outlive
    // the object, whose destructor still writes to it.
    RecordingObject(const std::string& name, cSceneObject* parent, EventLog* log)
        : cSceneObject(name, parent), m_log(log) {}
    // Runs before the base destructor, so this entry comes ahead of those from anything the base
    // class deletes.
    ~RecordingObject() override { Record("delete"); }

    void PreInput() override { Record("pre"); }
    bool ProcessInput() override {
        Record("input");
        // A copy, so a handler may clear or replace itself.
        if (auto handler = onInput) handler();
        // Read after the handler has run, so a handler can still change the answer for this very
        // call.
        return consumes;
    }
    void Update(float dt) override {
        Record("update");
        // Called before the base update, so what the handler changes is already in place when that
        // starts. It is a copy for the same reason as in ProcessInput.
        if (auto handler = onUpdate) handler();
        cSceneObject::Update(dt);
    }
    void Draw() override {
        Record("draw");
        cSceneObject::Draw();
    }
    void OnEnabledChanged() override { Record("enabled"); }
    void OnBuilt() override { Record("built"); }
    void SetModel(const std::string& name) override { Record("model " + name); }

    bool consumes = false;
    std::function<void()> onInput;
    std::function<void()> onUpdate;

private:
    void Record(const std::string& what) {
        if (m_log) m_log->push_back(GetName() + "." + what);
    }

    EventLog* m_log;
};

// A visual with scripted animation state.
class FakeVisual : public cObjectVisual {
public:
    FakeVisual(cSceneObject* owner, EventLog* log) : cObjectVisual(owner), m_log(log) {}
    ~FakeVisual() override { Record("visual deleted"); }

    float AnimLength() const override { return length; }
    float AnimTime() const override { return time; }
    void Play(const std::string& name) override {
        current = name;
        playing = true;
        Record("play " + name);
    }
    void SetLoop(const std::string& name, bool loop) override {
        // Only the current clip's flag changes, but the call is logged for any name.
        if (name == current) looping = loop;
        Record("loop " + name);
    }
    // std::to_string prints six decimals, so 0.5 is logged as "seek 0.500000".
    void Seek(float fraction) override { Record("seek " + std::to_string(fraction)); }
    void Stop() override {
        // The clip stays current after a stop: IsCurrent remains true while both forms of
        // IsPlaying turn false.
        playing = false;
        Record("stop");
    }
    bool IsPlaying() const override { return playing; }
    bool IsPlaying(const std::string& name) const override { return playing && name == current; }
    bool IsCurrent(const std::string& name) const override { return name == current; }
    bool IsLooping() const override { return looping; }
    void Draw() override { Record("draw"); }
    void SetBox(const BoundingBox& box) { m_localBox = box; }
    // Does not move the time; tests set `time` and `length` themselves.
    void Update(float) override { Record("visual update"); }
    void SetModel(const std::string& name) override { Record("model " + name); }
    void SetAnimSpeed(const std::string& name, float speed) override {
        Record("speed " + name + " " + std::to_string(speed));
    }
    void SetTextureOffset(float u, float v) override {
        offsetU = u;
        offsetV = v;
    }

    std::string current;
    bool playing = false;
    bool looping = false;
    float length = 0.0f;
    float time = 0.0f;
    // Starts at -1 so that an offset of 0 can be told from no call at all.
    float offsetU = -1.0f;
    float offsetV = -1.0f;

private:
    void Record(const std::string& what) {
        // Asks the owner for its name, also from the destructor, so with a log set the owner's
        // name must still be readable when the visual is destroyed.
        if (m_log) m_log->push_back(GetOwner()->GetName() + "." + what);
    }

    EventLog* m_log;
};

// Gives an object a FakeVisual and returns it.
inline FakeVisual* GiveVisual(cSceneObject* object, EventLog* log) {
    auto visual = std::make_unique<FakeVisual>(object, log);
    // Taken before the move hands ownership to the object; the pointer is good only as long as the
    // object keeps this visual.
    FakeVisual* raw = visual.get();
    object->SetVisual(std::move(visual));
    return raw;
}

// The base gets null pointers, which is enough because the overrides of Update and AddClips never
// call it. Unlike the recorders above, this one does not test the log for null, so it needs a real
// one.
class FakeMotionPlayer : public cMotionPlayer {
public:
    FakeMotionPlayer(std::string owner, EventLog* log)
        : cMotionPlayer(nullptr, nullptr), m_owner(std::move(owner)), m_log(log) {}

    void Update(float) override { m_log->push_back(m_owner + ".motion update"); }
    void AddClips(const std::vector<MotionClipDesc>& clips) override {
        m_log->push_back(m_owner + ".clips " + std::to_string(clips.size()));
    }
    bool IsPlaying() const override { return playing; }
    const std::string& GetCurrentName() const override { return current; }

    bool playing = false;
    std::string current;

private:
    std::string m_owner;
    EventLog* m_log;
};

// Collects the log's one-line messages while it lives.
class LogCapture {
public:
    LogCapture() {
        // The list is shared by all captures, so lines from an earlier test must go first. Use one
        // capture at a time: a new one empties the list, and the first to end switches the output
        // off.
        Lines().clear();
        cLog::SetDebugOutput([](const std::string& line) { Lines().push_back(line); });
    }
    ~LogCapture() { cLog::SetDebugOutput(nullptr); }

    static std::vector<std::string>& Lines() {
        // Static, so the output callback can reach it without holding a pointer to a capture.
        static std::vector<std::string> lines;
        return lines;
    }
    // How many lines hold the text.
    static size_t Count(const std::string& text) {
        size_t count = 0;
        // Adds 0 or 1 per line, so a line holding the text twice counts once.
        for (const std::string& line : Lines()) count += line.find(text) != std::string::npos;
        return count;
    }
};

// Deletes every singleton after each test, so each test starts with a fresh scene manager.
// Stands in for the camera object: everything collected after it uses its camera.
class CameraHolder : public cSceneObject {
public:
    using cSceneObject::cSceneObject;
    void CollectDrawables(cDrawList& list, const cCamera*& camera) override {
        // Set before the base call, so the holder's own subtree uses this camera too. The pointer
        // is passed by reference, so the caller keeps it afterwards, and the holder must live as
        // long as it is used.
        camera = &m_camera;
        cSceneObject::CollectDrawables(list, camera);
    }
    cCamera m_camera;
};

// Acts at the end of its scope. Declare it ahead of scene objects, since what is declared later is
// destroyed earlier, while the singletons still exist.
class SingletonReset {
public:
    ~SingletonReset() { SingletoneBase::DestroyAll(); }
};
