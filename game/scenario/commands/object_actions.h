// What the object commands and their "_but" forms do to one object.
#pragma once

class cSceneObject;
class cScenarioHost;

// Visible; an object that was hidden skips its next draw (its world values are not fresh yet).
void RevealObject(cSceneObject& object);
// Invisible, without a pending skipped draw.
void ConcealObject(cSceneObject& object);
// A hidden object starts fading in.
void FadeObjectIn(cScenarioHost& host, cSceneObject& object);
// A visible object starts fading out.
void FadeObjectOut(cScenarioHost& host, cSceneObject& object);
