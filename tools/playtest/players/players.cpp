#include "tools/playtest/players/players.h"

namespace playtest {

Players MakePlayers() {
    Players players;
    return players;
}

}  // namespace playtest
