#pragma once

#include <string>

#include "engine/core/event.h"

// The running program as the system sees it.
namespace engine::Application {

// True on going to the background, where no frames run; false on coming back.
Event<bool>& Paused();
Event<bool>& Focused();
// Once, while all objects still exist.
Event<>& Quitting();

bool IsPaused();

// The program ends after this frame.
void RequestQuit();
bool IsQuitRequested();

// Always traced; handed to the user's browser only after AllowOpeningUrls.
void OpenUrl(const std::string& url);
void AllowOpeningUrls();

// For whoever runs the frames. Only a change raises an event. Pausing and quitting save the
// preferences after the listeners have run.
void NotifyPaused(bool paused);
void NotifyFocused(bool focused);
void NotifyQuitting();

}  // namespace engine::Application
