/*
 * Ties component types used by the tyre scenes to string names, one AddComponent call per type.
 * The first block pairs the TireService_2 types with the bolt, jack and help pieces; the second
 * pairs the TireService types with the pump, screwdriver and wheel-change pieces.
 */
#include "game/stations/tyres/register.h"

#include "game/stations/tyres/bolts/animated_screwdriver.h"
#include "game/stations/tyres/bolts/bolt_hint.h"
#include "game/stations/tyres/bolts/wrench.h"
#include "game/stations/tyres/game_manager.h"
#include "game/stations/tyres/hand_pump/pump_hints.h"
#include "game/stations/tyres/hand_pump/pump_station.h"

namespace game {

void RegisterTyres() {
    // GameManager and Car exist in both TireService_2 and TireService, so the string carries the
    // namespace too. With the bare class name, two different types would claim the same string.
    Registry::AddComponent<TireService_2::GameManager>("TireService_2::GameManager");
    Registry::AddComponent<TireService_2::Car>("TireService_2::Car");
    Registry::AddComponent<TireService_2::Compressor>("TireService_2::Compressor");
    Registry::AddComponent<TireService_2::Manometer>("TireService_2::Manometer");
    Registry::AddComponent<TireService_2::Worker>("TireService_2::Worker");
    Registry::AddComponent<HelpImageManager>("HelpImageManager");
    Registry::AddComponent<Jack>("Jack");
    Registry::AddComponent<ScrewManager>("ScrewManager");
    Registry::AddComponent<DragBolt>("DragBolt");
    Registry::AddComponent<BoltHint>("BoltHint");
    Registry::AddComponent<Screwdriver_2>("Screwdriver_2");
    Registry::AddComponent<Whrence>("Whrence");

    Registry::AddComponent<TireService::GameManager>("TireService::GameManager");
    Registry::AddComponent<TireService::Car>("TireService::Car");
    Registry::AddComponent<TireService::TutorialManager>("TireService::TutorialManager");
    Registry::AddComponent<TireService::FlatTyre>("TireService::FlatTyre");
    Registry::AddComponent<Pump>("Pump");
    // The unqualified name picks game::Manometer, a different type from the
    // TireService_2::Manometer registered above; only the prefix in the string keeps the two
    // entries apart.
    Registry::AddComponent<Manometer>("Manometer");
    Registry::AddComponent<Screwdriver>("Screwdriver");
    Registry::AddComponent<ScrewdriverHelper>("ScrewdriverHelper");
    Registry::AddComponent<ChangeWheel>("ChangeWheel");
}

}  // namespace game
