#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "framework/core/agent_object.h"

namespace Jov {

NAMED_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
           LowerCenter, LowerRight);

// The toast: one line of text on the service canvas, made once and kept for the run.
class ServiceMessage : public AgentObject<ServiceMessage> {
public:
    // Times are game time. Without a duration it stays until it is hidden.
    static ServiceMessage& Show(const std::string& message, float duration = 0);
    static void Hide(float delay = 0);

    ServiceMessage& SetPosition(TextAnchor anchor);   // on the screen
    ServiceMessage& SetAlligment(TextAnchor anchor);  // of the text
    ServiceMessage& SetMessage(const std::string& message);
    void HideMessage();

    void Describe(Schema& schema) override;

private:
    Routine HideAfter(float delay);

    Handle<UiText> message_;
    bool bare = false;  // stands in for a missing template and does nothing
};

}  // namespace Jov
