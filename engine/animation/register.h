#pragma once

namespace engine {

void RegisterAnimation();

// For the frame loop: tweens, then animators, skeletons and what follows their bones.
void RunAnimation();
// Lets go of the tweens, and of whatever their callbacks hold.
void ShutDownAnimation();

}  // namespace engine
