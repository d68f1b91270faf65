#pragma once

namespace engine {

void RegisterUi();

// For the frame loop, after the late updates: fits canvases to their cameras and arranges layouts.
void ArrangeUi();

}  // namespace engine
