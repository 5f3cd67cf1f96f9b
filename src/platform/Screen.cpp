/*
 * Defines the one shared instance of Screen's static full-screen flag.
 */
#include "platform/Screen.h"

Screen::FullScreenFlag Screen::fullScreen;
