#pragma once

namespace Jov {

// Lets the class bridge of a simulated phone answer for the vibration and notification plugins. They
// shake and show nothing; notifications are listed until the program ends.
void AddPluginStandIns();

}  // namespace Jov
