// The companions: one summoned per cooldown, up to a fixed number, each steering toward its own
// anchor on a circle that follows the hero.
#pragma once

#include <vector>

#include "engine/Fields.h"
#include "engine/Handle.h"

#include "Scripts/Skills/Periodical.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
namespace Infrastructure::Services {
class ParentService;
}

namespace Skills::Active {

class FriendshipIsMagic : public Periodical {
public:
    using InjectBase = Periodical;

    void Construct(Infrastructure::Services::ParentService& parentService);

    void Activate() override;
    // False once every companion is out: the skill then asks every frame.
    bool ActivateSkill() override;
    void InternalUpgrade() override {}
    void OnDestroy() override;
    void CalculatePoints(int amount, float radius);
    void RemoveFriend(engine::SceneObject& friendObject);

    float CurrentBaseDamage() const;
    float CurrentaBaseHealth() const;

    float damage() const { return _damage; }
    float health() const { return _health; }
    const std::vector<engine::Handle<engine::SceneObject>>& friends() const { return _friends; }
    const std::vector<engine::Handle<engine::Transform>>& friendsPositions() const { return _friendsPositions; }

    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::TemplateRef _targetPrefab;
    std::vector<engine::TemplateRef> _friendsPrefabs;
    int _friendsAmount = 2;
    float _radius = 10.f;
    std::vector<engine::Handle<engine::SceneObject>> _friends;
    std::vector<engine::Handle<engine::Transform>> _friendsPositions;
    std::size_t _friendsPrefabCount = 0;
    std::size_t _friendsPosCount = 0;
    float _damage = 0.f;
    float _health = 0.f;
    Infrastructure::Services::ParentService* _parentService = nullptr;
};

}  // namespace Skills::Active
