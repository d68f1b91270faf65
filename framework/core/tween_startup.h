#pragma once

namespace Jov::TweenStartup {

// Start-up hook. From here on a pause holds the tweens that exist at that moment, unscaled ones too,
// and its end plays every tween that was standing still.
void StaticAwake();

}  // namespace Jov::TweenStartup
