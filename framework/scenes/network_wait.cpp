/*
 * Decides once per call whether to go on waiting for the network, and keeps a warning box in step
 * with that decision. MoveNext compares the present reachability with the last one seen;
 * ShowMessage and HideMessage follow from the result.
 */
#include "framework/scenes/network_wait.h"

#include "framework/localization/languages.h"
#include "framework/ui/warning_panel.h"

namespace Jov {
namespace {

std::string Say(const char* russian, const char* otherwise) {
    return Languages::GetLanguage() == Languages::Language::Russian ? russian : otherwise;
}

bool Agrees(const WaitAllowInternet::Question& question) {
    return !question || question();
}

void OfferWiFiChoice(WarningPanel& box) {
    box.SetMessage(Say("Рекомендуется использовать только сеть WiFi", "Recommended to use WiFi only"))
        .SetToggle(Say("Использовать WiFi сеть", "Using WiFi only"), {}, true)
        .OnAccept({&box, [&box] { box.TryGetToggleValue(WaitAllowInternet::isUseWiFiOnly); }})
        .OnCancel(&WaitAllowInternet::WarningMessageCancel);
}

}  // namespace

std::string WaitAllowInternet::LangTextWaitNetworcConnection() {
    return Say("Ожидание сетевого подключения", "Waiting for network connection");
}

bool WaitAllowInternet::MoveNext() {
    const Reachability now = Device::Facts().reachability;
    const bool usable =
        now == Reachability::LocalNetwork || (now == Reachability::CarrierData && !isUseWiFiOnly);
    // A "no" from IsStillWaitReachable ends the wait even without a usable network.
    if (usable || !Agrees(IsStillWaitReachable)) {
        HideMessage();
        return false;
    }
    // The first call finds no earlier value and so shows no box; the second, with the same state,
    // does. A later change hides the box, and the next call builds one that fits the new state.
    if (std::exchange(currentReachability, now) != now || !Agrees(isDisplayDialog)) {
        HideMessage();
    } else if (!dialogVisible) {
        ShowMessage();
    }
    return true;
}

void WaitAllowInternet::ShowMessage() {
    panel = &WarningPanel::Show(true, true);
    dialogVisible = true;
    // Carrier data gets here only while isUseWiFiOnly is set, so the box lets the user lift that
    // limit.
    if (currentReachability == Reachability::CarrierData) {
        OfferWiFiChoice(*panel);
    } else {
        panel->SetMessage(LangTextWaitNetworcConnection()).SetEndlessProgress(true);
    }
}

void WaitAllowInternet::HideMessage() {
    dialogVisible = false;
    if (const auto shown = std::exchange(panel, nullptr)) shown->HideMessage();
}

// Works on its own copy, so the object that Run() was called on may be gone before the wait ends.
Routine WaitAllowInternet::Play(WaitAllowInternet wait) {
    while (wait.MoveNext()) co_await Wait::NextFrame();
}

}  // namespace Jov
