/*
 * Passes the container's initialise call on to the running engine's social client, creating that
 * client if necessary.
 */
#include "Scripts/Infrastructure/Services/AnalyticsBehaviour/SocialInitializer.h"

#include "Scripts/Infrastructure/SdkClients.h"

namespace Infrastructure::Services::AnalyticsBehaviour {

void SocialInitializer::Initialize() { InitSocial(); }

void SocialInitializer::InitSocial() { SdkClients::Current().Social().Init(); }

}  // namespace Infrastructure::Services::AnalyticsBehaviour
