// Pick-up collection every physics step: the collect radius follows its statistic, each pick-up
// is collected once, a chest only when the hero is right by it, the bonus layer close by.
#include <gtest/gtest.h>

#include "physics/Collider.h"

#include "HeroWorld.h"
#include "Scripts/Collectables/Collectable.h"
#include "Scripts/Player/ItemCollector.h"

namespace HeroTests {
namespace {

using Collectables::Collectable;
using Collectables::CollectableTypes;
using Infrastructure::StaticData::UpgradeType;

// A pick-up of a chosen kind; collected once it has its target.
class TestCollectable : public Collectable {
public:
    // The kind is set straight on the component, so one test class can stand for a coin or a
    // chest.
    void SetType(CollectableTypes type) { _type = type; }
    // Either sign counts as collected, so a false result means both that no target was given and
    // that the item has not moved to the collected layer.
    bool collected() const { return Target.get() != nullptr || object().layer() == CollectedLayer; }
};

class ItemCollectorRun : public HeroWorld {
protected:
    // The base set-up has to come first, because it opens the scene and fills in the input service
    // that StartRun switches on.
    void SetUp() override {
        HeroWorld::SetUp();
        hero = &StartRun();
        Frames(1);
    }
    // A pick-up at a ground offset from the hero.
    TestCollectable& Place(engine::Vec3 offset, CollectableTypes type = CollectableTypes::Coin,
                               int layer = Collectable::CollectableLayer) {
        engine::SceneObject& item = engine::CreateObject("Item");
        item.SetLayer(layer);
        item.transform().SetPosition(hero->transform().position() + offset);
        // The small collider keeps an item's edge within 0.1 of its offset, so the distances in
        // the tests hold to that margin: an item at 3.5 reaches in to 3.4, still outside a radius
        // of 2.5.
        item.AddComponent<physics::SphereCollider>().SetRadius(0.1f);
        auto& collectable = item.AddComponent<TestCollectable>();
        collectable.SetType(type);
        return collectable;
    }
    engine::SceneObject* hero = nullptr;
};

TEST_F(ItemCollectorRun, CollectsOnceWithinTheRadiusThatFollowsItsStatistic) {
    ASSERT_FLOAT_EQ(hero->GetComponent<Player::ItemCollector>()->collectRadius(), 2.5f);
    TestCollectable& near = Place({2.f, 0.f, 0.f});
    TestCollectable& outside = Place({0.f, 0.f, 3.5f});
    Frames(2);
    EXPECT_TRUE(near.collected());
    EXPECT_EQ(near.object().layer(), Collectable::CollectedLayer) << "so it is collected once";
    EXPECT_EQ(near.Target.get(), hero->transform().Find("CollectPoint"));
    EXPECT_FALSE(outside.collected());

    // Neither item moves, so the statistic alone brings the second one in: 3.5 lies beyond 2.5 but
    // within 4.
    Stat(UpgradeType::CollectableRadius) = 4.f;
    Frames(1);
    EXPECT_TRUE(outside.collected());
}

TEST_F(ItemCollectorRun, AChestWaitsUntilTheHeroIsRightByIt) {
    TestCollectable& chest = Place({1.3f, 0.f, 0.f}, CollectableTypes::Chest);
    Frames(3);
    EXPECT_FALSE(chest.collected()) << "1.3 away, inside the radius";
    // The same chest is moved, which shows that being passed over before does not rule it out
    // later. The two offsets place the limit somewhere between 1.1 and 1.3.
    chest.transform().SetPosition(hero->transform().position() + engine::Vec3(1.1f, 0.f, 0.f));
    Frames(2);
    EXPECT_TRUE(chest.collected());
}

TEST_F(ItemCollectorRun, TheBonusLayerIsSearchedCloseBy) {
    const int bonusLayer = 10;
    TestCollectable& near = Place({1.4f, 0.f, 0.f}, CollectableTypes::Coin, bonusLayer);
    TestCollectable& beyond = Place({0.f, 0.f, 2.f}, CollectableTypes::Coin, bonusLayer);
    // This item is the nearest of the three and must still stay, so closeness alone is not enough
    // without a searched layer.
    TestCollectable& other = Place({0.5f, 0.f, 0.f}, CollectableTypes::Coin, 3);
    Frames(3);
    EXPECT_TRUE(near.collected());
    EXPECT_FALSE(beyond.collected()) << "inside the collect radius, but the bonus layer is searched to 1.5";
    EXPECT_FALSE(other.collected());
}

TEST_F(ItemCollectorRun, NothingIsCollectedOnceTheHeroIsKilled) {
    // Killing the hero switches this component off, and that switch alone is tried here. The item
    // at 1.0 would otherwise be well inside the radius.
    hero->GetComponent<Player::ItemCollector>()->SetEnabled(false);
    TestCollectable& near = Place({1.f, 0.f, 0.f});
    Frames(3);
    EXPECT_FALSE(near.collected());
}

}  // namespace
}  // namespace HeroTests
