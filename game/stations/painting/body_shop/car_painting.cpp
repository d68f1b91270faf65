/*
 * Takes one damaged car through the body shop. GetBrokenCar must come first, since it picks the
 * model and colour and sets the body, skeleton and driver that the rest use. Park then halts the
 * car and sends the driver aside, and PrepareCarPainting lays a sprayable panel over each part of
 * the body. Only the broken ones go on greylist, to be offered one at a time; OnObjectPainted
 * moves on to the next, or uncovers the finished body and calls the driver back.
 */
#include "game/stations/painting/body_shop/car_painting.h"

#include <numeric>

#include "game/stations/painting/paints.h"
#include "game/stations/painting/tutorial_manager.h"

namespace game::RapairCar {
namespace {

constexpr float kWatchingDistance = 5.6f;  // from the middle of the car
constexpr float kRunSeconds = 1.4f;        // he is back in before the car moves
// Paintable panels overlap as the skeleton's do: the sill in front, the roof behind.
constexpr std::array kPanelDepths{-0.4f, -0.2f, -0.3f, 0.0f, -0.1f};

}  // namespace

void CarPainting::Describe(Schema& schema) {
    ShopCar::Describe(schema);
    schema.Required("ListOfBrokenCar", ListOfBrokenCar);
}

void CarPainting::OnFirstFrame() {
    IndexListOfBrokenCar.resize(ListOfBrokenCar.size());
    std::iota(IndexListOfBrokenCar.begin(), IndexListOfBrokenCar.end(), 0);
}

void CarPainting::GetBrokenCar() {
    Log::Info("BrokenCar");
    // Each call uses up one index, so there can be no more calls than models. The index also
    // counts on from car1: entry 2 takes ListOfBrokenCar[2] and the type two places after car1, so
    // the list must keep the order of the enum.
    const int entry = Random::Pick(IndexListOfBrokenCar);
    std::erase(IndexListOfBrokenCar, entry);
    ChooseModel(static_cast<game::CarType>(static_cast<int>(game::CarType::car1) + entry));

    Object& model = *ListOfBrokenCar[entry];
    currentSkeletonCar = &model.Require<Skeleton>();
    currentBrokenCar = &model.Require<InitBrokenCar>();
    model.SetActive(true);
    // There is no driver yet on the first call. The old one goes off before the new one comes on,
    // so a driver shared by two models would still end up visible.
    if (currentSkeletonDriver) currentSkeletonDriver->Owner().SetActive(false);
    currentSkeletonDriver = &currentCarType->Driver();
    currentSkeletonDriver->Owner().SetActive(true);
    currentSkeletonCar->SetAnimation(0, "Riding", true);

    carBeforPaintingColor = Paints::Any();
    Log::Info(NameOf(carBeforPaintingColor));
    currentBrokenCar->Init(Paints::TintOf(carBeforPaintingColor), type);
    DriveIn();
}

// The cutting begins at the end of "Stopping".
void CarPainting::Park() {
    MakeOrder();
    currentBrokenCar->isMoveLeft = currentBrokenCar->isMoveRight = false;
    currentSkeletonCar->SetAnimation(0, "Stopping", false);
    // The order is for the colour the car came in, and MakePanel tints the panels with it.
    paintingColor = carBeforPaintingColor;
    StepAside();
}

// Nobody should sit in a car that is being cut.
void CarPainting::StepAside() {
    Skeleton& client = *currentSkeletonDriver;
    // The walk is measured from the seat, which is 0 in GetBackIn, so his offset from the car is
    // taken off: with the seat at 0.6 he walks to 5.0 and stands 5.6 from the middle.
    const float seat = client.Owner().Position().x - Owner().Position().x;
    const auto watch = [&client] {
        client.flip_x = false;
        client.SetAnimation(0, "Watch", true);
    };
    WalkDriver(client, true, kWatchingDistance - seat, kRunSeconds).OnComplete({&client, watch});
}

void CarPainting::GetBackIn() {
    Skeleton& client = *currentSkeletonDriver;
    const Action wave{&client, [&client] { client.SetAnimation(0, "Driver/HandWaveShort", false); }};
    WalkDriver(client, false, 0, kRunSeconds).OnComplete(wave);
}

void CarPainting::PrepareCarPainting() {
    m_CountDetails = 0;
    list.clear();
    greylist.clear();
    for (int panel = 0; panel < InitBrokenCar::kPanels; ++panel) MakePanel(panel);
    OfferNextGreyPanel();
    ShowStandIn();
}

void CarPainting::MakePanel(int panel) {
    ObjectToPaint& made = MakeObjectToPaint(Vec3(currentCarType->PointToBornDetsils().at(panel), 0));
    made.Owner().SetLocalScale(currentCarType->ScaleDetsils().at(panel));
    made.CarColor().sprite = made.PaintingColor().sprite = currentCarType->Details().at(panel);
    made.PaintingColor().color = Paints::TintOf(paintingColor);
    for (Object* layer : {&made.CarColor().Owner(), &made.PaintingColor().Owner()}) {
        layer->SetLocalPosition(layer->LocalPosition() + Vec3(0, 0, kPanelDepths[panel]));
    }

    const bool is_new = currentBrokenCar->IsDetailsInBrokenArray(panel);
    MaskCamera& mask = made.Mask();
    mask.color = is_new ? Paints::kPrimer : Paints::TintOf(carBeforPaintingColor);
    mask.index = panel;
    mask.SetTexture(type, panel);
    mask.Init();  // or it would be drawn white once, before its first frame
    list.push_back(&made);
    if (is_new) greylist.push_back(&made);
}

void CarPainting::OfferNextGreyPanel() {
    // Throws on an empty greylist, so a car needs at least one broken panel.
    currentObjectToPaint = greylist.at(m_CountDetails);
    currentObjectToPaint->Mask().ViewContur();
    CarCreateObjToPaint(currentObjectToPaint->Mask());
}

void CarPainting::OnObjectPainted() {
    // By now m_CountDetails has to include the panel just finished, as it is the index of the next
    // one: with two grey panels, 1 offers greylist[1] and 2 ends the spraying.
    if (m_CountDetails < std::ssize(greylist)) {
        currentObjectToPaint->Mask().HideContur();
        OfferNextGreyPanel();
        return;
    }
    for (const auto& panel : list) panel->Owner().SetActive(false);
    currentBrokenCar->SetColor(Paints::TintOf(paintingColor));
    GetBackIn();
    ShowPaintedCar();
}

void CarPainting::BackOut() {
    currentSkeletonCar->SetAnimation(0, "RidingBack", true);
    Painting::TutorialManager::Instance()->TurnOff();
    currentBrokenCar->isMoveRight = true;
}

}  // namespace game::RapairCar
