#include "gameplay/aim/variants/FireButtonWatcher.h"

#include "platform/services/Input.h"

void rotate::Update() { firing = Input::GetButton("Fire1"); }
