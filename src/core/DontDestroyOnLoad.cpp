/*
 * Calls the engine's function from Awake; the leading :: bypasses the class's own name.
 */
#include "core/DontDestroyOnLoad.h"

namespace glimmerfold {

void DontDestroyOnLoad::Awake() { ::DontDestroyOnLoad(&gameObject()); }

}  // namespace glimmerfold
