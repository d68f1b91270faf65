#pragma once

#include "engine/render/sprite_renderer.h"
#include "game/game.h"

namespace game {

// Fades to black and back within a scene. It is a real transition: it stops all sound but the music,
// and while another one runs it is refused and raises nothing.
class FadeScreen final : public Component {
public:
    // `supplicant` comes back in the events, so that callers can tell their fades apart.
    void Fade_Screen(const std::string& supplicant);
    void Fade_Screen_2(const std::string& supplicant) { Fade_Screen(supplicant); }

    void Describe(Schema& schema) override { schema.Optional("blackScreen", blackScreen); }

    Event<const std::string&> ScreenIsBlack;
    Event<const std::string&> FadeComplite;  // straight after it, while the screen is still black

private:
    void OnFirstFrame() override;

    Handle<SpriteRenderer> blackScreen;  // only ever hidden; may be none
};

}  // namespace game
