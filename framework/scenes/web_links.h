#pragma once

#include "framework/ui/click_handlers.h"
#include "framework/ui/external_links.h"

// Scene components that lead out of the application.
namespace Jov {

// An ordered view while its object is active. The scene's events decide what showing and hiding mean.
class ExternalLinkComponent final : public Component, public IExternalLink {
public:
    void CreateLink() { ExternalLinksManager::AddLink(this); }
    void DestroyLink() { ExternalLinksManager::DeleteLink(this); }

    bool IsStatic() const override { return is_static; }
    void Show(bool param) override { (param ? OnExternalLinkShow : OnExternalLinkHide)(); }
    void Describe(Schema& schema) override;

    bool is_static = false;
    Event<> OnExternalLinkHide;
    Event<> OnExternalLinkShow;

private:
    void OnEnable() override { CreateLink(); }
    void OnDisable() override { DestroyLink(); }
    void OnDestroy() override { DestroyLink(); }  // CreateLink may be called while it is disabled
};

// Opens the settings' privacy policy or terms of use; hides itself when that address is empty.
class OpenPolicyURL final : public PointerClickBase {
public:
    void Click(const PointerEvent&) override;
    void Describe(Schema& schema) override;

    bool openTermsOfUse = false;

private:
    void OnFirstFrame() override;
    const std::string& Address() const;
};

class OpenURL final : public PointerClickBase {
public:
    void Click(const PointerEvent&) override;
    void Describe(Schema& schema) override;

    std::string URL = "https://littlegarage.example/";
    std::string overrideForIOS;
};

}  // namespace Jov
