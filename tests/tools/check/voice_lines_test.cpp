/*
 * Runs the check inside the test process on two empty sound files, each present in one language.
 */
#include "engine/scene/assets.h"
#include "tests/support/support.h"
#include "tools/playtest/commands.h"

namespace test {
namespace {

TEST(Check, FailsWhenALanguageLacksAVoiceLine) {
    const TemporaryFolder extra;
    extra.Write("sounds/MultiLanguage/English/n-900.ogg", "");
    extra.Write("sounds/MultiLanguage/Russian/n-901.ogg", "");
    Assets::AddRoot(extra.Path());

    playtest::Session session({});
    EXPECT_NE(playtest::Check(session), 0);
    // Taking the errors keeps them from failing the test, and ElementsAre admits no others.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("English lacks the voice line \"n-901\"",
                                                   "Russian lacks the voice line \"n-900\""));
}

}  // namespace
}  // namespace test
