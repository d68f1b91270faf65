// A text table. The first byte chooses the format, as the settings would.
#include "framework/localization/localization_text.h"
#include "tests/fuzz/support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    if (size == 0) return 0;
    const auto format = static_cast<Jov::TextFormat>(data[0] % 6);
    if (const auto table = Jov::Localization::LocalizationText::TryParse(fuzz::Text(data + 1, size - 1),
                                                                         format, "English")) {
        table->Get("play_btn", "Play");
    }
    return 0;
}
