// The game's own scene object types. Compiled scene files store a type's index, so the game's
// types always follow the engine's in one fixed order; every program that reads or writes
// scenes (the game, the data builder, tests) registers them right after RegisterEngineTypes.
#pragma once

void RegisterGameObjectTypes();
