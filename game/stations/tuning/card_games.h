#pragma once

#include "game/stations/tuning/example_manager.h"
#include "game/stations/tuning/mini_game_base.h"

// The mini-games in which cards are dragged onto the car. Any wheel and any sticker is accepted.
namespace game::Tuning {

// The body details.
class TuningManager final : public MiniGameBase {
public:
    static constexpr const char* kName = "TuningManager";

    void SetExampleManager(Handle<ExampleManager> value) { exampleManager = std::move(value); }
    void StartGame(Car& car, LevelCreator& level, bool swipe) override;
    void ControllerHandler(PanelItem& item) override;

private:
    std::optional<Move> Suggest() const override;

    void TouchStart(PanelItem& item);
    bool BelongsToLevel(const PanelItem& item) const;

    Handle<ExampleManager> exampleManager;
    std::size_t countChangedDetails = 0;
};

class WheelsManager final : public MiniGameBase {
public:
    static constexpr const char* kName = "WheelsManager";

    void ControllerHandler(PanelItem& item) override;

private:
    std::optional<Move> Suggest() const override;

    bool TryToFit(PanelItem& item, const char* wheelPosition, const Object& wheel, bool& is_new);

    bool newFrontWheel = false, newBackWheel = false;
};

// The sticker.
class AerographyManager final : public MiniGameBase {
public:
    static constexpr const char* kName = "AerographyManager";

    void StartGame(Car& car, LevelCreator& level, bool swipe) override;
    void ControllerHandler(PanelItem& item) override;

    void Describe(Schema& schema) override;

private:
    std::optional<Move> Suggest() const override;

    void PreviewSticker();

    Color helpColor;  // tints the preview
};

}  // namespace game::Tuning
