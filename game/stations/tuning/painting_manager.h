#pragma once

#include "game/stations/tuning/mini_game_base.h"
#include "game/stations/tuning/spray_tuning.h"

namespace game::Tuning {

// The colour game. A tapped card colours the body under the primer, which the can then takes away.
class PaintingManager final : public MiniGameBase {
public:
    static constexpr const char* kName = "PaintingManager";

    void StartGame(Car& car, LevelCreator& level, bool swipe) override;
    void ControllerHandler(PanelItem& item) override;

    void Describe(Schema& schema) override;

private:
    void OnEnable() override;
    std::optional<Move> Suggest() const override;

    static void SetNewColor(Car& car, const LevelCreator& level);
    void FirstUsingSpray();
    void PaintingOver(PaintingTexture& texture);

    Handle<SprayTuning> sprayTuning;
    Handle<Object> panelSpray;                     // brings the can in
    float startPointPanel = 0, endPointPanel = 0;  // its world y, hidden and shown
    bool color_chosen_ = false;
};

}  // namespace game::Tuning
