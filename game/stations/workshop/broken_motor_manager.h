#pragma once

#include "game/core/panels/sliding_panels.h"
#include "game/stations/workshop/cogwheel_manager.h"
#include "game/stations/workshop/engine_parts.h"
#include "game/stations/workshop/part_exchange.h"
#include "game/stations/workshop/piping_manager.h"
#include "game/stations/workshop/water_oil.h"

namespace game::Workshop {

// The engine bay. A broken motor or battery leads to its puzzle. Any other broken part goes into the
// trash can and is replaced from the parts panel; then come water and oil, and the hood closes.
class BrokenMotorManager final : public Component {
public:
    void SetColorHood(SpriteRef color, Handle<Animator> car_hood);
    void StartGame();
    // Breaks that part and no other. Without a name, it is the next one of the stored rotation.
    void Reset(std::optional<std::string> brokenDetailName = {});
    void OpenHood();
    void CloseHood();

    // The button of the broken part pulses.
    void ShowHelpNewDetails();
    void HideHelpNewDetails();
    void EditorWaterOil();  // skips to water and oil

    SpriteRenderer& BrokenMotorCarColor() const { return *brokenMotorCarColor; }

    void Describe(Schema& schema) override;

    Event<> CogwheelGame;
    Event<> PipingGame;
    Event<> GameOverEvent;

private:
    friend class EngineBayGuide;  // it only looks

    void OnEnable() override;

    void BreakMotor();
    void BreakBattery();
    void LayOutButtons(const std::string& name);
    void GoToCogwheel();
    void GoToPiping();

    void TryStartPlayPazleGame();  // begins the exchange, unless a puzzle comes first
    void AskForBrokenPart();
    void CheckPositionBrokenDetail(DetailController& part);
    void OfferNewParts();
    void PressButtonNewDetailPanel(ChooseDetail& button);
    void CheckPositionNewDetail();
    bool TakesNewPart(const DetailController& part) const;
    void waterOilPanelShowed();
    void gameOverWaterOil();
    void congratulation() { applause.Play(); }

    void setImage(const std::string& detailName, const std::vector<SpriteRef>& images, bool helpColor);
    void hideLightBrokenDetail(const std::string& detailName);
    SpriteRenderer* HighlightOf(const std::string& detailName) const;

    Handle<SpriteRenderer> brokenMotorCarColor;
    Handle<ParticleEmitter> smoke, sparks_rain;
    Applause applause;
    std::vector<Handle<DetailController>> details;
    Handle<NewDetail> newDetail;
    Handle<Trashcan> trashcan;
    Handle<PanelController> panel;
    std::vector<Handle<ChooseDetail>> buttons;
    Handle<SpriteTouchHandler> fixMotor, fixWire;
    Handle<CogwheelManager> cog;
    Handle<PipingManager> piping;
    Handle<WaterOilManager> waterOilManager;
    // Highlights and their sprites are named after their parts.
    std::vector<Handle<SpriteRenderer>> lightBrokenDetailSpriteRenderer;
    std::vector<SpriteRef> lightBrokenDetailImage;
    Color helpDetailColor;

    Handle<Animator> hood;
    bool fixMotorFinished = true, fixWireFinished = true;
    std::string tempBrokenDetail;  // the part that waits for its puzzle
    Handle<ChooseDetail> brokenDetailButton;
    Handle<ChooseDetail> currentDetail;   // whose replacement is being dragged
    Handle<ChooseDetail> UnbrokenDetail;  // a wrong button that was just pressed
    Tween tween;                          // the pulse of `brokenDetailButton`
};

}  // namespace game::Workshop
