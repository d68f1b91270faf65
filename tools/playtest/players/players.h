#pragma once

#include "tools/playtest/player.h"

// Each player's file has one function that enters it under its scene's name.
namespace playtest {

void AddHubPlayers(Players& players);
void AddPaintPlayers(Players& players);
void AddRateMePlayer(Players& players);
void AddWorkshopPlayer(Players& players);
void AddTyrePlayers(Players& players);
void AddRoadPlayer(Players& players);
void AddWashPlayers(Players& players);
void AddTuningPlayer(Players& players);
void AddRefillPlayer(Players& players);

}  // namespace playtest
