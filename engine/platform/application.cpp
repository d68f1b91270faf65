/*
 * Holds the program's state and tells listeners when it changes. Whoever runs the frames calls the
 * Notify functions, which drop repeats, store the new state and then raise the event, so a
 * listener asking IsPaused gets the new answer. RequestQuit only sets a flag for the frame loop to
 * read.
 */
#include "engine/platform/application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

#include <thread>

#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "engine/platform/preferences.h"

namespace engine::Application {
namespace {

bool is_paused = false;
bool is_focused = true;
bool quit_requested = false;
bool has_quit = false;
bool opens_urls = false;

// Addresses can come from downloaded pages, and the opener would also run files and take options.
void StartBrowser(std::string url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        return Log::Warning("Only web addresses are opened, not " + url);
    }
    std::string opener = "xdg-open";
    // The address is passed as one argument with no shell between, so characters such as & and ?
    // need no quoting. The array wants writable text, hence the copies.
    char* const arguments[] = {opener.data(), url.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        return Log::Warning("There is no browser to open " + url);
    }
    // A finished child stays in the process table until someone waits for it. A detached thread
    // does that, so the game doesn't stall while the opener runs.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

Event<bool>& Paused() {
    static Event<bool> paused;
    return paused;
}

Event<bool>& Focused() {
    static Event<bool> focused;
    return focused;
}

Event<>& Quitting() {
    static Event<> quitting;
    return quitting;
}

bool IsPaused() {
    return is_paused;
}

void RequestQuit() {
    quit_requested = true;
}

bool IsQuitRequested() {
    return quit_requested;
}

void OpenUrl(const std::string& url) {
    Trace::Call("url", "open", {url});
    if (opens_urls) StartBrowser(url);
}

void AllowOpeningUrls() {
    opens_urls = true;
}

void NotifyPaused(bool paused) {
    if (std::exchange(is_paused, paused) == paused) return;
    // Listeners go first so that what they write to the preferences is part of the save.
    Paused()(paused);
    if (paused) Preferences::Save();
}

void NotifyFocused(bool focused) {
    if (std::exchange(is_focused, focused) != focused) Focused()(focused);
}

void NotifyQuitting() {
    // The flag is set before the event, so a listener that gets here again can't start a second
    // round.
    if (std::exchange(has_quit, true)) return;
    Quitting()();
    Preferences::Save();
}

}  // namespace engine::Application
