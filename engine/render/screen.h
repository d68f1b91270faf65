#pragma once

#include "engine/core/math.h"

// The logical screen: pixels with the origin at the bottom left. It is scaled into the window.
namespace engine::Screen {

int Width();
int Height();
Vec2 Size();
Rect Bounds();
float Aspect();

// Before the first scene; 1280x720 unless set.
void SetSize(int width, int height);

// Where the screen lies in a window of that many pixels: centred, as large as fits.
Rect PlaceInWindow(Vec2 window_size);

}  // namespace engine::Screen
