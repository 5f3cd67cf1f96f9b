#pragma once
// The game's own art, sounds and shapes, made in code, handed to the engine: the painted
// pictures (ArtPictures) to the renderer through PaintedArt, the bottle's shape to
// MeshRenderer. Called once at start (the app, and the scene registry for tests); calling
// it again changes nothing.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/base/Math.h"

namespace glimmerfold {

void InstallGameContent();

// The bottle the targets are made of: (radius, height from the base), base to lip.
const std::vector<Vector2>& GameBottleProfile();

// Every sound the game makes, for an audio output to build ahead of the first shot.
std::vector<AudioClipPtr> GameClipsToPrepare();

}  // namespace glimmerfold
