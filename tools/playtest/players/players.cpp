#include "tools/playtest/players/players.h"

namespace playtest {

Players MakePlayers() {
    Players players;
    AddRateMePlayer(players);
    return players;
}

}  // namespace playtest
