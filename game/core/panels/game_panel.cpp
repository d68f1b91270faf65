/*
 * Runs a tray of cards that can be pressed or, in swipe mode, dragged off the row. GamePanel
 * listens to its cards, locks scrolling while one is away and can close the gap when one is used.
 * A PanelItem remembers its place when picked up, and after release it stays on the drag layer
 * until TurnBack, TurnBackImmediately or Hide is called. ShowPanel has to run before a card is
 * dragged, since it supplies that layer and the mode.
 */
#include "game/core/panels/game_panel.h"

#include <algorithm>
#include <stdexcept>

#include "engine/input/input.h"
#include "game/core/panels/sliding_panels.h"
#include "game/core/panels/snap_scroll_rect.h"

namespace game {
namespace {

constexpr float kVisibleWidth = 780;
constexpr float kShiftSeconds = 0.5f;
constexpr float kShieldSeconds = 0.6f;
constexpr float kGrowSeconds = 0.45f;
constexpr float kShrinkSeconds = 0.5f;
constexpr float kReturnSeconds = 0.5f;
constexpr float kHeldScale = 0.93f;
constexpr float kDrawnPixelsPerUnit = 100;

float WidthOf(const PanelItem& item) {
    return item.CurrentRectTransform().Size().x;
}

}  // namespace

void GamePanel::Describe(Schema& schema) {
    schema.Optional("id", id);
    schema.Optional("shift", shift);
    schema.Optional("button_1", button_1);
    schema.Optional("button_2", button_2);
    schema.Optional("save", save);
    schema.Operation("ShowPanel", this, &GamePanel::ShowPanel);
    schema.Operation("HidePanel", this, &GamePanel::HidePanel);
}

void GamePanel::OnEnable() {
    const auto items = Owner().GetAllInChildren<PanelItem>();
    if (items.empty()) throw std::out_of_range("The tray " + Owner().Path() + " has no item");
    panelItems.assign(items.begin(), items.end());
    // Taken from the first card, so the cards are expected to share one parent, whose width
    // CalculateLengthPanel sets.
    widthPanel = &UiRect::Of(*items.front()->Owner().Parent());
    panelController = Owner().GetInChildren<PanelController>();
    snapScrollRect = Owner().GetInChildren<SnapScrollRect>();
    canvas = Owner().Parent();
    for (PanelItem* item : items) {
        Listen(item->ItemUpEvent, {this, &GamePanel::OnItemReleased});
        Listen(item->ItemPressEvent, {this, &GamePanel::OnItemPressed});
        Listen(item->ItemTurnBack, {this, &GamePanel::OnItemReturned});
        Listen(item->ItemUsed, {this, &GamePanel::OnItemUsed});
    }
}

void GamePanel::ShowPanel(Mode new_mode) {
    mode = new_mode;
    for (const auto& item : panelItems) item->Init(canvas, mode);
    panelController->ShowPanel();
}

void GamePanel::HidePanel() {
    for (PanelItem* item : ActiveItems()) item->TurnOff(true);
    panelController->HidePanel();
}

void GamePanel::OnItemPressed(PanelItem& item) {
    if (mode == Mode::swipe) snapScrollRect->SetScrollRect(false);
    ItemPress(item);
}

void GamePanel::OnItemReturned(PanelItem& item) {
    ItemTurnBack(item);
    const auto on_tray = [](const auto& card) { return card->StatePosition(); };
    // Scrolling returns only when each card is home, as another may still be held or in flight.
    if (std::ranges::all_of(panelItems, on_tray)) snapScrollRect->SetScrollRect(true);
}

void GamePanel::OnItemUsed() {
    snapScrollRect->SetScrollRect(true);
    if (shift) Shift();
}

std::vector<PanelItem*> GamePanel::ActiveItems() const {
    std::vector<PanelItem*> active;
    for (const auto& item : panelItems) {
        // Goes by the card's own flag: a used, hidden card is left out, while one on the finger
        // keeps its slot.
        if (item->Owner().IsActiveSelf()) active.push_back(item.Get());
    }
    return active;
}

// Lays out the centres from the left. With a gap of 20 and cards 100 wide they land at 70, 190 and
// 310.
void GamePanel::Shift() {
    CalculateLengthPanel();
    float left = offset;
    for (PanelItem* item : ActiveItems()) {
        item->ShiftTo(left + WidthOf(*item) / 2);
        left += WidthOf(*item) + offset;
    }
    if (!save) return;
    save->SetActive(true);
    Tween::After(kShieldSeconds, {this, [this] { save->SetActive(false); }}).Unscaled();
}

void GamePanel::CalculateLengthPanel() {
    if (endCalculation) return;
    float total = offset;
    for (const PanelItem* item : ActiveItems()) total += WidthOf(*item) + offset;
    // With a gap of 20, six cards of 100 need 740 and fit, while seven need 860 and do not. Once
    // the row fits, the buttons stop answering, the width is set a last time and later calls
    // return early.
    if (total <= kVisibleWidth) {
        if (button_1) button_1->interactable = false;
        if (button_2) button_2->interactable = false;
        endCalculation = true;
    }
    widthPanel->SetSize({total, widthPanel->Size().y});
}

void PanelItem::Describe(Schema& schema) {
    schema.Optional("pressModeColor", pressModeColor);
    schema.Optional("info", info);
    schema.Optional("changeSize", changeSize);
    schema.Optional("numberColor", numberColor);
    schema.Optional("numberPictures", numberPictures, kCount);
    schema.Optional("content", content);
}

void PanelItem::OnEnable() {
    image = &Owner().Require<UiImage>();
    sizeOnPanel = CurrentRectTransform().Size();
    // A sprite of 2 by 1 units counts as 200 by 100 pixels and, with a `ratio` of 1, becomes 186
    // by 93 on the finger. Without a sprite the size on the tray is the base.
    const Vec2 picture = image->sprite ? image->sprite->Size() * kDrawnPixelsPerUnit : sizeOnPanel;
    sizeOnFinger = picture * ratio * kHeldScale;
    itemColorDefault = Color::White();
    if (!content) content = Owner().Parent();
}

void PanelItem::Init(Handle<Object> drag_layer, GamePanel::Mode tray_mode) {
    canvas = drag_layer;
    mode = tray_mode;
}

void PanelItem::OnPress() {
    if (turnOff) return;
    if (mode == GamePanel::Mode::swipe) PickUp();
    image->color = pressModeColor;
    ItemPressEvent(*this);
}

void PanelItem::PickUp() {
    tween.Kill();
    // A card caught on its way back is not in the row yet, so it keeps the place recorded at the
    // first pick-up. One in the row finishes its shift first, or a halfway position would be
    // recorded. Both positions are read before SetParent, which changes what the local one refers
    // to.
    if (statePosition) {
        Tween::CompleteAllOf(Owner());  // a shift along the row
        statePosition = false;
        startPosition = Owner().Position();
        place_in_row_ = Owner().LocalPosition();
    }
    Resize(sizeOnFinger, kGrowSeconds);
    Owner().SetParent(canvas.Get());
    itemPress = true;
}

void PanelItem::OnPressHeld() {
    if (itemPress && !turnOff) Owner().SetPosition(Vec3(Gestures::ToWorld(Input::PointerPosition()), 0));
}

void PanelItem::OnRelease() {
    if (turnOff) return;
    if (mode == GamePanel::Mode::swipe) {
        itemPress = false;
        Resize(sizeOnPanel, kShrinkSeconds);
    }
    image->color = itemColorDefault;
    ItemUpEvent(*this);
}

void PanelItem::Resize(Vec2 size, float seconds) {
    if (!changeSize) return;
    // Growing and shrinking share one handle, so the old tween is stopped before it can pull the
    // size the other way.
    changeSizeTween.Kill();
    changeSizeTween = Tween::Resize(CurrentRectTransform(), size, seconds);
}

void PanelItem::TurnBack() {
    if (turnOff || mode != GamePanel::Mode::swipe) return;
    if (!place_in_row_) return Land();  // it never left, so `startPosition` means nothing
    tween.Kill();
    tween = Tween::Move(Owner(), startPosition, kReturnSeconds).OnComplete({this, &PanelItem::Land});
}

void PanelItem::TurnBackImmediately() {
    if (turnOff) return;
    tween.Kill();
    if (place_in_row_) Owner().SetPosition(startPosition);
    changeSizeTween.Complete();
    Land();
}

void PanelItem::Land() {
    // Set before the event, because GamePanel::OnItemReturned checks the state of all cards and
    // would otherwise leave scrolling locked.
    statePosition = true;
    ItemTurnBack(*this);
    Owner().SetParent(content.Get());
    // The row may have slid or scrolled since the card was picked up.
    if (place_in_row_) Owner().SetLocalPosition(*place_in_row_);
    place_in_row_.reset();
}

void PanelItem::ShiftTo(float local_x) {
    // A card that is away must not be moved under the finger, so only the slot it will land in
    // changes.
    if (place_in_row_) {
        place_in_row_->x = local_x;
    } else {
        Tween::MoveLocalX(Owner(), local_x, kShiftSeconds);
    }
}

void PanelItem::Hide() {
    statePosition = true;
    // Made inactive before the event, so that a Shift started by ItemUsed closes the gap instead
    // of counting this card.
    Owner().SetActive(false);
    ItemUsed(*this);
}

}  // namespace game
