#pragma once
// Sizes a screen picture drawn for a design page: its pixel rectangle becomes
// (0, 0, width ÷ designWidth × screen width, height ÷ designHeight × screen height).
// A design size of 0 leaves the picture as it is (and logs).
class ScreenPicture;

void GuiTextureSizer(ScreenPicture& picture, float width, float height, float designWidth, float designHeight);
