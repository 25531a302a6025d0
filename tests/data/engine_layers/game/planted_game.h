// The game, above the engine.
#pragma once
