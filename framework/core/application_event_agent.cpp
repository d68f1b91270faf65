/*
 * Passes pause, focus and quit notices of the application on to lists that live outside the agent,
 * so subscriptions do not depend on the agent's life.
 */
#include "framework/core/application_event_agent.h"

#include "engine/platform/application.h"
#include "framework/core/safe_event.h"

namespace Jov {
namespace {

SafeEvent<bool> applicationPause;
SafeEvent<bool> applicationFocus;
SafeEvent<> applicationQuit;

}  // namespace

void ApplicationEventAgent::OnCreate() {
    // A surplus component must stop here, or each notice would be raised twice.
    if (!BecomeAgent()) return;
    Application::Paused() += {this, [](bool paused) { applicationPause.Invoke(paused); }};
    Application::Focused() += {this, [](bool focused) { applicationFocus.Invoke(focused); }};
    Application::Quitting() += {this, [] { applicationQuit.Invoke(); }};
}

// The list is a template argument, so the two functions need no captures. Only adding makes sure
// of an agent; removing a listener never creates one.
template <auto& list, class... Args>
EventAccess<Args...> ApplicationEventAgent::AccessTo() {
    const auto add = [](Callback<Args...> listener) {
        CheckAgent();
        list += std::move(listener);
    };
    return {add, [](const Callback<Args...>& listener) { list -= listener; }};
}

EventAccess<bool> ApplicationEventAgent::OnPause() {
    return AccessTo<applicationPause, bool>();
}

EventAccess<bool> ApplicationEventAgent::OnFocus() {
    return AccessTo<applicationFocus, bool>();
}

EventAccess<> ApplicationEventAgent::OnQuit() {
    return AccessTo<applicationQuit>();
}

}  // namespace Jov
