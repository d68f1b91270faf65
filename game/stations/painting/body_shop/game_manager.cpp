/*
 * Directs the body shop from the arrival of a broken car to its departure. MakeOrder brings out
 * the bin and points a finger at the first damage, and each finished cut comes back through
 * NextDetail. For the tray, CreateList chooses the card numbers and ViewTopPanel deals them, using
 * the list up, so every deal needs a new list. Spraying starts once TakeColor is given the car's
 * own colour, and PaintingFinish sends the car away.
 */
#include "game/stations/painting/body_shop/game_manager.h"

#include "engine/ui/graphic.h"
#include "game/stations/painting/body_shop/part_card.h"
#include "game/stations/painting/paints.h"
#include "game/stations/painting/tutorial_manager.h"
#include "game/stations/shared/sounds.h"

namespace game::RapairCar {
namespace {

using Painting::TutorialManager;

constexpr float kGrinderHintSeconds = 3;
constexpr int kDecoys = 4;
constexpr float kCardGap = 20;
constexpr float kCardY = -69.55f;
constexpr float kCardPaleness = 0.25f;
constexpr float kTraySeconds = 1;

// Draws without putting back, so repeated calls give different numbers. The list must not be
// empty, and its numbers must be distinct, since erase removes all equal ones.
int TakeAny(std::vector<int>& numbers) {
    const int taken = Random::Pick(numbers);
    std::erase(numbers, taken);
    return taken;
}

}  // namespace

void GameManager::Describe(Schema& schema) {
    ShopDirector::Describe(schema);
    schema.Required("m_BinFinishPosition", m_BinFinishPosition);
    schema.Required("grinder", grinder);
    schema.Required("m_TopPanel", m_TopPanel);
    schema.Required("m_TopPanelFinishPosition", m_TopPanelFinishPosition);
    schema.Required("m_TopPanelStartPosition", m_TopPanelStartPosition);
    schema.Required("m_DetailsRT", m_DetailsRT);
    schema.Required("m_ScrollRect", m_ScrollRect);
    schema.Required("cardHint", cardHint);
}

void GameManager::OnFirstFrame() {
    // Both are set before the base class starts, so that whatever it sets going can already find
    // this director and its tray.
    instance = this;
    top_panel_controller = m_TopPanel->Get<PanelController>();
    ShopDirector::OnFirstFrame();
}

void GameManager::CallCar() {
    BrokenCar().GetBrokenCar();
    m_TypeOfGame = false;
}

void GameManager::MakeOrder() {
    Log::Info("MakeOrder");
    m_Bin->SetActive(true);
    Tween::Move(*m_Bin, m_BinFinishPosition->Position(), kBinSeconds);
    // BrokenBody needs the car that GetBrokenCar chose, so CallCar has to come before an order.
    TutorialManager::Instance()->AimFinger(*grinder, BrokenCar().BrokenBody().FirstDamage().Center());
    TutorialManager::Instance()->SetState(Painting::gameStage::painting);
    Tween::After(kGrinderHintSeconds, {this, &GameManager::TurnOffTutorial});
}

void GameManager::TurnOffTutorial() {
    TutorialManager::Instance()->TurnOff();
}

void GameManager::CreateList(const std::vector<int>& _list, int _type) {
    m_listOfDetailsID.clear();
    for (int panel = 0; panel < InitBrokenCar::kPanels; ++panel) {
        if (std::ranges::count(_list, panel) > 0) continue;
        // Cards are numbered model by model. With five panels, model 2 and a `_list` of 0, 1 and
        // 4, the missing panels 2 and 3 give cards 12 and 13.
        m_listOfDetailsID.push_back(_type * InitBrokenCar::kPanels + panel);
        Log::Info(m_DetailsRT.at(m_listOfDetailsID.back())->Owner().Name() + "!!!");
    }
    std::vector<int> temp;
    for (int card = 0; card < std::ssize(m_DetailsRT); ++card) {
        if (std::ranges::count(m_listOfDetailsID, card) == 0) temp.push_back(card);
    }
    // Decoys come from all the remaining cards, so one may show a panel that this very car still
    // has. Each leaves temp when drawn, so no card is dealt twice.
    for (int i = 0; i < kDecoys; ++i) m_listOfDetailsID.push_back(TakeAny(temp));
    for (const int card : m_listOfDetailsID) Log::Info(m_DetailsRT[card]->Owner().Name());
}

void GameManager::ViewTopPanel() {
    for (const auto& card : m_DetailsRT) card->Owner().SetActive(false);
    // Taken now, because the loop empties the list.
    const int count = std::ssize(m_listOfDetailsID);
    Object* row = nullptr;
    float sum = 0;
    while (!m_listOfDetailsID.empty()) {
        UiRect& card = *m_DetailsRT[TakeAny(m_listOfDetailsID)];
        const float width = card.Size().x;
        // sum is the right edge of the cards so far. Widths of 100 and 60 put the centres at 70
        // and 170 and leave sum at 200; the row is then made 220 wide, with a gap at its end too.
        const Vec2 place(sum + kCardGap + width / 2, kCardY);
        sum += kCardGap + width;
        card.SetAnchoredPosition(place);
        Log::Info(fmt::format("{}  |  {}", sum, width));
        Log::Info(fmt::format("({}, {})   {}", place.x, place.y, card.Owner().Name()));
        card.Owner().SetActive(true);
        row = card.Owner().Parent();
    }
    if (row) UiRect::Of(*row).SetSizeDelta({sum + kCardGap, 0});
    m_ScrollRect->InitPoints(count);
    ColorOwnCards();
    HintAtNextCard();
    ShowTopPanel(true);
}

// The same panel of another model looks much alike, so the client's cards wear the car's colour.
void GameManager::ColorOwnCards() {
    const int model = static_cast<int>(c->CarType()) - static_cast<int>(CarType::car1);
    // A quarter of the way to white: a channel of 0.2 becomes 0.4.
    const Color tint = Lerp(Paints::TintOf(c->ArrivalColor()), Color::White(), kCardPaleness);
    for (int card = 0; card < std::ssize(m_DetailsRT); ++card) {
        const bool own = card / InitBrokenCar::kPanels == model;
        // The others are set back to white, or they would keep the tint of an earlier car.
        m_DetailsRT[card]->Owner().Require<UiImage>().color = own ? tint : Color::White();
    }
}

void GameManager::HintAtNextCard() {
    // Hidden first, so that it stays hidden when the loop finds no card. A used card is passed
    // over even if its panel would still be accepted.
    cardHint->SetActive(false);
    for (const auto& rect : m_DetailsRT) {
        const auto& card = rect->Owner().Require<DetailsControllerInPanel>();
        if (card.IsUsed() || !ChekDetail(card.DetailID())) continue;
        cardHint->SetParent(&card.Owner());
        cardHint->SetLocalPosition(Vec3(0));
        cardHint->SetActive(true);
        return;
    }
}

void GameManager::ShowTopPanel(bool show) {
    // Without a controller the tray is simply slid between its two marked places.
    if (!top_panel_controller) {
        const Object& point = show ? *m_TopPanelFinishPosition : *m_TopPanelStartPosition;
        Tween::Move(*m_TopPanel, point.Position(), kTraySeconds);
    } else if (show) {
        top_panel_controller->ShowPanel();
    } else {
        top_panel_controller->HidePanel();
    }
}

void GameManager::HideTopPanel() {
    Tween::Move(*m_TopPanel, m_TopPanelStartPosition->Position(), kTraySeconds);
    ShowTopPanel(false);
}

void GameManager::StartPainting() {
    HideTopPanel();
    ShopDirector::StartPainting();
}

void GameManager::TakeColor(CarColor color) {
    // A wrong colour changes nothing, so the player can just pick again. The right one is the
    // arrival colour, which CarPainting::Park copied into the order.
    if (color != c->PaintingColor()) {
        PlayMistakeSound();
        Log::Info("wrong");
        return;
    }
    AcceptColor(color);
    ShowMask();
}

void GameManager::PaintingFinish() {
    sprayController->HideSpray();
    Celebrate();
    c->MoveAway();
}

}  // namespace game::RapairCar
