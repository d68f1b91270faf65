#pragma once

namespace Jov {

// A button that leads out of the application, and so must not show through a dialog.
class IExternalLinkView {
public:
    virtual bool IsStatic() const = 0;  // stays below every dialog instead of going on top
    virtual void Show(bool visible) = 0;

protected:
    ~IExternalLinkView() = default;
};

// What a scene component implements to be such a link.
class IExternalLink : public IExternalLinkView {
protected:
    ~IExternalLink() = default;
};

// Puts links among the ordered overlay views. A link must be deleted before it is destroyed.
namespace ExternalLinksManager {

void AddLink(IExternalLinkView* externalLink);
void DeleteLink(IExternalLinkView* externalLink);

}  // namespace ExternalLinksManager
}  // namespace Jov
