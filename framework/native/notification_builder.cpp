/*
 * Plans a notification from authored data, either by a delayed call after the component's creation
 * or when Build is called. Both ways lead to Schedule, which takes the text SelectText has chosen,
 * works on a copy of the data and hands that to the notification's own Build. For repeating ones a
 * stored key per id prevents a second scheduling.
 */
#include "framework/native/notification_builder.h"

#include <ctime>

#include "engine/platform/preferences.h"
#include "framework/core/coroutine_handler.h"

namespace Jov {
namespace {

using NativeNotifications::Builder;
using Text = std::optional<NotificationBuilder::LocalizedNotify>;

constexpr float kBuildDelaySeconds = 3;

Time::Date AfterNextMidnight(std::int64_t minutes) {
    const std::time_t now = std::chrono::system_clock::to_time_t(Time::Today());
    std::tm local{};
    localtime_r(&now, &local);
    // mktime brings values beyond their range into order: on 31 January the day 32 becomes 1
    // February, and 570 minutes become 09:30.
    local.tm_mday += 1;
    local.tm_hour = local.tm_sec = 0;
    local.tm_min = static_cast<int>(minutes);
    local.tm_isdst = -1;  // as the clocks will stand then
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

// `authored` keeps its minutes, so that it can be scheduled again.
void Schedule(Builder& authored, const Text& text) {
    const bool repeats = authored.repeatRate != 0;
    // The key contains the id, so it is drawn first: id 70 gives BuildNotify_70.
    if (repeats) authored.DrawMissingId();
    const std::string scheduled_key = fmt::format("BuildNotify_{}", authored.id);
    if (repeats && Preferences::Has(scheduled_key)) return;
    if (!text) return Log::Error("NotificationBuilder: localized text for not found.");
    // Marked after the text was found, so a missing text does not use up the id.
    if (repeats) Preferences::SetString(scheduled_key, "1");

    authored.title = text->title;
    authored.message = text->message;
    Builder notification = authored;
    notification.TargetTime(AfterNextMidnight(authored.targetTime)).Build();
    // Build may have drawn the id in the copy; kept here, it serves the next call as well.
    authored.id = notification.id;
}

}  // namespace

void NotificationBuilder::OnCreate() {
    if (!awakeBuild || Device::Facts().platform != Platform::Android) return;
    // Copies data and text now, because the component may be gone when the call comes; if it still
    // exists, its current data is used.
    auto build = [self = Handle<NotificationBuilder>(this), authored = info,
                  text = SelectText(Device::Facts().language)]() mutable {
        self ? self->Build() : Schedule(authored, text);
    };
    DelayedCallHandler::Invoke({kNoOwner, build}, kBuildDelaySeconds, /*realtime=*/false,
                               /*undestroyable=*/true);
}

void NotificationBuilder::Build() {
    Schedule(info, SelectText(Device::Facts().language));
}

Text NotificationBuilder::SelectText(DeviceLanguage lang) const {
    for (const DeviceLanguage wanted : {lang, DeviceLanguage::English}) {
        const auto found = std::ranges::find(localizedText, wanted, &LocalizedNotify::lang);
        if (found != localizedText.end()) return *found;
    }
    return localizedText.empty() ? Text() : localizedText.front();
}

void NotificationBuilder::Describe(Schema& schema) {
    schema.Optional("awakeBuild", awakeBuild);
    schema.Optional("info", info);
    schema.Optional("localizedText", localizedText);
    schema.Operation("Build", this, &NotificationBuilder::Build);
}

void NotificationBuilder::LocalizedNotify::Describe(Schema& schema) {
    schema.Required("lang", lang);
    schema.Optional("title", title);
    schema.Optional("message", message);
}

}  // namespace Jov
