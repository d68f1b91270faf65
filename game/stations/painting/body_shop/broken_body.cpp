/*
 * Breaks one or two panels of a car and takes them through cutting and mounting until the director
 * starts the painting. Init draws the panels, the end of the "Stopping" animation lays out the
 * first cut, NextSLot follows each cut and SetPartOfDetail mounts each new part. _TempList, the
 * intact panels, stays as Init left it and answers every question about what came broken. Two
 * counters, compared with quantityBrokenDetails, decide when cutting and mounting are over.
 */
#include "game/stations/painting/body_shop/broken_body.h"

#include "game/stations/painting/body_shop/game_manager.h"
#include "game/stations/painting/paints.h"

namespace game {
namespace {

using RapairCar::GameManager;

constexpr auto& WholeDetails = CarBase::WholeDetails;
constexpr auto& BrokenDetails = CarBase::BrokenDetails;
constexpr int kMostBroken = 2;
// Three degrees a frame at sixty frames a second, in game time, so that a paused car's wheels rest.
constexpr float kWheelDegreesASecond = 180;
const Vec3 kGrinderAway(-10, -1, 0);
constexpr float kGrinderLeaveSeconds = 2;

}  // namespace

void InitBrokenCar::Describe(Schema& schema) {
    schema.Required("currentSkeletonCar", currentSkeletonCar);
    schema.Required("DetailsIdList", DetailsIdList);
    schema.Required("DetailsGO", DetailsGO);
    schema.Required("BrokenDetailsGO", BrokenDetailsGO);
    schema.Required("DetailsContourGO", DetailsContourGO);
    schema.Required("DetailsExampleGO", DetailsExampleGO);
    // The index is the panel number, so this order must match CarBase::WholeDetails. A model may
    // lack trim: ShowTrim then has an empty list to walk.
    schema.Optional("m_BottomSlots", trim_slots_[0]);
    schema.Optional("m_TrunkSlots", trim_slots_[1]);
    schema.Optional("m_HoodSlots", trim_slots_[2]);
    schema.Optional("m_RoofSlots", trim_slots_[3]);
    schema.Optional("m_DoorSlots", trim_slots_[4]);
    schema.Required("m_Grinder", m_Grinder);
    schema.Required("wheelRigth", wheelRigth);
    schema.Required("wheelLeft", wheelLeft);
}

void InitBrokenCar::OnFirstFrame() {
    isMoveRight = false;
    isMoveLeft = true;
    currentSkeletonCar->ended += {this, &InitBrokenCar::OnEndAnim};
}

void InitBrokenCar::OnUpdate() {
    // This sine stays between -1 and 1 and adds a little turn on a slope. With the body at 10
    // degrees it is about 0.087, so a frame with a roll of 3 turns the wheels by 3.087 to the left
    // or -2.913 to the right.
    const float tilt = std::sin(glm::radians(Owner().Angle()) / 2);
    const float roll = kWheelDegreesASecond * Time::Delta();
    for (Object* wheel : {&*wheelRigth, &*wheelLeft}) {
        if (isMoveLeft) wheel->Rotate(tilt + roll);
        if (isMoveRight) wheel->Rotate(tilt - roll);
    }
}

void InitBrokenCar::Init(Color _color, CarType _type) {
    quantityBrokenDetails = Random::Range(1, kMostBroken + 1);
    // Makes every panel whole again, which clears the damage of an earlier call. It must come
    // before the loop below, whose broken slots it would hide.
    SetColor(_color);
    Log::Info("polomka");
    m_CurrentNumberRepairDetails = m_CurrentNumberChangeDetail = 0;
    _TempList = {0, 1, 2, 3, 4};
    Log::Info("broken");
    for (int i = 0; i < quantityBrokenDetails; ++i) {
        const int panel = Random::Pick(_TempList);
        ShowSlot(BrokenDetails[panel], true);
        ShowSlot(WholeDetails[panel], false);
        // Keeps a panel from being drawn twice. Drawing 3 and then 0 leaves 1, 2 and 4 as the
        // intact ones.
        std::erase(_TempList, panel);
    }
    Log::Info("complite");

    // The skeleton's slot and the separate object for the cut are both tinted, so they match. This
    // covers all panels, broken or not.
    for (int panel = 0; panel < kPanels; ++panel) {
        currentSkeletonCar->SetSlotColor(BrokenDetails[panel], _color);
        BrokenDetailsGO[panel]->Require<SpriteRenderer>().color = _color;
    }
    // The director gets the type as an offset from car1, so car1 itself gives 0.
    GameManager::Instance()->CreateList(_TempList, static_cast<int>(_type) - static_cast<int>(CarType::car1));
}

void InitBrokenCar::SetColor(Color _color) {
    for (int panel = 0; panel < kPanels; ++panel) {
        ShowSlot(WholeDetails[panel], true);
        ShowSlot(BrokenDetails[panel], false);
        currentSkeletonCar->SetSlotColor(WholeDetails[panel], _color);
    }
}

void InitBrokenCar::ShowSlot(const std::string& slot, bool shown) {
    // The slot's name doubles as the attachment's name, so the two must agree in the skeleton.
    currentSkeletonCar->SetAttachment(slot, shown ? slot : "");
}

void InitBrokenCar::ShowTrim(int panel, bool shown) {
    for (const std::string& slot : trim_slots_[panel]) ShowSlot(slot, shown);
}

bool InitBrokenCar::IsDetailsInBrokenArray(int index) const {
    // Broken means missing from the intact list, so an index that is no panel also counts as
    // broken, as does every panel before Init.
    return std::ranges::count(_TempList, index) == 0;
}

std::vector<int> InitBrokenCar::BrokenPanels() const {
    std::vector<int> broken;
    for (int panel = 0; panel < kPanels; ++panel) {
        if (IsDetailsInBrokenArray(panel)) broken.push_back(panel);
    }
    return broken;
}

Rect InitBrokenCar::FirstDamage() const {
    // The lowest-numbered broken panel, which is also the one LayOutNextCut takes first. Without
    // any broken panel at() throws, so Init has to come before.
    return BrokenDetailsGO[BrokenPanels().at(0)]->Require<SpriteRenderer>().Bounds();
}

void InitBrokenCar::OnEndAnim(const TrackEntry& entry) {
    // Other animations of the skeleton end here too, and must not start the cutting.
    if (entry.Name() != "Stopping") return;
    ListOfBrokenDetails = BrokenPanels();
    LayOutNextCut();
}

void InitBrokenCar::LayOutNextCut() {
    // Needs a waiting panel, which NextSLot ensures by counting first. With 1 and 4 broken, 1 is
    // laid out when the car stops and 4 after the first cut.
    currentDetail = ListOfBrokenDetails.at(0);
    std::erase(ListOfBrokenDetails, currentDetail);
    for (const auto* objects : {&DetailsGO, &BrokenDetailsGO, &DetailsContourGO, &DetailsExampleGO}) {
        (*objects)[currentDetail]->SetActive(true);
    }
}

void InitBrokenCar::NextSLot() {
    ShowSlot(BrokenDetails[currentDetail], false);
    // With both variants and the trim hidden, a gap stays in the body until SetPartOfDetail fills
    // it.
    ShowSlot(WholeDetails[currentDetail], false);
    ShowTrim(currentDetail, false);
    // Counted before the comparison: of two broken panels the first cut gives 1 and lays out the
    // other, the second gives 2 and ends the cutting.
    if (++m_CurrentNumberRepairDetails < quantityBrokenDetails) {
        LayOutNextCut();
        Log::Info("Details  ");
        return;
    }
    Log::Info("Step");
    GameManager& director = *GameManager::Instance();
    // HideBin waits until the grinder has gone, while ViewTopPanel below runs at once.
    Tween::Move(*m_Grinder, kGrinderAway, kGrinderLeaveSeconds)
        .OnComplete({&director, &GameManager::HideBin});
    director.ViewTopPanel();
}

std::optional<int> InitBrokenCar::PanelOf(const std::string& card_id) const {
    const auto found = std::ranges::find(DetailsIdList, card_id);
    if (found == DetailsIdList.end()) return std::nullopt;
    return static_cast<int>(found - DetailsIdList.begin());
}

bool InitBrokenCar::ChekDetails(const std::string& value) const {
    const auto panel = PanelOf(value);
    // An unknown card is refused before its panel is looked at.
    return panel && IsDetailsInBrokenArray(*panel);
}

void InitBrokenCar::SetPartOfDetail(const std::string& value) {
    // Each known card raises the count, even for an intact or already mounted panel, so callers
    // should ask ChekDetails first and mount a panel once.
    if (const auto panel = PanelOf(value)) {
        ShowSlot(WholeDetails[*panel], true);
        currentSkeletonCar->SetSlotColor(WholeDetails[*panel], Paints::kPrimer);
        ShowTrim(*panel, true);
        ++m_CurrentNumberChangeDetail;
    } else {
        Log::Info("Missing part of detail " + value);
    }
    // With two panels broken, the first part returns here and the second starts the painting.
    if (m_CurrentNumberChangeDetail < quantityBrokenDetails) return;
    Log::Info("Up TopPanel");
    GameManager::Instance()->StartPainting();
}

}  // namespace game
