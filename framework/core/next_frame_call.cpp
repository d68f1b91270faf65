/*
 * Collects actions in a locked queue and runs them from the agent's early update. Other threads
 * only append; creating the agent is left to the main thread, so their actions wait until one
 * exists.
 */
#include "framework/core/next_frame_call.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/platform/preferences.h"
#include "framework/core/exceptions.h"

namespace Jov {
namespace {

std::mutex queue_lock;
std::vector<Action> queue;
std::vector<Action> buffer;  // being run; swapped with the queue, so both keep their memory
// Lets an idle frame skip the lock. It changes only under the lock, together with the queue, so an
// action added during the swap is not overlooked.
std::atomic<bool> pending = false;
std::atomic<bool> has_had_agent = false;
const std::thread::id main_thread = std::this_thread::get_id();

bool IsQueued(const Action& action) {
    return std::ranges::find(queue, action) != queue.end();
}

void ReportEmptyAction() {
    Log::Error("NextFrameCall Add empty Action");
}

void ReportEarlyThread() {
    Utils::LogException(std::logic_error("The agent can only be created on the main thread."),
                        "NextFrameCall");
}

}  // namespace

void NextFrameCall::Add(Action action) {
    Enqueue(std::move(action), false);
}

void NextFrameCall::AddOneTimeCall(Action action) {
    Enqueue(std::move(action), true);
}

// Looks only at waiting actions. One that is running has already left the queue, so it can queue
// itself again with AddOneTimeCall.
bool NextFrameCall::Contains(const Action& action) {
    const std::scoped_lock lock(queue_lock);
    return IsQueued(action);
}

void NextFrameCall::SavePrefs() {
    AddOneTimeCall(&Preferences::Save);
}

// The log and the objects belong to the main thread, so another thread queues its complaints.
void NextFrameCall::Enqueue(Action action, bool once) {
    const bool on_main_thread = std::this_thread::get_id() == main_thread;
    if (action == Action{}) {
        if (on_main_thread) return ReportEmptyAction();
        action = &ReportEmptyAction;
    }
    {
        const std::scoped_lock lock(queue_lock);
        // The complaint is queued ahead of the action, which is still kept and runs after it.
        if (!on_main_thread && !has_had_agent) queue.emplace_back(&ReportEarlyThread);
        if (!once || !IsQueued(action)) queue.push_back(std::move(action));
        pending = true;
    }
    if (!on_main_thread) return;
    CheckAgent();
    has_had_agent = true;
}

void NextFrameCall::OnEarlyUpdate() {
    if (!pending) return;
    {
        const std::scoped_lock lock(queue_lock);
        buffer.swap(queue);
        pending = false;
    }
    // Runs without the lock, which an action calling Add would otherwise wait for forever. What it
    // adds lands in `queue`, for the next frame.
    for (const Action& action : buffer) Utils::Try("NextFramecall", action);
    buffer.clear();
}

}  // namespace Jov
