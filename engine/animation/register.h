#pragma once

namespace engine {

void RegisterAnimation();

// For the frame loop: tweens, then animators, skeletons and what follows their bones.
void RunAnimation();

}  // namespace engine
