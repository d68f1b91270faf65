#include "game/stations/workshop/cogwheel_manager.h"

#include "framework/audio/audio_controller.h"
#include "game/stations/workshop/tutorial_manager.h"

namespace game::Workshop {
namespace {

constexpr float kDropRadius = 1.5f;
constexpr float kMeshSlack = 0.05f;  // of a level's layout
constexpr int kMostTeeth = 18;       // a main cogwheel with more stands still
constexpr float kSecondsAfterWin = 2;
// How fast the driving wheel turns, as a scene may give it: one that stands still never shows the child
// a working train.
constexpr Range kTurning{1, 20};

struct CogwheelSize {
    std::string_view name;
    float join_radius, outer_radius, rest_angle;
};

// The angle at which a cogwheel of each size rests.
constexpr float cogwheelQuaternion_0 = -8.22f;
constexpr float cogwheelQuaternion_1 = 7.2f;
constexpr float cogwheelQuaternion_2 = -3.2f;
constexpr float cogwheelQuaternion_3 = -20;
constexpr float cogwheelQuaternion_4 = 0;

constexpr std::array<CogwheelSize, 5> kSizes{{{"0", 2.2f, 2.4f, cogwheelQuaternion_0},
                                              {"1", 1.7f, 1.95f, cogwheelQuaternion_1},
                                              {"2", 1.2f, 1.3f, cogwheelQuaternion_2},
                                              {"3", 0.9f, 1.05f, cogwheelQuaternion_3},
                                              {"4", 0, 0, cogwheelQuaternion_4}}};

const CogwheelSize* SizeOf(const Component& cogwheel) {
    std::string_view field = cogwheel.Owner().Name();
    field.remove_prefix(field.find('_') + 1);
    const auto size = std::ranges::find(kSizes, field.substr(0, field.find('_')), &CogwheelSize::name);
    return size == kSizes.end() ? nullptr : &*size;
}

bool Touches(const TorqueScript& a, const TorqueScript& b) {
    const float distance = glm::distance(a.Owner().Position(), b.Owner().Position());
    return distance > 0 && distance < a.RadiusCogwheel() + b.RadiusCogwheel();
}

}  // namespace

void CogwheelManager::Describe(Schema& schema) {
    schema.Required("cameraMain", cameraMain);
    schema.Required("levelPosition", levelPosition);
    schema.Required("cogwheelsControllers", cogwheelsControllers);
    schema.Required("levels", levels);
    applause.Describe(schema);
    schema.Optional("Speed", Speed, kTurning);
}

Object* CogwheelManager::SetLevel(bool random, int level) {
    if (random) {
        PlaceLevel(Random::Pick(levels));
    } else if (level >= 0 && level < std::ssize(levels)) {
        PlaceLevel(levels[level]);
    }
    SetUp();
    return currentLevel.Get();
}

// A level that cannot be finished is named, and the others are tried in their order; the last one
// tried stands, whatever it is.
void CogwheelManager::PlaceLevel(const Template& level) {
    std::vector<const Template*> order{&level};
    for (const Template& other : levels) {
        if (&other != &level) order.push_back(&other);
    }
    const Vec3 place(Vec2(cameraMain->Owner().Position()), levelPosition->Position().z);
    for (const Template* candidate : order) {
        currentLevel = &candidate->Instantiate(nullptr, place);
        axises = currentLevel->Require<LevelInfoCogwheel>().axis;
        const std::string fault = FaultOfLevel();
        finishable_ = fault.empty();
        if (finishable_) break;
        Log::Error(
            fmt::format("{}: {}, so the level cannot be finished", candidate->Description().Where(), fault));
        if (candidate == order.back()) break;
        currentLevel->Destroy();
    }
    // A level is placed while the puzzle is hidden, and heard until the puzzle is next left.
    for (const auto& axis : axises)
        Listen(axis->RemovedCogwheelEvent, {this, &CogwheelManager::RegulateRotationCogwheel});
    solved_ = false;
}

// What keeps the placed level from being finished with the cogwheels it was laid out for, which the
// hints lead the child to: each axis's is one of the tray's, no two axes want the same one nor overlap,
// and from the main axis the drive reaches every axis, in the order that placing them passes it on.
std::string CogwheelManager::FaultOfLevel() const {
    const auto seat = [](const AxisController& axis) {
        return Log::Quoted(axis.Owner().Parent() ? axis.Owner().Parent()->Name() : axis.Owner().Name());
    };
    std::vector<const TorqueScript*> intended;
    const TorqueScript* driver = nullptr;
    for (const auto& axis : axises) {
        const std::string& name = axis->IntendedCogwheel();
        const TorqueScript* cogwheel = axis->GetCogwheel(name);
        const auto in_tray = [&](const auto& tray) { return tray->Owner().Name() == name; };
        if (!cogwheel || !SizeOf(*cogwheel) || std::ranges::none_of(cogwheelsControllers, in_tray))
            return fmt::format("the axis of {} is laid out for {}, which is no cogwheel of the tray",
                               seat(*axis), Log::Quoted(name));
        for (std::size_t i = 0; i < intended.size(); ++i) {
            if (intended[i]->Owner().Name() == name)
                return fmt::format(
                    "the axes of {} and {} are both laid out for {}, of which the tray has one",
                    seat(*axises[i]), seat(*axis), Log::Quoted(name));
            // Cogwheels that mesh stand the sum of their join radii apart; nearer, their teeth cross.
            const float apart = glm::distance(intended[i]->Owner().Position(), cogwheel->Owner().Position());
            const float mesh = SizeOf(*intended[i])->join_radius + SizeOf(*cogwheel)->join_radius;
            if (apart < mesh - kMeshSlack)
                return fmt::format(
                    "the cogwheels of {} and {} stand {:g} apart, within the {:g} at which they mesh",
                    seat(*axises[i]), seat(*axis), apart, mesh);
        }
        intended.push_back(cogwheel);
        if (axis->mainAxis && cogwheel->CogQuantity <= kMostTeeth) driver = cogwheel;
    }
    if (!driver) return "no main axis turns its cogwheel";
    const auto touch = [](const TorqueScript& a, const TorqueScript& b) {
        const float distance = glm::distance(a.Owner().Position(), b.Owner().Position());
        return distance > 0 && distance < SizeOf(a)->outer_radius + SizeOf(b)->outer_radius;
    };
    std::vector<const TorqueScript*> turning{driver};
    const auto turns = [&](const TorqueScript* cogwheel) {
        return std::ranges::count(turning, cogwheel) > 0;
    };
    for (const TorqueScript* next_driver : intended) {
        for (const TorqueScript* cogwheel : intended) {
            if (turns(driver) && !turns(cogwheel) && touch(*cogwheel, *driver)) turning.push_back(cogwheel);
        }
        driver = next_driver;
    }
    for (std::size_t i = 0; i < intended.size(); ++i) {
        if (!turns(intended[i]))
            return fmt::format("the drive does not reach the axis of {}", seat(*axises[i]));
    }
    return {};
}

void CogwheelManager::SetUp() {
    for (const auto& axis : axises) {
        for (int i = 0; i < axis->Count(); ++i) {
            TorqueScript& cogwheel = (*axis)[i];
            const CogwheelSize* size = SizeOf(cogwheel);
            if (size) cogwheel.SetRadius(size->join_radius, size->outer_radius, size->rest_angle);
        }
    }
    for (const auto& cogwheel : cogwheelsControllers) {
        if (const auto* size = SizeOf(*cogwheel)) cogwheel->SetRadius(size->join_radius, size->outer_radius);
        cogwheel->SetCameraMain(cameraMain);
        cogwheel->SetAxis -= {this, &CogwheelManager::SetCogwheel};  // this runs more than once
        cogwheel->SetAxis += {this, &CogwheelManager::SetCogwheel};
    }
}

// Each level's fault has had its line; the visit goes on rather than wait on a puzzle without an end.
void CogwheelManager::ShowCurrentLevel() {
    currentLevel->SetActive(true);
    if (finishable_ || std::exchange(solved_, true)) return;
    seq = Tween::After(kSecondsAfterWin, {this, [this] { GameOverEvent(); }});
}

void CogwheelManager::HideCurrentLevel() {
    if (currentLevel) currentLevel->SetActive(false);
}

void CogwheelManager::SetCogwheel(CogwheelController& cogwheel) {
    AxisController* axis = AxisFor(cogwheel);
    if (!axis) return;

    TorqueScript& placed = *axis->GetCogwheel(cogwheel.Owner().Name());
    if (axis->ActiveCogwheel()) axis->ActiveCogwheel()->Hide();
    placed.Show();
    axis->SetActiveCogwheel(&placed);
    RefillTray();
    if (axis->mainAxis) {
        placed.SetSpeed(static_cast<float>(kMostTeeth / placed.CogQuantity * Speed));
        axis->SetAxisSpeed(0);
    }
    PassOnTheDrive();

    Jov::AudioController::PlaySound("cogwheel");
    cogwheel.MarkPlaced();
    cogwheel.Reset();
}

// The last axis within reach, unless one of them carries that cogwheel already.
AxisController* CogwheelManager::AxisFor(const CogwheelController& dropped) const {
    AxisController* target = nullptr;
    for (const auto& axis : axises) {
        if (Distance(axis->Owner().Position(), dropped.Owner().Position()) >= kDropRadius) continue;
        const TorqueScript* copy = axis->GetCogwheel(dropped.Owner().Name());
        if (!copy || copy->IsOnAxis()) return nullptr;
        target = axis.Get();
    }
    return target;
}

// Whatever is on no axis lies in the tray, so a level can always be solved.
void CogwheelManager::RefillTray() {
    for (const auto& cogwheel : cogwheelsControllers) {
        const auto carries_it = [&](const auto& axis) {
            return axis->ActiveCogwheel() &&
                   axis->ActiveCogwheel()->Owner().Name() == cogwheel->Owner().Name();
        };
        if (std::ranges::none_of(axises, carries_it)) cogwheel->ReturnToTray();
    }
}

// The main cogwheel drives first, then each one in the order of the axes, all but the last.
void CogwheelManager::PassOnTheDrive() {
    std::vector<TorqueScript*> placed;
    const TorqueScript* driver = nullptr;
    for (const auto& axis : axises) {
        if (!axis->ActiveCogwheel()) continue;
        placed.push_back(axis->ActiveCogwheel().Get());
        if (axis->mainAxis) driver = placed.back();
    }
    if (!driver) return;
    for (const TorqueScript* next_driver : placed) {
        for (TorqueScript* cogwheel : placed) {
            if (cogwheel->speed <= 0 && Touches(*cogwheel, *driver)) Drive(*cogwheel, *driver);
        }
        driver = next_driver;
    }
}

void CogwheelManager::Drive(TorqueScript& driven, const TorqueScript& driver) {
    driven.turnLeft = !driver.turnLeft;
    driven.MeshWith(driver);
    driven.SetSpeed(driver.speed * static_cast<float>(driver.CogQuantity) /
                    static_cast<float>(driven.CogQuantity));
    CheckGameOver();
}

void CogwheelManager::CheckGameOver() {
    const auto turns = [](const auto& axis) {
        return axis->ActiveCogwheel() && axis->ActiveCogwheel()->speed != 0;
    };
    if (!std::ranges::all_of(axises, turns)) return;
    applause.Play();
    TutorialManager::Instance()->SwitchOff();
    if (std::exchange(solved_, true)) return;
    seq = Tween::After(kSecondsAfterWin, {this, [this] { GameOverEvent(); }});
}

void CogwheelManager::RegulateRotationCogwheel(int number) {
    for (const auto& axis : axises) {
        if (axis->AxisNumber() >= number && axis->ActiveCogwheel()) axis->ActiveCogwheel()->SetSpeed(0);
    }
    RefillTray();
}

}  // namespace game::Workshop
