#include "core/DontDestroyOnLoad.h"

void DontDestroyOnLoad::Awake() { ::DontDestroyOnLoad(&gameObject()); }
