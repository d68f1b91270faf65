/*
 * Registers the framework and then the game before the tests.
 */
#include "framework/register.h"
#include "game/register.h"
#include "tests/support/support.h"

int main(int argc, char** argv) {
    Jov::RegisterFramework();
    game::RegisterGame();
    return test::Main(argc, argv);
}
