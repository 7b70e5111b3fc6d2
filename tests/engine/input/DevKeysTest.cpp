#include "engine/base/Format.h"
#include "support/GameTest.h"

namespace {

/// On a keyboard the development keys would be cheats: they count only with --dev.
class DevKeysTest : public GameTest, public testing::WithParamInterface<bool> {};

TEST_P(DevKeysTest, KillTheHeroOnlyWithDev) {
    const bool dev = GetParam();
    Launch(dev ? "--dev" : "");
    Drive(Format("level 1\nuntil status == GameInProgress\nwait 1\nkey K 0.2\nwait 0.5\nexpect hero.dead == {0}",
                 dev ? "true" : "false"));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithout, DevKeysTest, testing::Bool());

}  // namespace
