// The installer of the three tuning assets the game scene binds by resource path.
// A scene component of the game scene; the scene context runs it first, so it also loads every
// game data asset before any service is made.
#pragma once

#include "di/Di.h"
#include "engine/Component.h"

namespace Infrastructure {

class AssetBinder : public engine::Component, public di::Installer {
 public:
  void InstallBindings(di::Container& container) override;
};

}  // namespace Infrastructure
