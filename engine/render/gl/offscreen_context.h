#pragma once

namespace engine {

// Makes an OpenGL ES 3 context without a display current, for the rest of the run.
bool MakeOffscreenContextCurrent();

}  // namespace engine
