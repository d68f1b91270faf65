/*
 * Registers the framework, but not the game, before the tests.
 */
#include "framework/register.h"
#include "tests/support/support.h"

int main(int argc, char** argv) {
    Jov::RegisterFramework();
    return test::Main(argc, argv);
}
