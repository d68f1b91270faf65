#include "framework/store/store_pages.h"

#include <cstring>

#include "engine/core/utf8.h"
#include "framework/core/utils.h"

namespace Jov::AppStore::StorePages {
namespace {

constexpr auto kNotFound = std::string_view::npos;

// The bytes at the start and the end of a page that hold nothing of interest.
struct Margins {
    std::size_t head, tail;
};
constexpr Margins kAndroidDeveloperPage{190'000, 20'000};
constexpr Margins kiOSDeveloperPage{15'000, 85'000};
constexpr Margins kLongAndroidAppPage{220'000, 30'000};
constexpr std::size_t kLongestWholeAppPage = 350'000;

constexpr std::string_view kVersionCaption = ">Current Version<";
constexpr std::size_t kVersionWindowLength = 120;
constexpr std::size_t kLongestDescription = 100;
constexpr std::size_t kCutDescription = 95;
constexpr std::size_t kLongestField = 64 << 10;  // bytes; many times a real description

constexpr std::string_view kDigits = "0123456789";

bool IsDigit(char c) {
    return kDigits.find(c) != kNotFound;
}

// Unlike string_view::find, it stays quick on megabytes of the marker's first character.
std::size_t Find(std::string_view text, std::string_view marker) {
    if (text.empty()) return kNotFound;
    const void* found = memmem(text.data(), text.size(), marker.data(), marker.size());
    return found ? static_cast<const char*>(found) - text.data() : kNotFound;
}

std::string_view Window(std::string_view page, Margins margins) {
    if (page.size() < margins.head + margins.tail) return {};
    return page.substr(margins.head, page.size() - margins.head - margins.tail);
}

// A place in a page that only moves forward. The markers are ASCII, so only what is taken needs decoding:
// decoding a whole page would hold up the frame.
class Cursor {
public:
    explicit Cursor(std::string_view text) : rest_(text) {}

    // Moves behind the marker, if there is one.
    bool Pass(std::string_view marker) {
        const std::size_t at = Find(rest_, marker);
        if (at != kNotFound) rest_.remove_prefix(at + marker.size());
        return at != kNotFound;
    }
    // A marker that opens the text does not count: no real page starts there.
    bool PassInner(std::string_view marker) { return !rest_.starts_with(marker) && Pass(marker); }
    // Moves only if both are there, the second behind the first.
    bool PassBoth(std::string_view first, std::string_view second) {
        Cursor ahead = *this;
        if (!ahead.Pass(first) || !ahead.Pass(second)) return false;
        *this = ahead;
        return true;
    }

    // The text up to a delimiter, without moving. Without one nearby it is empty, and the page is broken.
    std::string UpTo(std::string_view delimiter) { return Take(Nearby().find(delimiter)); }
    std::string UpToAnyOf(std::string_view delimiters) { return Take(Nearby().find_first_of(delimiters)); }

    // Moves to the number in front of the next dot, or to the character in front of it.
    bool SeekDottedNumber() {
        const std::size_t dot = Nearby().find('.');
        if (dot == kNotFound) return false;
        std::size_t start = dot > 0 ? dot - 1 : 0;
        while (start > 0 && IsDigit(rest_[start]) && IsDigit(rest_[start - 1])) --start;
        while (start > 0 && (rest_[start] & 0xC0) == 0x80) --start;
        rest_.remove_prefix(start);
        return true;
    }

    bool IsBroken() const { return broken_; }

private:
    std::string_view Nearby() const { return rest_.substr(0, kLongestField); }

    std::string Take(std::size_t length) {
        if (length != kNotFound) return Utf8::Repaired(rest_.substr(0, length));
        broken_ = true;
        return {};
    }

    std::string_view rest_;
    bool broken_ = false;
};

}  // namespace

std::string FirstAndroidApp(std::string_view page) {
    Cursor cursor(Window(page, kAndroidDeveloperPage));
    return cursor.PassInner("<a href=\"/store/apps/details?id=") ? cursor.UpTo("\"") : "";
}

std::string FirstiOSApp(std::string_view page, const std::string& app_address_prefix) {
    Cursor cursor(Window(page, kiOSDeveloperPage));
    const bool found = cursor.PassInner(app_address_prefix) && cursor.Pass("&quot;targetId&quot;:&quot;");
    return found ? cursor.UpTo("&quot;") : "";
}

std::string_view AndroidAppWindow(std::string_view page) {
    return page.size() > kLongestWholeAppPage ? Window(page, kLongAndroidAppPage) : page;
}

std::optional<ApplicationInfo> ReadAndroidApp(std::string_view window, ApplicationInfo record) {
    Cursor cursor(window);
    if (!cursor.PassInner("<img src=\"")) return std::nullopt;
    record.SetIconURL(cursor.UpTo("\""));

    if (cursor.PassBoth("itemprop=\"name\">", ">")) record.SetName(Utils::UnencodeHtml(cursor.UpTo("<")));
    if (cursor.Pass("href=\"/store/apps/dev")) record.SetAccountId("store/apps/dev" + cursor.UpTo("\""));
    if (cursor.PassBoth("data-screenshot-item-index=", "srcset=\""))
        record.SetImageURL(cursor.UpToAnyOf(" \""));
    if (cursor.PassBoth("<meta itemprop=\"description\" ", "content=\"")) {
        record.description = ShortDescription(cursor.UpTo("\">"));
    }
    if (cursor.Pass(kVersionCaption) && cursor.SeekDottedNumber()) record.version = cursor.UpTo("<");

    if (cursor.IsBroken()) return std::nullopt;
    return record;
}

std::optional<std::string> VersionWindow(std::string_view page) {
    const std::size_t at = Find(page, kVersionCaption);
    if (at == kNotFound || at == 0) return std::nullopt;
    return Utf8::Repaired(Utf8::Left(page.substr(at + kVersionCaption.size()), kVersionWindowLength));
}

std::optional<std::string_view> FromVersionOn(std::string_view window) {
    for (std::size_t i = 1; i < window.size(); ++i) {
        if (window[i - 1] == '>' && IsDigit(window[i])) return window.substr(i);
    }
    return std::nullopt;
}

std::string ShortDescription(std::string description) {
    if (Utf8::Left(description, kLongestDescription).size() == description.size()) return description;
    return std::string(Utf8::Left(description, kCutDescription)) + "...";
}

bool IsBundleId(std::string_view id) {
    return !id.empty() && std::ranges::all_of(id, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '.' || c == '_';
    });
}

bool IsStoreId(std::string_view id) {
    return !id.empty() && std::ranges::all_of(id, IsDigit);
}

}  // namespace Jov::AppStore::StorePages
