/*
 * Keeps one shared toast in `agent`, which `Show` creates or reuses and the setters return for
 * chaining. If the template is missing, a bare agent takes its place; the methods test `bare`
 * before they touch the label or the object.
 */
#include "framework/ui/service_message.h"

namespace Jov {
namespace {

constexpr char kTemplatePath[] = "ServiceMessage";

// Anchors are numbered in rows of three from the upper left: `LowerCenter` is 7, so column 1 and
// row 2.
int ColumnOf(TextAnchor anchor) {
    return static_cast<int>(anchor) % 3;
}

int RowOf(TextAnchor anchor) {
    return static_cast<int>(anchor) / 3;
}

}  // namespace

ServiceMessage& ServiceMessage::Show(const std::string& message, float duration) {
    if (!CheckUIAgent(kTemplatePath, false)) {
        CheckAgent();
        agent->bare = true;
    }
    ServiceMessage& toast = *agent;
    if (toast.bare) return toast;

    toast.Owner().SetActive(true);
    toast.SetMessage(message);
    // Drops the timer of the previous message, which would otherwise hide this one early.
    toast.StopRoutines();
    if (duration > 0) Hide(duration);
    return toast;
}

void ServiceMessage::Hide(float delay) {
    if (!agent || agent->bare) return;
    if (delay <= 0) {
        agent->HideMessage();
    } else if (agent->Owner().IsActive()) {
        // The routine is started only on an active object, so `Show` activates the toast before it
        // calls `Hide`.
        agent->StartRoutine(agent->HideAfter(delay));
    }
}

ServiceMessage& ServiceMessage::SetPosition(TextAnchor anchor) {
    if (bare) return *this;
    // Rows count down but y counts up: `LowerCenter` gives (0.5, 0). Using the point as pivot too
    // keeps the toast inside that edge.
    const Vec2 point(ColumnOf(anchor) * 0.5f, 1 - RowOf(anchor) * 0.5f);
    UiRect& rect = UiRect::Of(Owner());
    rect.SetPivot(point);
    rect.SetAnchors(point, point);
    return *this;
}

ServiceMessage& ServiceMessage::SetAlligment(TextAnchor anchor) {
    if (bare) return *this;
    message_->style.align = static_cast<TextAlign>(ColumnOf(anchor));
    message_->style.vertical_align = static_cast<TextVerticalAlign>(RowOf(anchor));
    return *this;
}

ServiceMessage& ServiceMessage::SetMessage(const std::string& message) {
    if (!bare) message_->text = message;
    return *this;
}

void ServiceMessage::HideMessage() {
    // A bare toast sits on the service object, which must stay active.
    if (!bare) Owner().SetActive(false);
}

void ServiceMessage::Describe(Schema& schema) {
    schema.Required("message", message_);
    schema.Operation("HideMessage", this, &ServiceMessage::HideMessage);
}

Routine ServiceMessage::HideAfter(float delay) {
    co_await Wait::Seconds(delay);
    HideMessage();
}

}  // namespace Jov
