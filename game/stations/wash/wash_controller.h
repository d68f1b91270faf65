#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/controls.h"
#include "game/stations/wash/blower.h"
#include "game/stations/wash/bubble_wash.h"
#include "game/stations/wash/foam_gun.h"
#include "game/stations/wash/rail_brushes.h"

namespace game {

// Leads the truck wash through its stages by counting the spots with foam and with water. Once the child
// has done enough of a stage, the other spots follow by themselves. They report like any other, so a
// count runs on past its mark while the stage is ending: every check is for equality.
class WashController final : public Component {
public:
    enum Stage { kFoamGun, kRoller, kBrush, kBlower };

    static inline Handle<WashController> instance;
    static Event<>& OnAllBubbleActive();  // the gun's stage has ended
    static Event<>& OnAllWaterActive();   // the roller's stage has ended
    static Event<int>& OnChangeStage();

    int CurrentStage() const { return _stage; }
    const Object& CurrentTool() const;
    void StopRain() { _rain->SetActive(false); }

    void Describe(Schema& schema) override;

    std::vector<Handle<BubbleWash>> bubbles;  // each adds itself at its first frame

private:
    void OnCreate() override;
    void OnEnable() override;

    void CheckActivesBubbles();
    void CheckDeActivesBubbles();
    void CheckAvtiveWater();
    void CheckDeActivesWater();

    void ActiveAllBubbles();
    void DeActiveAllBuubbles();
    void ActiveAllWater();
    void DeActiveAllWater();

    void EnterStage(Stage stage);
    void DismissRoller();
    void DismissBrush();
    void Explotion() { _explotion->SetActive(true); }

    int _stage = kFoamGun;
    Handle<Object> _rain;
    int MaxBubblesActive = 26;
    Handle<Object> _pistol;
    Handle<WashCloth> _washCloth;
    Handle<BrushFinal> _brushFinal;
    Handle<Flow> _flow;
    Handle<Object> _explotion;  // the celebration
    Handle<Slider> _slideBubbles;
    Handle<Collider> _washClouthColl;  // the roller's trigger
    int tempActive = 0;                // spots with foam
    int tempActiveWater = 0;           // spots with water
};

}  // namespace game
