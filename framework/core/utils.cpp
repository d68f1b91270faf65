/*
 * Helpers for reading enum values from text, keeping time stamps in the preferences, working out
 * speeds and cleaning strings. SetCurrentTimeToPref and HasTimePassed share one stored form, a
 * tick count written as decimal text, so the two have to change together.
 */
#include "framework/core/utils.h"

#include "engine/platform/preferences.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/text.h"

namespace Jov::Utils {
namespace {

// A time stamp counts these since 0001-01-01 UTC in its low 62 bits; the top bit marks local time.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr Ticks kTicksAt1970{621'355'968'000'000'000};
constexpr Ticks kLastTick{3'155'378'975'999'999'999};  // the end of the year 9999
constexpr std::int64_t kTicksMask = (std::int64_t{1} << 62) - 1;
constexpr std::int64_t kLocalTimeBit = std::numeric_limits<std::int64_t>::min();

Ticks NowInTicks() {
    return kTicksAt1970 + std::chrono::floor<Ticks>(Time::Today().time_since_epoch());
}

std::optional<int> ValueOfName(const EnumTable& table, std::string_view name) {
    for (const auto& entry : table.Entries()) {
        if (EqualsIgnoringCase(entry.name, name)) return entry.value;
    }
    return std::nullopt;
}

}  // namespace

// A number is tried first and returned without a look at the table, so 99 passes even if no entry
// has that value. Names are joined with OR: values 1 and 2 give 3. One unknown or empty piece,
// such as the one after a trailing comma, fails the whole text.
std::optional<int> ParseEnumLoosely(const EnumTable& table, std::string_view text) {
    if (const auto number = ParseNumber<int>(text)) return number;
    int combined = 0;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        const auto value = ValueOfName(table, Trimmed(text.substr(start, end - start)));
        if (!value) return std::nullopt;
        combined |= *value;
        start = end + 1;
    }
    return combined;
}

bool isEditor() {
    return Device::Facts().is_editor;
}

Platform GetTargetPlatform() {
    return Device::Facts().platform;
}

void SetCurrentTimeToPref(const std::string& prefKey) {
    // The top bit makes the stored number negative; HasTimePassed masks it off before comparing.
    Preferences::SetString(prefKey, std::to_string(kLocalTimeBit | NowInTicks().count()));
    NextFrameCall::SavePrefs();
}

bool HasTimePassed(const std::string& prefKey, std::chrono::duration<double> delay, bool defVal) {
    const auto stamp = ParseNumber<std::int64_t>(Preferences::GetString(prefKey));
    if (!stamp) return defVal;
    const Ticks stored{*stamp & kTicksMask};
    // The mask lets through values up to 2^62 - 1, which is beyond kLastTick, so such a stamp
    // counts as missing. A stamp in the future gives a negative age, so a delay of zero or more
    // has not passed yet.
    return stored > kLastTick ? defVal : NowInTicks() - stored > delay;
}

bool HasTimePassed(const std::string& prefKey, int days, bool defVal) {
    return HasTimePassed(prefKey, std::chrono::days(days), defVal);
}

// The result has no sign: 2 to 5 and 5 to 2 in 1.5 both give 2, so the caller has to supply the
// direction.
float CalcMultiplier(float current, float target, float duration) {
    return duration == 0 ? 0 : std::abs(target - current) / duration;
}

float CalcMultiplier(Vec3 current, Vec3 target, float duration) {
    return CalcMultiplier(0.0f, glm::distance(current, target), duration);
}

std::string UnencodeHtml(std::string str) {
    std::string kept;
    std::size_t from = 0;
    while (true) {
        const std::size_t start = str.find("&#", from);
        const std::size_t end = str.find(';', start);
        // When no "&#" is left, start is npos and the search for ';' fails too, so this one test
        // ends both cases. "a&#39;b" becomes "ab".
        if (end == std::string::npos) return kept.append(str, from);
        kept.append(str, from, start - from);
        from = end + 1;
    }
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

}  // namespace Jov::Utils
