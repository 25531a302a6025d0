/*
 * Plays dialogues line by line on portraits of their speakers. The constructor reads the dialogue
 * table and makes a hidden portrait for each speaker in it; StartDialog copies one dialogue into
 * the line queue and moves its speakers in. From then on Update drives the dialogue: it waits for
 * the entrances, shows a line when an advance is requested, and with the queue empty moves the
 * portraits out. A click or the skip button only leaves a request for the next Update, and
 * skipping also empties the queue.
 */
#include "game/windows/dialog_manager.h"

#include <algorithm>

#include "core/input/input_manager.h"
#include "core/resources/resource_handle.h"
#include "core/resources/xml_resource.h"
#include "core/xml/xml_node.h"
#include "graphics/math/matrix.h"
#include "scene/cursor_manager.h"
#include "shell/shell_scene.h"

cDialogManager* g_dialogManager = nullptr;

namespace {

constexpr float kLineGuard = 0.2f;
constexpr int kLayer = 10;

// The portraits' clips, each played as animation and motion at once.
const char kMoveIn[] = "move_in";
const char kDialogueStart[] = "dialogue_start";
const char kDialogueStop[] = "dialogue_stop";
const char kMoveOut[] = "move_out";

void PlayPortraitClip(cWindow& portrait, const char* clip) {
    portrait.GetAnimationController().PlayAnimation(clip);
    portrait.GetMotionController().PlayMotion(clip);
}

// The end sequence tells by the current motion that a portrait has stopped talking; a portrait
// whose scene has no "dialogue_stop" motion could never get there, so it counts as stopped.
bool HasStoppedTalking(cWindow& portrait) {
    // The move_out clip counts as well, so that a portrait already leaving is not sent back to
    // dialogue_stop while the others finish.
    const cMotionController& motion = portrait.GetMotionController();
    return motion.IsCurrentMotion(kDialogueStop) || motion.IsCurrentMotion(kMoveOut) ||
           motion.GetMotionLengthOf(kDialogueStop) <= 0.0f;
}

cSceneObject* ParentIn(cWindow* pageWindow) {
    cSceneObject* target = pageWindow ? pageWindow->FindChildByPath("rt/target") : nullptr;
    return target ? target : pageWindow;
}

}  // namespace

cDialogManager::cDialogManager(cWindow* pageWindow)
    : cWindow("dialog_manager", ParentIn(pageWindow), true) {
    m_skipButton = new cSceneObject("skip", this);
    ApplySceneResource(*m_skipButton, "skip_button");
    // The inner "skip" comes from the scene resource, so the connection has to follow
    // ApplySceneResource.
    ConnectEvent("skip/skip", "on_click", MakeDelegate(this, &cDialogManager::OnSkip));
    ReadDialogues();
    g_dialogManager = this;
}

cDialogManager::~cDialogManager() {
    // A newer manager may have taken the pointer over; it then stays as it is.
    if (g_dialogManager == this) g_dialogManager = nullptr;
}

void cDialogManager::ReadDialogues() {
    {
        const ResourceHandle<cXmlResource> strings("strings");
        if (strings) ReadDialogTable(strings->GetDocument().GetRoot(), m_dialogs);
    }
    for (const auto& [group, dialogues] : m_dialogs) {
        for (const auto& [name, lines] : dialogues) {
            for (const DialogLine& line : lines) {
                // Portraits are shared by name across all groups and dialogues, so each speaker
                // gets one window.
                if (m_speakers.count(line.speaker)) continue;
                auto* portrait = new cWindow(line.speaker, this, true);
                ApplySceneResource(*portrait, line.speaker);
                portrait->SetVisible(false);
                m_speakers[line.speaker] = portrait;
            }
        }
    }
}

cWindow* cDialogManager::GetSpeaker(const std::string& name) const {
    const auto found = m_speakers.find(name);
    return found == m_speakers.end() ? nullptr : found->second;
}

void cDialogManager::Show() {
    // The window has to be visible first, or StartDialog below would only store the dialogue as
    // pending again.
    cWindow::Show();
    Place(0.0f);
    m_lineTimer = 0.0f;
    m_advanceRequested = false;
    m_waitingForEntrances = false;
    m_currentSpeaker = nullptr;
    if (!m_pendingGroup.empty() && !m_pendingDialog.empty()) {
        // Copies, because StartDialog takes references and the members are cleared before the
        // call.
        const std::string group = m_pendingGroup;
        const std::string dialog = m_pendingDialog;
        m_pendingGroup.clear();
        m_pendingDialog.clear();
        StartDialog(group, dialog, m_pendingLowered);
    }
    m_skipButton->SetVisible(false);
}

// The portraits go with the manager, so a dialogue that was running ends here: its remaining
// lines would show on no portrait, and take the next game's first clicks.
void cDialogManager::Hide() {
    cWindow::Hide();
    HideSpeakers();
    m_lineQueue.clear();
}

void cDialogManager::HideSpeakers() {
    for (cWindow* speaker : m_activeSpeakers) speaker->SetVisible(false);
    m_activeSpeakers.clear();
    for (cWindow* speaker : m_leavingSpeakers) speaker->SetVisible(false);
    m_leavingSpeakers.clear();
}

void cDialogManager::HideLeftPortraits() {
    // Only once the end sequence has let go of it: a portrait it still counts stays shown.
    std::erase_if(m_leavingSpeakers, [this](cWindow* speaker) {
        // Update stops at a current speaker that is not visible, so hiding that portrait too early
        // would leave the end sequence stuck.
        if (speaker->IsAnimating() || std::find(m_activeSpeakers.begin(), m_activeSpeakers.end(),
                                                speaker) != m_activeSpeakers.end()) {
            return false;
        }
        speaker->SetVisible(false);
        return true;
    });
}

bool cDialogManager::HasDialog(const std::string& group, const std::string& dialog) const {
    const auto found = m_dialogs.find(group);
    return found != m_dialogs.end() && found->second.contains(dialog);
}

void cDialogManager::Place(float lowered) {
    Matrix placement;
    MakeTranslationMatrix(placement, Vec3(0.0f, -lowered, -1500.0f));
    GetTransform().SetWorldMatrix(placement);
}

void cDialogManager::StartDialog(const std::string& group, const std::string& dialog,
                                 float lowered) {
    // A hidden manager keeps only the latest request, which Show then starts.
    if (!IsVisible()) {
        m_pendingGroup = group;
        m_pendingDialog = dialog;
        m_pendingLowered = lowered;
        return;
    }
    Place(lowered);
    cCursorManager::Instance()->SetCursor("dialog");
    // Redirects go by dialogue name whatever the group and are followed once: with a to b and b to
    // c, asking for a plays b.
    const auto redirect = m_redirects.find(dialog);
    const std::string& name = redirect == m_redirects.end() ? dialog : redirect->second;
    m_lineQueue.clear();
    // An unknown group or name leaves the queue empty and brings no portrait in.
    if (const auto found = m_dialogs.find(group); found != m_dialogs.end()) {
        if (const auto lines = found->second.find(name); lines != found->second.end()) {
            m_lineQueue = lines->second;
        }
    }
    for (const DialogLine& line : m_lineQueue) {
        cWindow* portrait = GetSpeaker(line.speaker);
        if (std::find(m_activeSpeakers.begin(), m_activeSpeakers.end(), portrait) !=
            m_activeSpeakers.end()) {
            continue;
        }
        m_activeSpeakers.push_back(portrait);
        // A portrait still on its way out from an earlier dialogue comes back in, so it must not
        // stay listed as leaving.
        std::erase(m_leavingSpeakers, portrait);
        portrait->Show();
        PlayPortraitClip(*portrait, kMoveIn);
    }
    // Both flags together make the first line appear without a click, once no portrait is still
    // moving in.
    m_waitingForEntrances = true;
    m_advanceRequested = true;
    SetLayer(kLayer);
    m_skipButton->SetVisible(m_lineQueue.size() > 1);
}

void cDialogManager::RedirectDialog(const std::string& from, const std::string& to) {
    m_redirects[from] = to;
}

void cDialogManager::SetRedirects(const std::map<std::string, std::string>& redirects) {
    m_redirects = redirects;
}

// Leaving portraits and a pending dialogue do not count, so this can turn false while portraits
// are still moving out.
bool cDialogManager::IsBusy() const {
    if (!m_lineQueue.empty()) return true;
    return std::any_of(m_activeSpeakers.begin(), m_activeSpeakers.end(),
                       [](const cWindow* speaker) { return speaker->IsVisible(); });
}

bool cDialogManager::ProcessInput() {
    // The guard has to run out first, so a quick second click does not pass over the line just
    // shown.
    if (m_lineTimer < 0.0f && cInputManager::Instance()->IsMousePressed(0)) {
        m_advanceRequested = true;
    }
    return false;
}

void cDialogManager::Update(float dt) {
    m_lineTimer -= dt;
    cWindow::Update(dt);
    HideLeftPortraits();
    if (m_waitingForEntrances) {
        // The Update that finds the last entrance over still returns; the first line comes with
        // the next one.
        m_waitingForEntrances =
            std::any_of(m_activeSpeakers.begin(), m_activeSpeakers.end(),
                        [](cWindow* speaker) { return speaker->IsAnimating(); });
        return;
    }
    if (!m_advanceRequested) return;
    if (!m_lineQueue.empty()) {
        ShowNextLine();
        return;
    }
    // A dialogue skipped before its first line has no current speaker, yet its portraits
    // still have to leave.
    if (m_activeSpeakers.empty()) return;
    if (m_currentSpeaker && !m_currentSpeaker->IsVisible()) return;
    if (StepEndSequence()) {
        m_activeSpeakers.clear();
        m_currentSpeaker = nullptr;
    }
}

void cDialogManager::ShowNextLine() {
    m_lineTimer = kLineGuard;
    m_advanceRequested = false;
    const DialogLine line = m_lineQueue.front();
    m_lineQueue.erase(m_lineQueue.begin());
    cWindow* portrait = GetSpeaker(line.speaker);
    // A speaker with several lines in a row keeps its clip going, and only the text changes.
    if (portrait != m_currentSpeaker) {
        if (m_currentSpeaker) PlayPortraitClip(*m_currentSpeaker, kDialogueStop);
        PlayPortraitClip(*portrait, kDialogueStart);
        m_currentSpeaker = portrait;
    }
    cSceneObject* text = portrait->FindChildByPath("cloud/text");
    if (!text) text = portrait->FindChild("text");
    if (text) text->SetPropertyW("text", line.text);
}

bool cDialogManager::StepEndSequence() {
    bool finished = true;
    // Each portrait goes through dialogue_stop and then move_out, one clip at a time. One that
    // spoke before the last speaker has already been given its dialogue_stop and can leave at
    // once, while the last speaker has to stop first.
    for (cWindow* speaker : m_activeSpeakers) {
        m_skipButton->SetVisible(false);
        if (speaker->IsAnimating()) {
            finished = false;
        } else if (HasStoppedTalking(*speaker)) {
            // Starting move_out does not clear finished: the sequence is over once the last
            // portrait is on its way, and m_leavingSpeakers keeps track of it until it is hidden.
            if (!speaker->GetMotionController().IsCurrentMotion(kMoveOut)) {
                PlayPortraitClip(*speaker, kMoveOut);
                m_leavingSpeakers.push_back(speaker);
            }
        } else {
            PlayPortraitClip(*speaker, kDialogueStop);
            finished = false;
        }
    }
    return finished;
}

void cDialogManager::OnSkip(cSceneObject*) {
    m_lineQueue.clear();
    // Sends Update into the end sequence without a click, after any entrance still running.
    m_advanceRequested = true;
    m_skipButton->SetVisible(false);
}
