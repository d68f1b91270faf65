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
    if (!BecomeAgent()) return;
    Application::Paused() += {this, [](bool paused) { applicationPause.Invoke(paused); }};
    Application::Focused() += {this, [](bool focused) { applicationFocus.Invoke(focused); }};
    Application::Quitting() += {this, [] { applicationQuit.Invoke(); }};
}

void ApplicationEventAgent::AddOnPause(Callback<bool> listener) {
    CheckAgent();
    applicationPause += std::move(listener);
}

void ApplicationEventAgent::RemoveOnPause(const Callback<bool>& listener) {
    applicationPause -= listener;
}

void ApplicationEventAgent::AddOnFocus(Callback<bool> listener) {
    CheckAgent();
    applicationFocus += std::move(listener);
}

void ApplicationEventAgent::RemoveOnFocus(const Callback<bool>& listener) {
    applicationFocus -= listener;
}

void ApplicationEventAgent::AddOnQuit(Action listener) {
    CheckAgent();
    applicationQuit += std::move(listener);
}

void ApplicationEventAgent::RemoveOnQuit(const Action& listener) {
    applicationQuit -= listener;
}

}  // namespace Jov
