// The three shared boxes, made once (by the loading window's builder thread) and used by every
// part of the game: each caller fills in the texts, stores its own delegates under the box's
// events and shows it. A request for a box that is open already is dropped, delegates and all;
// a box still fading out after its answer is not open, and shows again.
// Everything but CreateMessageBoxes runs on the main thread.
#pragma once

#include <string>

#include "core/types.h"
#include "scene/scene_object.h"

class cMessageBox;
class cMessageBoxOk;
class cMessageBoxYesNo;
class cEditBoxWindow;

// Null until CreateMessageBoxes has made them; they live until the program ends.
extern cMessageBoxOk* g_messageBoxOk;
extern cMessageBoxYesNo* g_messageBoxYesNo;
extern cEditBoxWindow* g_editBox;

// Makes each box that does not exist yet and queues it below the scene root.
void CreateMessageBoxes();
// Hides every open box but the one asking whether to leave.
void HideMessageBoxes();
// Clears the global that points at the box; its destructor calls it.
void ForgetMessageBox(const cMessageBox* box);
void SetMessageBoxesShowSound(const std::string& sound);

void ShowOkBox(const WString& title, const WString& text, cSceneObject::EventDelegate onOk);
void ShowYesNoBox(const WString& title, const WString& text, cSceneObject::EventDelegate onYes,
                  cSceneObject::EventDelegate onNo);
// The question the window's close request asks, on the yes/no box: the game's own hiding of the
// boxes (a location arriving, a comic or a film starting) leaves it until the player answers.
void AskToLeave(const WString& title, const WString& text, cSceneObject::EventDelegate onYes);
void ShowEditBox(const WString& title, const WString& text, const std::string& initialText,
                 cSceneObject::EventDelegate onAccept, cSceneObject::EventDelegate onCancel,
                 cSceneObject::EventDelegate onEdit);
