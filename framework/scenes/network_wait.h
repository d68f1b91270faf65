#pragma once

#include <functional>

#include "engine/platform/device.h"
#include "framework/framework.h"

namespace Jov {

class WarningPanel;

// Waits until the network may be used, with a message box meanwhile. Await Run(), or ask MoveNext()
// once a frame.
class WaitAllowInternet {
public:
    using Question = std::function<bool()>;  // an empty one always answers yes

    static inline bool isUseWiFiOnly = false;  // for this run only

    explicit WaitAllowInternet(Question IsStillWaitReachable = {}, Question isDisplayDialog = {})
        : IsStillWaitReachable(std::move(IsStillWaitReachable)),
          isDisplayDialog(std::move(isDisplayDialog)) {}

    // True: keep waiting.
    bool MoveNext();
    Routine Run() const { return Play(*this); }
    void HideMessage();

    static std::string LangTextWaitNetworcConnection();
    static void WarningMessageCancel() { isUseWiFiOnly = false; }

private:
    static Routine Play(WaitAllowInternet wait);
    void ShowMessage();

    Question IsStillWaitReachable;
    Question isDisplayDialog;
    bool dialogVisible = false;
    std::optional<Reachability> currentReachability;
    Handle<WarningPanel> panel;
};

namespace NetworkReachabilityHandler {

inline bool& isUseWiFiOnly = WaitAllowInternet::isUseWiFiOnly;

inline std::string LangTextWaitNetworcConnection() {
    return WaitAllowInternet::LangTextWaitNetworcConnection();
}

inline WaitAllowInternet WaitAllowLoading(WaitAllowInternet::Question IsStillWaitReachable = {},
                                          WaitAllowInternet::Question isDisplayDialog = {}) {
    return WaitAllowInternet(std::move(IsStillWaitReachable), std::move(isDisplayDialog));
}

}  // namespace NetworkReachabilityHandler
}  // namespace Jov
