#pragma once

#include "game/stations/tuning/car_parts.h"
#include "game/stations/tuning/level_creator.h"

// What differs between the two car models: which attachments make a tuned detail.
namespace game::Tuning {

class IBehaviour {
public:
    virtual ~IBehaviour() = default;

    virtual void Init() = 0;
    virtual void SetDetail(DetailType type) = 0;
    virtual void SpecialBehaviour() = 0;
};

inline constexpr const char* kDriveOffAnimation = "Start";

// The cars: Init dresses one in stock parts, SpecialBehaviour drives it off.
class Car_1_RigBehaviour final : public IBehaviour {
public:
    explicit Car_1_RigBehaviour(Skeleton& skeleton) : skeleton_(&skeleton) {}

    void Init() override;
    void SetDetail(DetailType type) override;
    void SpecialBehaviour() override;

private:
    Handle<Skeleton> skeleton_;
};

class Car_2_RigBehaviour final : public IBehaviour {
public:
    Car_2_RigBehaviour(Skeleton& skeleton, Overlays overlays, Object& back_disk)
        : skeleton_(&skeleton), dictOverlays(std::move(overlays)), back_disk_(&back_disk) {}

    void Init() override;
    void SetDetail(DetailType type) override;
    void SpecialBehaviour() override;

private:
    Handle<Skeleton> skeleton_;
    Overlays dictOverlays;
    Handle<Object> back_disk_;
};

// Their pictures in the example cloud: Init builds the car that the level wishes for.
class ExampleBuilder : public IBehaviour {
public:
    ExampleBuilder(Skeleton& skeleton, LevelCreator& level) : skeleton_(&skeleton), level_(&level) {}

    void Init() override;
    void SpecialBehaviour() override {}

protected:
    Handle<Skeleton> skeleton_;

private:
    Handle<LevelCreator> level_;
};

class Example_Car_1_SceletonInit final : public ExampleBuilder {
public:
    using ExampleBuilder::ExampleBuilder;

    void SetDetail(DetailType type) override;
};

class Example_Car_2_SceletonInit final : public ExampleBuilder {
public:
    Example_Car_2_SceletonInit(Skeleton& skeleton, LevelCreator& level, Overlays overlays)
        : ExampleBuilder(skeleton, level), dictOverlays(std::move(overlays)) {}

    void Init() override;
    void SetDetail(DetailType type) override;

private:
    Overlays dictOverlays;
};

}  // namespace game::Tuning
