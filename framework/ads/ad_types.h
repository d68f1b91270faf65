#pragma once

#include "engine/sdk/advertising.h"
#include "framework/framework.h"

// The SDK's types that the framework's own interfaces use.
namespace Jov::ADS {

using Advertising::AdKind;
using Advertising::BannerPosition;
using Advertising::BannerSize;
using Advertising::PromoCardContent;

}  // namespace Jov::ADS
