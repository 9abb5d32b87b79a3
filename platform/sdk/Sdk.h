// Stand-ins for the outside SDKs the game talks to, with their settings: mediation (ads),
// event analytics, attribution, application services, social network, connectivity, device info.
#pragma once

#include "sdk/AppServices.h"
#include "sdk/Attribution.h"
#include "sdk/Connectivity.h"
#include "sdk/DeviceInfo.h"
#include "sdk/EventAnalytics.h"
#include "sdk/Mediation.h"
#include "sdk/Secret.h"
#include "sdk/Settings.h"
#include "sdk/Signal.h"
#include "sdk/Social.h"
#include "sdk/Worker.h"
