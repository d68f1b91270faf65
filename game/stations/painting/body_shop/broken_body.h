#pragma once

#include "engine/render/sprite_renderer.h"
#include "game/core/car_base.h"

namespace game {

// The damage of one body-shop model, on its skeleton's object: one or two panels are broken, cut off
// in turn, replaced in primer and painted. Panels are numbered as in CarBase::WholeDetails.
class InitBrokenCar final : public Component {
public:
    static constexpr int kPanels = CarBase::WholeDetails.size();

    void Init(Color _color, CarType _type);
    bool IsDetailsInBrokenArray(int index) const;  // whether that panel came broken
    Rect FirstDamage() const;                      // in the world
    void NextSLot();                               // after each cut
    bool ChekDetails(const std::string& value) const;
    void SetPartOfDetail(const std::string& value);
    void SetColor(Color _color);

    void Describe(Schema& schema) override;

    bool isMoveLeft = false, isMoveRight = false;  // the way the wheels roll

private:
    template <class T>
    using PerPanel = std::array<T, kPanels>;

    void OnFirstFrame() override;
    void OnUpdate() override;

    std::optional<int> PanelOf(const std::string& card_id) const;
    std::vector<int> BrokenPanels() const;
    void ShowSlot(const std::string& slot, bool shown);
    void ShowTrim(int panel, bool shown);
    void OnEndAnim(const TrackEntry& entry);
    void LayOutNextCut();

    Handle<Skeleton> currentSkeletonCar;
    PerPanel<std::string> DetailsIdList;
    PerPanel<Handle<Object>> DetailsGO, BrokenDetailsGO, DetailsContourGO, DetailsExampleGO;
    PerPanel<std::vector<std::string>> trim_slots_;  // they come and go with their panel
    Handle<Object> m_Grinder;
    Handle<Object> wheelRigth, wheelLeft;
    int quantityBrokenDetails = 0;
    std::vector<int> _TempList;            // the intact panels
    std::vector<int> ListOfBrokenDetails;  // those that wait for the grinder
    int currentDetail = 0;
    int m_CurrentNumberRepairDetails = 0;  // cut
    int m_CurrentNumberChangeDetail = 0;   // mounted
};

}  // namespace game
