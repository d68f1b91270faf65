#pragma once

namespace engine {

void RegisterSdks();

}  // namespace engine
