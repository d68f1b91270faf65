#pragma once

#include <string>

#include "framework/core/canvas_constructor.h"
#include "framework/tools/hidden/hidden_information.h"

namespace Jov {

// The prompt for the access code. It lives on a canvas of its own, and dies with it.
class HiddenInformation::AccessWindow final : public Component, public CanvasConstructor {
public:
    using Success = Callback<const std::string&>;

    // `succsesArg` is the scene that the prompt replaced: success is told it, cancelling loads it.
    static AccessWindow& Open(std::string password, Success OnSuccses, std::string succsesArg,
                              bool destroyWindowOnSuccses);
    explicit AccessWindow(UiRect& canvas);

    void DestroyWindow();
    void LoadFirstScene();

private:
    void OnCreate() override;
    void CheckTypedPassword() { CheckValidPassword(passwordInput->Text()); }
    void CheckValidPassword(const std::string& content);

    Success OnSuccses;
    Handle<InputField> passwordInput;
    std::string targetValue;
    bool destroyWindowOnSuccses = false;
    std::string succsesArg;
};

}  // namespace Jov
