// The tutorial arrows: on request one of three arrows points at an object of the scene, the
// object's lights glow, a target object pulses, and all other input waits until the player
// clicks (on the target, when there is one). Each help id is shown at most once per player.
// Built once by the loading window's builder thread inside the page window, before that is
// attached; everything else runs on the main thread.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "graphics/math/bounding_box.h"
#include "scene/modal_window.h"
#include "scene/window.h"

class cHelpManager : public cWindow {
public:
    explicit cHelpManager(cWindow* pageWindow);
    ~cHelpManager() override;

    bool ProcessInput() override;
    void Update(float dt) override;
    void Show() override;
    void Hide() override;

    // arrowKey is "d", "lt" or "rt" (any other shows no arrow); an empty helpId is shown on
    // every request. The anchor places the window and has its lights glow; the target, when
    // given, is the only object a dismissing click may hit. The line leaves the objects of
    // `uncovered` (what it asks the player to find) in sight.
    void ShowHelp(const std::string& arrowKey, const std::string& helpId, cSceneObject* anchor,
                  cSceneObject* target, const std::vector<const cSceneObject*>& uncovered = {});

    // The objects of root's subtree (a location about to be deleted) are no help's target any
    // more: nothing pulses or hit-tests them after they have gone.
    void ForgetTargetIn(const cSceneObject& root);

    // A help is shown and waits for its click.
    bool IsActive() const { return m_active; }
    // The closing click is handed on to the scene in two passes: the first, and again for a
    // script that went on after it (what the first pass used is not used twice).
    bool IsRedispatching() const { return m_handOn == HandOn::kFirst; }
    bool IsHandingOnAgain() const { return m_handOn == HandOn::kAgain; }
    cModalWindow* GetHelpWindow() const { return m_helpWindow; }
    cSceneObject* GetArrow(const std::string& key) const;
    // The help window's "line": what the arrow asks of the player, on its plate.
    cSceneObject* GetLine() const { return m_line; }

private:
    // The arrow of the key, or its mirror when the key's side of the anchor lies off the screen.
    cSceneObject* ShowArrow(const std::string& arrowKey, const Vec3& anchor);
    // The line's text is "help\<id>", or "help\<anchor's name>" for a help without an id;
    // it stands beside the arrow, away from the target, clear of `uncovered`, and inside the
    // screen.
    void ShowLine(const cSceneObject* arrow, const std::string& helpId, const cSceneObject& anchor,
                  const Vec3& at, const std::vector<const cSceneObject*>& uncovered);
    // The line's centre for a plate of that half size, with its arrow (or none) at at.
    static Vec3 LinePlace(const cSceneObject* arrow, const Vec3& half, const Vec3& at);
    // The place moved up past each of the objects its plate would cover, while the screen has
    // room above them.
    static Vec3 Uncovering(Vec3 place, const Vec3& half,
                           const std::vector<const cSceneObject*>& uncovered);
    bool TargetHit();
    void Dismiss();
    // The target shows as it did before it pulsed, and is forgotten.
    void ReleaseTarget();
    void HandOnClick();
    void PulseTarget(float dt);

    cModalWindow* m_helpWindow;
    cSceneObject* m_target = nullptr;
    std::map<std::string, cSceneObject*> m_arrows;
    cSceneObject* m_line = nullptr;
    BoundingBox m_bounds;
    std::string m_helpId;
    float m_guardTime = 0.0f;
    enum class HandOn { kNone, kFirst, kAgain };
    HandOn m_handOn = HandOn::kNone;
    bool m_active = false;
    bool m_pulseRising = false;
};

// Set by the constructor; null until the manager exists.
extern cHelpManager* g_helpManager;
