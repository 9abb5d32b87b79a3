/*
 * Builds the store page's address and passes web pages to the application. The https rule is
 * checked twice: on the configured prefix when fields are read, and on every address given to
 * Open.
 */
#include "Scripts/AdsManage/OpenUrl.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

namespace AdsManage {

ENGINE_REGISTER_COMPONENT(OpenUrl, "OpenUrl");

void OpenUrl::VisitFields(engine::FieldReader& fields) {
  fields("_storePagePrefix", _storePagePrefix);
  if (_storePagePrefix.rfind("https://", 0) != 0) fields.Fail("_storePagePrefix", "must start with https://");
}

bool OpenUrl::Open(const std::string& url) {
  if (url.rfind("https://", 0) != 0) {
    engine::Log::Warning("OpenUrl: only https pages are opened");
    return false;
  }
  engine::Runtime::Current().app().OpenUrl(url);
  return true;
}

std::string OpenUrl::StorePage() const { return _storePagePrefix + engine::Runtime::Current().app().identifier; }

void OpenUrl::MarketRate() {
  engine::Preferences& preferences = engine::Runtime::Current().preferences();
  // Set before opening, so it stays set even when Open refuses the address.
  preferences.SetInt(Gave5StarKey, 1);
  Open(StorePage());
}

}  // namespace AdsManage
