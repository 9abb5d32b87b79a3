// Opens web links from buttons: a configured page, or the game's store page to rate it.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Fields.h"

namespace AdsManage {

class OpenUrl : public engine::Component {
 public:
  static constexpr const char* Gave5StarKey = "Gave5Star";

  // Only https pages are opened; anything else is refused and logged.
  bool Open(const std::string& url);
  // Remembers that the player went to rate the game, then opens its store page.
  void MarketRate();

  // The store page: the configured prefix followed by the application's identifier.
  std::string StorePage() const;

  void VisitFields(engine::FieldReader& fields) override;

 private:
  std::string _storePagePrefix = "https://play.google.com/store/apps/details?id=";
};

}  // namespace AdsManage
