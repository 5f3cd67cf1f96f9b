#pragma once
// The reference-resolution rescale of the picture-based pop-ups and pages: a picture laid
// out in pixels for a reference screen is stretched in position and size to the real one.
// For a rectangle (x, y, w, h) the ratios are reference width ÷ x, reference height ÷ y,
// reference width ÷ w and reference height ÷ h, and the new rectangle is the screen size
// divided by each (a coordinate of 0 stays 0). A reference size of 0 or less leaves the
// pictures as they are and logs once per call.
class GameObject;
class ScreenPicture;

// The working ratios of the last picture rescaled.
struct ReferenceRatios {
  float DivideX = 0, DivideY = 0, DivideWidth = 0, DivideHeight = 0;
};

// Rescales one picture; false when the reference size is unusable.
bool RescaleFromReference(ScreenPicture& picture, float referenceWidth, float referenceHeight,
                          ReferenceRatios* ratios = nullptr);
// Rescales every picture under `root` (inactive ones too, each once); returns how many.
int RescaleAllFromReference(GameObject& root, float referenceWidth, float referenceHeight,
                            ReferenceRatios* ratios = nullptr);
