/*
 * Refreshes firing every frame from the held state of "Fire1".
 */
#include "gameplay/aim/variants/FireButtonWatcher.h"

#include "platform/services/Input.h"

namespace glimmerfold {

void rotate::Update() { firing = Input::GetButton("Fire1"); }

}  // namespace glimmerfold
