/*
 * Checks how a locale string becomes a language, how bridged calls are recorded, and which
 * addresses reach the system's URL opener. The tests change process-wide state, such as
 * Device::Facts() and PATH, and read the outcome back from the trace or a log file.
 */
#include "engine/platform/device.h"

#include <unistd.h>

#include "engine/platform/application.h"
#include "engine/platform/class_bridge.h"
#include "engine/platform/files.h"
#include "tests/support/support.h"

namespace test {
namespace {

TEST(Device, ReadsTheLanguageOfALocale) {
    EXPECT_EQ(Device::LanguageOfLocale("ru_RU.UTF-8"), DeviceLanguage::Russian);
    EXPECT_EQ(Device::LanguageOfLocale("uk:en"), DeviceLanguage::Ukrainian);
    EXPECT_EQ(Device::LanguageOfLocale("C.UTF-8"), DeviceLanguage::Unknown);
}

TEST(ClassBridge, ReachesOnlyStandInsAndOnlyOnAndroid) {
    BridgedClass::AddStandIn("a.Plugin");
    EXPECT_THROW(BridgedClass("a.Plugin"), BridgeError);
    Device::Facts().platform = Platform::Android;
    EXPECT_THROW(BridgedClass("a.Other"), BridgeError);
    BridgedClass("a.Plugin").Call("Buzz", {HostActivity{}, std::int64_t{20}, "text"});
    const auto call = Traced("call").at(0);
    EXPECT_EQ(call.Text("name"), "a.Plugin.Buzz");
    EXPECT_THAT(std::get<std::vector<std::string>>(call.fields.back().value),
                testing::ElementsAre("activity", "20", "text"));
}

TEST(Application, HandsOnlyWebAddressesToTheBrowserAsOneArgument) {
    const auto folder = Device::CacheFolder(), opener = folder / "xdg-open", opened = folder / "xdg-open.log";
    // This script poses as xdg-open and logs its argument count and first argument. Had a shell
    // parsed the address, $(id) would be expanded and the semicolon would split it.
    Files::WriteAtomically(opener, "#!/bin/sh\necho \"$# $1\" >> \"$0.log\"\n");
    Files::WriteAtomically(opened, "");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    setenv("PATH", folder.c_str(), 1);

    Application::OpenUrl("https://early.example");
    Application::AllowOpeningUrls();
    Application::OpenUrl("file:///bin/true");
    Application::OpenUrl("https://a.example/?x=$(id); b");
    // The log is polled for up to 1000 x 10 ms, ten seconds.
    for (int tries = 0; tries < 1000 && Files::Read(opened).empty(); ++tries) usleep(10000);
    EXPECT_EQ(Files::Read(opened), "1 https://a.example/?x=$(id); b\n");
    // Refused addresses are traced too: three calls, one logged line.
    EXPECT_EQ(Traced("call").size(), 3);
}

}  // namespace
}  // namespace test
