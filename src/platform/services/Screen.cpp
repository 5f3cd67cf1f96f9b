/*
 * Holds the storage of the full-screen flag, which starts on.
 */
#include "platform/services/Screen.h"

Screen::FullScreenFlag Screen::fullScreen;
