// The start-up, above the game object, as the order allows.
#pragma once
