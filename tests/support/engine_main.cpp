/*
 * Runs the tests without registering any framework or game types here.
 */
#include "tests/support/support.h"

int main(int argc, char** argv) {
    return test::Main(argc, argv);
}
