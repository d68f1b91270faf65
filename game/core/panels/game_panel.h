#pragma once

#include "engine/animation/tween.h"
#include "engine/input/gestures.h"
#include "engine/ui/controls.h"
#include "game/game.h"

namespace game {

class PanelController;
class PanelItem;
class SnapScrollRect;

// A tray of cards on a camera canvas. It needs active cards, a PanelController and a SnapScrollRect on
// or below it; dragged cards move under its parent.
class GamePanel final : public Component {
public:
    // Cards are tapped, or dragged off the tray.
    NESTED_ENUM(Mode, touch, swipe);

    const std::string& ID() const { return id; }
    const std::vector<Handle<PanelItem>>& Items() const { return panelItems; }  // used ones too

    void ShowPanel(Mode mode);
    // Turns the cards off for good: showing the tray again does not turn them on.
    void HidePanel();

    void Describe(Schema& schema) override;

    Event<PanelItem&> ItemPress;
    Event<PanelItem&> ItemUp;  // the listener sends the card back or uses it up
    Event<PanelItem&> ItemTurnBack;

private:
    void OnEnable() override;

    void OnItemPressed(PanelItem& item);
    void OnItemReleased(PanelItem& item) { ItemUp(item); }
    void OnItemReturned(PanelItem& item);
    void OnItemUsed();

    std::vector<PanelItem*> ActiveItems() const;
    void Shift();
    void CalculateLengthPanel();

    static constexpr float offset = 30;  // between the cards and at both ends

    std::vector<Handle<PanelItem>> panelItems;
    std::string id;
    bool shift = false;  // close the gap that a used card leaves
    Handle<Button> button_1, button_2;
    Handle<Object> save;  // shields the cards while they close up
    Handle<Object> canvas;
    Handle<PanelController> panelController;
    Handle<SnapScrollRect> snapScrollRect;
    Mode mode = Mode::touch;
    Handle<UiRect> widthPanel;    // holds the row
    bool endCalculation = false;  // the row fits without paging
};

// One card of a GamePanel: an image with a collider.
class PanelItem final : public Component, public PressListener {
public:
    void Init(Handle<Object> canvas, GamePanel::Mode mode);

    void TurnBack();
    void TurnBackImmediately();
    void Hide();  // uses the card up
    // A turned-off card ignores the finger and cannot be sent back.
    void TurnOff(bool state) { turnOff = state; }
    // Gives it another place in the row; a card that is away takes it on its return.
    void ShiftTo(float local_x);

    const std::string& Info() const { return info; }
    int NumberColor() const { return numberColor; }
    int NumberPictures() const { return numberPictures; }
    bool StatePosition() const { return statePosition; }  // lies on the tray
    UiRect& CurrentRectTransform() const { return UiRect::Of(Owner()); }

    void OnPress() override;
    void OnPressHeld() override;
    void OnRelease() override;
    void Describe(Schema& schema) override;

    Event<PanelItem&> ItemPressEvent;
    Event<PanelItem&> ItemUpEvent;
    Event<PanelItem&> ItemTurnBack;
    Event<PanelItem&> ItemUsed;
    Vec3 startPosition{0};  // in the world, where it was picked up

private:
    void OnEnable() override;

    void PickUp();
    void Resize(Vec2 size, float seconds);
    void Land();

    static constexpr float ratio = 0.74f;

    Color pressModeColor;
    std::string info;
    bool changeSize = false;
    int numberColor = 0;
    int numberPictures = 0;
    Handle<UiImage> image;
    Color itemColorDefault;
    Handle<Object> canvas;
    Handle<Object> content;
    Tween changeSizeTween;
    Tween tween;  // the way back
    bool itemPress = false;
    bool statePosition = true;
    bool turnOff = false;
    GamePanel::Mode mode = GamePanel::Mode::touch;
    Vec2 sizeOnPanel{0};
    Vec2 sizeOnFinger{0};
    std::optional<Vec3> place_in_row_;  // while it is away
};

}  // namespace game
