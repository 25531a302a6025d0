// The dirty key: the player drags a cloth over the dirt lying on the key; every stroke of the
// moving cloth thins the dirt it touches. An indicator fills with the square of the key's mean
// cleanliness; once the dirt over the key is thin enough the game is won. Let go (or once the
// key is clean), the cloth flies home and input waits for it. A click on the cloth that does
// not drag it picks it up: it then follows the cursor and rubs without the button, until the
// next press puts it back. A press on the dirt without the cloth is answered with the error
// sound and a line that says to take the cloth.
#pragma once

#include <vector>

#include "game/minigames/minigame.h"
#include "graphics/math/matrix.h"
#include "graphics/math/vec3.h"

class cKeyMinigame : public cMinigame {
public:
    // Strokes are weighed at most this often while the cloth moves.
    static constexpr float kRubInterval = 0.04f;
    // Each stroke takes this much alpha off every touched dirt part.
    static constexpr float kRubStep = 0.1f;
    // A key part counts as clean at this alpha or below.
    static constexpr float kCleanAlpha = 0.4f;
    // The cloth flies home at this speed (units per second).
    static constexpr float kReturnSpeed = 1000.0f;
    // A press on the cloth let go within this distance (units) was a click, not a drag.
    static constexpr float kClickSlop = 6.0f;

    explicit cKeyMinigame(cSceneObject* parent);

    void Show() override;
    void Hide() override;
    bool ProcessInput() override;
    void Update(float dt) override;

    // The indicator's fill for the key parts' alphas: the square of their mean cleanliness
    // (1 for no parts, so an empty key is clean).
    static float FillFor(const std::vector<float>& keyAlphas);

    bool IsGrabbed() const { return m_grabbed; }
    // Picked up by a click: it follows the cursor with the button up.
    bool IsCarried() const { return m_carried; }
    // The looping rub was started and has not been faded out since.
    bool IsRubSoundOn() const { return m_rubSoundOn; }
    bool IsReturning() const { return m_returnTimer > 0.0f; }
    size_t GetDirtCount() const { return m_dirtParts.size(); }
    size_t GetKeyPartCount() const { return m_keyParts.size(); }
    float GetFill() const { return m_fill; }

private:
    void Grab(const Vec3& cursor);
    void LetGo();
    // A press beside the cloth: on the dirt or the key it is told to take the cloth.
    void AnswerBareHand();
    bool IsOverDirt();
    void SetDescription(const std::string& textId);
    void Rub(const Vec3& cursor);
    bool RubDirt(const Vec3& cursor);
    void EvaluateKey();
    void Release();
    void StopRubSound(float seconds);

    std::vector<cSceneObject*> m_dirtParts;
    std::vector<cSceneObject*> m_keyParts;
    float m_rubCheckTimer = 0.0f;
    Matrix m_clothStart = kIdentityMatrix;
    bool m_grabbed = false;
    bool m_carried = false;
    // Where the cursor was when the cloth was grabbed.
    Vec3 m_grabCursor;
    bool m_rubSoundOn = false;
    float m_rubSoundTimer = 0.0f;
    cSceneObject* m_cloth = nullptr;
    float m_returnTimer = 0.0f;
    float m_returnDuration = 0.0f;
    Vec3 m_returnVector;
    float m_fill = 0.0f;
};
