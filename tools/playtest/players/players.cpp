/*
 * Builds the map from scene name to player by letting each station's function enter its own
 * players.
 */
#include "tools/playtest/players/players.h"

namespace playtest {

Players MakePlayers() {
    Players players;
    AddHubPlayers(players);
    AddPaintPlayers(players);
    AddRateMePlayer(players);
    AddTyrePlayers(players);
    AddRoadPlayer(players);
    AddWashPlayers(players);
    AddTuningPlayer(players);
    AddRefillPlayer(players);
    AddWorkshopPlayer(players);
    return players;
}

}  // namespace playtest
