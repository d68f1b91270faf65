#pragma once

#include "engine/ui/graphic.h"
#include "framework/framework.h"

// What the fade screen shows of the scene loader's progress. Each drives a component of its own object.
namespace Jov::SceneManagement {

class LoadingWidget : public Component {
protected:
    virtual void Show(float progress) = 0;
    virtual void Reset() { Show(0); }

private:
    void OnEnable() final;
};

// Fills an image.
class LoadingIndicator final : public LoadingWidget {
    void OnCreate() override { indicator = &Owner().Require<UiImage>(); }
    void Show(float progress) override;

    Handle<UiImage> indicator;
};

// Writes "45.6%".
class LoadingPercent final : public LoadingWidget {
    void OnCreate() override { percent_field = &Owner().Require<UiText>(); }
    void Show(float progress) override;
    void Reset() override;

    Handle<UiText> percent_field;
};

// Moves the rectangle's right anchor.
class LoadingProgressRect final : public LoadingWidget {
    void Show(float progress) override;
};

// Fades its canvas group in after a moment, so that a load of a few frames does not make it flash.
class LoadingReveal final : public Component {
    void OnEnable() override;
};

}  // namespace Jov::SceneManagement
