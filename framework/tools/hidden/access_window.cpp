/*
 * Builds the code prompt on a new canvas and compares what is typed with the expected code.
 * Opening it creates the component first and then fills in the code, the callback and the scene
 * name. Ending the edit and pressing "Enter" lead to the same check, while "Cancel" goes back to
 * the replaced scene without one.
 */
#include "framework/tools/hidden/access_window.h"

#include "engine/scene/stage.h"
#include "engine/ui/layout_group.h"
#include "framework/ads/ads_manager.h"
#include "framework/tools/hidden/hidden_window.h"

namespace Jov {

using AccessWindow = HiddenInformation::AccessWindow;

AccessWindow& AccessWindow::Open(std::string password, Success OnSuccses, std::string succsesArg,
                                 bool destroyWindowOnSuccses) {
    UiRect& canvas = HiddenWindow::CreateCanvas();
    AccessWindow& window = canvas.Owner().Add<AccessWindow>(canvas);
    window.targetValue = std::move(password);
    window.OnSuccses = std::move(OnSuccses);
    window.succsesArg = std::move(succsesArg);
    window.destroyWindowOnSuccses = destroyWindowOnSuccses;
    return window;
}

AccessWindow::AccessWindow(UiRect& canvas) : CanvasConstructor("AccessWindow", canvas) {}

void AccessWindow::OnCreate() {
    baseTran->Stretch({0.2f, 0.2f}, {0.8f, 0.8f});
    auto& column = baseObject->Add<LayoutGroup>();
    column.flow = LayoutGroup::Flow::column;
    column.spacing = 10;
    column.share_space = true;

    passwordInput = &AddInputField(*baseTran);
    passwordInput->digits_only = true;
    passwordInput->concealed = true;
    passwordInput->edit_ended += {this, &AccessWindow::CheckValidPassword};
    AddButton(*baseTran, "Enter", {this, &AccessWindow::CheckTypedPassword});
    AddButton(*baseTran, "Cancel", {this, &AccessWindow::LoadFirstScene});
}

void AccessWindow::CheckValidPassword(const std::string& content) {
    // A wrong code changes nothing, so the user can try again. OnSuccses is null once it has been
    // used, which makes later calls return here.
    if (!OnSuccses || content != targetValue) return;
    if (destroyWindowOnSuccses) DestroyWindow();
    // Pressing "Enter" also ends the edit: one success is enough.
    std::exchange(OnSuccses, nullptr)(succsesArg);
}

void AccessWindow::DestroyWindow() {
    // The component sits on the canvas's own object, so this removes the input field and buttons
    // too.
    Owner().Destroy();
}

void AccessWindow::LoadFirstScene() {
    AdsManager::ResetLastInterstitialTime();
    Stage::LoadNextFrame(succsesArg);
}

}  // namespace Jov
