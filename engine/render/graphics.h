#pragma once

#include "engine/render/image.h"

// Pictures of the world. Nothing else in the engine needs a graphics context.
namespace engine::Graphics {

// Takes the OpenGL ES 3 context that is current. Throws std::runtime_error if it will not do.
void UseCurrentContext();
// For tools and tests: a context without a window, made once. False if the machine has none.
bool UseOffscreenContext();
// Before the context is destroyed.
void ReleaseContext();

// Draws the logical screen, letterboxed, into the current context's window.
void DrawFrame(int window_width, int window_height);
// Draws out of sight and waits until the picture is complete: for measuring.
void DrawOffscreen();
// The logical screen as it stands now, `scale` times as large. Without a context it makes an
// offscreen one, and throws std::runtime_error if it cannot.
Image Capture(float scale = 1);

int DrawCalls();  // of the latest picture

}  // namespace engine::Graphics
