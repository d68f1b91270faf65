#pragma once

#include "engine/ui/graphic.h"
#include "framework/core/agent_object.h"
#include "framework/core/interface_ref.h"

namespace Jov {

class IFadeCallbackReceiver {
public:
    virtual ~IFadeCallbackReceiver() = default;
    virtual void OnScreenBeganToGetDark() = 0;
    virtual void OnScreenBecameFullyVisible() = 0;
    // Asked of the registered receiver.
    virtual bool Equals(const IFadeCallbackReceiver& other) const { return this == &other; }
};

// The cover over the whole screen, made from the template "FadeScreen", whose children are the loading
// widgets. Fades run in real time. Without the template, receivers and callbacks are still served.
class ServiceFade : public AgentObject<ServiceFade> {
public:
    // Interrupts a running fade, whose callback is called at that moment. A clear colour stands for
    // the template's look; any other covers the screen plainly. The handle is empty when the fade is already
    // over.
    static RoutineHandle FadeScreen(float target_alpha, float duration, Action callback = {},
                                    Color background_color = Color::Clear());
    static RoutineHandle SceneTransition(bool open, Action callback, float fade_time);
    // Neither shows nor hides the cover, and tells no receiver.
    static void SetAlpha(float target_alpha);
    static void ShowLoadingUI();
    static void HideLoadingUI();

    static void AddReceiver(InterfaceRef<IFadeCallbackReceiver> receiver);
    static void RemoveReceiver(const IFadeCallbackReceiver* receiver);
    template <class T>
    static void RemoveReceiver() {
        std::erase_if(Receivers(), [](const auto& receiver) { return dynamic_cast<T*>(receiver.Get()); });
    }
    template <class T>
    static T* FindReceiver() {
        for (const auto& receiver : Receivers()) {
            if (auto* found = dynamic_cast<T*>(receiver.Get())) return found;
        }
        return nullptr;
    }
    static void CallEventBeganToGetDark();
    static void CallEventBecameFullyVisible();

private:
    using ReceiverList = std::vector<InterfaceRef<IFadeCallbackReceiver>>;
    struct FadeJob {
        void Finish();  // before its time

        Action callback;
        RoutineHandle job;
    };

    static ReceiverList& Receivers();
    static ReceiverList::iterator FindEqual(const IFadeCallbackReceiver& receiver);
    static void Tell(void (IFadeCallbackReceiver::*news)());
    static bool CheckOverlay();

    void OnCreate() override;
    void OnDestroy() override;
    RoutineHandle Fade(float target_alpha, float duration, Action callback, Color background_color);
    Routine RunJob(std::shared_ptr<FadeJob> job, float alpha, float duration);
    void Arrive(float alpha, const Action& callback);
    void FinishJob();
    void SetWidgetsActive(bool active);

    Handle<CanvasGroup> fade_group;
    Handle<UiImage> background;
    std::vector<Handle<Object>> children;
    Color default_color;
    SpriteRef default_sprite;
    std::shared_ptr<FadeJob> fadeJob;
};

}  // namespace Jov
