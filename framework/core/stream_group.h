#pragma once

#include <string>

#include "framework/framework.h"

namespace Jov {

// An index into the list of sound groups.
NAMED_ENUM(StreamGroup, FX = 0, VOICE = 1, MUSIC = 2);

namespace Audio {

// Marks an integer that holds a group's index.
using AudioGroupIndexAttribute = int;

struct AudioGroupSettings {
    static constexpr int FX = 0;
    static constexpr int VOICE = 1;
    static constexpr int MUSIC = 2;

    bool isMusicLike = false;  // plays on across scene switches
    bool isSoloGroup = false;  // a new sound stops the others
    float volume_multiplier = 1;

    static std::string GetDefaultNameGroup(int index) {
        return (index < FX || index > MUSIC ? "Id " : "") + NameOf(static_cast<StreamGroup>(index));
    }

    void Describe(Schema& schema) {
        schema.Optional("isMusicLike", isMusicLike);
        schema.Optional("isSoloGroup", isSoloGroup);
        schema.Optional("volume_multiplier", volume_multiplier, kShare);
    }
};

}  // namespace Audio
}  // namespace Jov
