#pragma once

namespace glimmerfold {

// Registers every scene of the game with its build index (0 boot, 1 "Menu", then the rest).
void RegisterGameScenes();

}  // namespace glimmerfold
