// The installer of the gameplay services: core, combat and skill services, the skill
// panel and three objects already in the game scene.
#pragma once

#include "di/Di.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace Infrastructure::Services::Collectables {
class CollectablesSpawnerService;
}

namespace Infrastructure {

class BootstrapInstaller : public engine::Component, public di::Installer {
 public:
  void InstallBindings(di::Container& container) override;
  void VisitFields(engine::FieldReader& fields) override;

 private:
  // The pick-up spawner of the game scene, set in the scene data.
  engine::Handle<Services::Collectables::CollectablesSpawnerService> _collectablesSpawner;
};

}  // namespace Infrastructure
