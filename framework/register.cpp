/*
 * Calls the Register function of one framework folder after another. Scenes come before ads, whose
 * registration fills hooks that the scenes folder leaves empty, so the whole sequence has to be
 * finished before the first scene makes use of them.
 */
#include "framework/register.h"

#include "framework/ads/register.h"
#include "framework/analytics/register.h"
#include "framework/audio/register.h"
#include "framework/core/register.h"
#include "framework/localization/register.h"
#include "framework/native/register.h"
#include "framework/scenes/register.h"
#include "framework/store/register.h"
#include "framework/tools/hidden/register.h"
#include "framework/tools/rating/register.h"
#include "framework/ui/register.h"
#include "framework/utility/register.h"

namespace Jov {

void RegisterFramework() {
    RegisterCore();
    RegisterScenes();
    RegisterLocalization();
    RegisterSound();
    RegisterNative();
    RegisterDialogs();
    RegisterUtilities();
    RegisterAds();
    RegisterAnalytics();
    RegisterStore();
    RegisterRating();
    RegisterHiddenWindow();
}

}  // namespace Jov
