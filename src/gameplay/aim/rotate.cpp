/*
 * Copies the held state of "Fire1" into firing every frame.
 */
#include "gameplay/aim/rotate.h"

#include "platform/Input.h"

void rotate::Update() { firing = Input::GetButton("Fire1"); }
