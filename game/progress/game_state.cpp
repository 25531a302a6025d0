/*
 * Holds the single GameState, built on the first call.
 */
#include "game/progress/game_state.h"

GameState& Game() {
    static GameState state;
    return state;
}
