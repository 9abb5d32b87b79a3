/*
 * Checks the camera's geometry and the renderer's bookkeeping without looking at any pixels. The
 * camera tests turn viewport or screen points into rays, meet them with the ground and compare the
 * hits with trigonometry done by hand. The renderer tests call Runtime::Frame, which runs the
 * visibility pass, and read the callbacks it raised or ask isVisible directly. The rest covers
 * colours, bounds and shared turns, the rigs that pose the main camera, and components built from
 * JSON fields. The screen size is set through a static call, so tests that depend on it set it
 * themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/Engine.h"
#include "engine/Renderer.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// A camera 10 above the origin looking straight down: screen up is +z, screen right +x.
engine::Camera& TopDown(float height = 10) {
    auto& o = engine::CreateObject("camera");
    o.transform().SetPosition({0, height, 0});
    o.transform().SetEulerAngles({90, 0, 0});
    return o.AddComponent<engine::Camera>();
}

void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(Camera, ViewportPointsMeetTheGroundWhereThePerspectiveSays) {
    engine::Runtime rt;
    engine::Camera::SetScreenSize(720, 1280);
    auto& camera = TopDown();
    // Half the view angle at distance 10 gives 10 * tan(30) = 5.77 along z. The portrait screen
    // narrows that by 720 / 1280 to 3.25 along x.
    const float halfHeight = 10 * std::tan(glm::radians(30.f));  // 60 degrees of view
    const float halfWidth = halfHeight * 720.f / 1280.f;
    struct Case {
        Vec2 viewport;
        Vec3 ground;
    };
    for (const Case& c : {Case{{0.5f, 0.5f}, {0, 0, 0}}, Case{{1, 0.5f}, {halfWidth, 0, 0}},
                          Case{{0.5f, 1}, {0, 0, halfHeight}}, Case{{0, 0}, {-halfWidth, 0, -halfHeight}}}) {
        Vec3 hit;
        ASSERT_TRUE(camera.ViewportPointToGround(c.viewport, hit));
        ExpectNear(hit, c.ground);
    }
    // Screen pixels start top-left, as pointer events do.
    Vec3 hit;
    // Screen y runs downwards while viewport y runs upwards. Pixel (0, 0) therefore lands at
    // +halfHeight, where viewport (0, 0) above landed at -halfHeight.
    ASSERT_TRUE(engine::IntersectHorizontalPlane(camera.ScreenPointToRay({0, 0}), 0, hit));
    ExpectNear(hit, {-halfWidth, 0, halfHeight});
    const engine::Ray ray = camera.ViewportPointToRay({0.5f, 0.5f});
    // The ray starts on the near plane and not at the camera itself, which is why the near
    // distance is taken off the height.
    ExpectNear(ray.origin, {0, 10 - camera.nearClip(), 0});
    ExpectNear(ray.direction, {0, -1, 0});
}

// Projects ground points and casts the results back, so an error in either direction shows as a
// shifted hit. The camera is tilted and off centre here, which catches mistakes that a
// straight-down view would hide.
TEST(Camera, WorldPointsRoundTripThroughViewportAndScreen) {
    engine::Runtime rt;
    engine::Camera::SetScreenSize(1080, 1920);
    auto& o = engine::CreateObject("camera");
    auto& camera = o.AddComponent<engine::Camera>();
    camera.SetFieldOfView(40);
    o.transform().SetPosition({3, 14, -9});
    o.transform().LookAt({1, 0, 2});
    for (Vec3 p : {Vec3(1, 0, 2), Vec3(-2, 0, 5), Vec3(4, 0, -1)}) {
        const Vec3 viewport = camera.WorldToViewportPoint(p);
        Vec3 hit;
        ASSERT_TRUE(camera.ViewportPointToGround({viewport.x, viewport.y}, hit));
        ExpectNear(hit, p, 2e-3f);
        // The viewport's z is the depth along the camera's forward axis, not the straight distance
        // to the point.
        EXPECT_NEAR(viewport.z, glm::dot(p - o.transform().position(), o.transform().forward()), 1e-3);
        const Vec3 screen = camera.WorldToScreenPoint(p);
        ASSERT_TRUE(engine::IntersectHorizontalPlane(camera.ScreenPointToRay({screen.x, screen.y}), 0, hit));
        ExpectNear(hit, p, 2e-3f);
    }
    const Vec3 centre = camera.WorldToViewportPoint({1, 0, 2});
    // The point the camera looks at has to project to the middle of the view.
    EXPECT_NEAR(centre.x, 0.5f, 1e-4);
    EXPECT_NEAR(centre.y, 0.5f, 1e-4);
}

TEST(Camera, RaysPointingAwayFromTheGroundMissIt) {
    engine::Runtime rt;
    auto& o = engine::CreateObject("camera");
    auto& camera = o.AddComponent<engine::Camera>();
    o.transform().SetPosition({0, 5, 0});
    o.transform().SetEulerAngles({-30, 0, 0});  // looking up
    Vec3 hit;
    // The middle ray climbs from y = 5 and would meet the ground only behind its origin, which
    // does not count as a hit.
    EXPECT_FALSE(camera.ViewportPointToGround({0.5f, 0.5f}, hit));
    // A level ray never comes nearer to the plane. This is the case in which the division for the
    // hit distance has a zero divisor.
    EXPECT_FALSE(engine::IntersectHorizontalPlane({{0, 5, 0}, {1, 0, 0}}, 0, hit));
}

TEST(Camera, MainIsTheFirstLiveCamera) {
    engine::Runtime rt;
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    auto& first = TopDown();
    auto& second = TopDown();
    EXPECT_EQ(engine::Camera::Main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(engine::Camera::Main(), &second);
    first.SetEnabled(true);
    // Order is by when a camera went live, not by when it was created. Switching the first one off
    // and on puts it behind the second.
    EXPECT_EQ(engine::Camera::Main(), &second);
}

TEST(Camera, FrustumTestsBoxesAgainstAllSixPlanes) {
    engine::Runtime rt;
    auto& camera = TopDown();
    // From a height of 10 looking down, the clip distances 1 and 50 leave heights from 9 down to
    // -40 in view.
    camera.SetClipPlanes(1, 50);
    struct Case {
        engine::Bounds box;
        bool visible;
    };
    // A box is given by its centre and half extents, and it counts as visible as soon as a part of
    // it is inside. The one at y = -39.5 spans -40.5 to -38.5 and crosses the far plane, so it
    // passes. The one at z = 6.6 begins at 5.6, just inside the edge at 5.77, while the one at z =
    // -8 ends at -7 and is outside.
    for (const Case& c : {Case{{{0, 0, 0}, Vec3(0.5f)}, true}, Case{{{0, 20, 0}, Vec3(0.5f)}, false},
                          Case{{{0, -45, 0}, Vec3(1)}, false}, Case{{{0, -39.5f, 0}, Vec3(1)}, true},
                          Case{{{20, 0, 0}, Vec3(1)}, false}, Case{{{3.5f, 0, 0}, Vec3(0.5f)}, true},
                          Case{{{0, 0, -8}, Vec3(1)}, false}, Case{{{0, 0, 6.6f}, Vec3(1)}, true}})
        EXPECT_EQ(camera.IsVisible(c.box), c.visible) << c.box.center.x << "," << c.box.center.y << "," << c.box.center.z;
}

// Keeps the events in the order they arrive, so a test can check their sequence and also that
// nothing was raised twice.
struct VisibilityLog : engine::Component {
    std::vector<std::string> events;
    void OnBecameVisible() override { events.push_back("visible"); }
    void OnBecameInvisible() override { events.push_back("invisible"); }
};

TEST(Renderers, RaiseVisibilityCallbacksAsTheCameraMoves) {
    engine::Runtime rt;
    auto& camera = TopDown();
    auto& gem = engine::CreateObject("gem");
    gem.transform().SetPosition({0, 0.5f, 0});
    auto& renderer = gem.AddComponent<engine::Renderer>();
    auto& log = gem.AddComponent<VisibilityLog>();
    // Nothing is in view until a frame has run its visibility pass.
    EXPECT_FALSE(renderer.isVisible());
    rt.Frame(0.016f);
    EXPECT_TRUE(renderer.isVisible());
    // A second frame with nothing changed must raise no second event; only changes are reported.
    rt.Frame(0.016f);
    EXPECT_EQ(log.events, std::vector<std::string>{"visible"});

    camera.transform().SetPosition({40, 10, 0});
    rt.Frame(0.016f);
    EXPECT_FALSE(renderer.isVisible());
    camera.transform().SetPosition({0, 10, 0});
    rt.Frame(0.016f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"visible", "invisible", "visible"}));

    // Switching the renderer off leaves the view; switching the object off says nothing.
    renderer.SetEnabled(false);
    EXPECT_EQ(log.events.back(), "invisible");
    renderer.SetEnabled(true);
    rt.Frame(0.016f);
    EXPECT_EQ(log.events.back(), "visible");
    // Five events are in the log by now. Neither switching the object off nor on adds one, and
    // only the next frame brings the sixth.
    gem.SetActive(false);
    EXPECT_FALSE(renderer.isVisible());
    gem.SetActive(true);
    EXPECT_EQ(log.events.size(), 5u);
    rt.Frame(0.016f);
    EXPECT_EQ(log.events.size(), 6u);
}

// Only objects with a listener have their renderers tested every frame; the others answer
// isVisible when asked, as exactly; a listener that comes later hears of every change from then on.
TEST(Renderers, WithoutAListenerTellTheirVisibilityWhenAsked) {
    engine::Runtime rt;
    auto& camera = TopDown();
    auto& crate = engine::CreateObject("crate");
    auto& renderer = crate.AddComponent<engine::Renderer>();
    EXPECT_FALSE(renderer.isVisible()) << "no pass yet";
    rt.Frame(0.016f);
    EXPECT_TRUE(renderer.isVisible());
    // The crate's own move shows in the answer at once, without a frame, because visibility is
    // worked out when asked. The camera's move further down is followed by a frame before it is
    // checked.
    crate.transform().SetPosition({40, 0, 0});
    EXPECT_FALSE(renderer.isVisible());
    crate.transform().SetPosition({0, 0, 0});
    camera.transform().SetPosition({40, 10, 0});
    rt.Frame(0.016f);
    EXPECT_FALSE(renderer.isVisible()) << "the camera of the last pass";
    camera.transform().SetPosition({0, 10, 0});
    rt.Frame(0.016f);
    renderer.SetEnabled(false);
    EXPECT_FALSE(renderer.isVisible());
    renderer.SetEnabled(true);

    // The listener arrives after the renderer was switched on again, with no pass in between. The
    // renderer must take its present state as the starting point, or the next frame would announce
    // a change that did not happen.
    auto& log = crate.AddComponent<VisibilityLog>();
    EXPECT_TRUE(renderer.isVisible());
    rt.Frame(0.016f);
    EXPECT_TRUE(log.events.empty()) << "it was in view already";
    crate.transform().SetPosition({40, 0, 0});
    rt.Frame(0.016f);
    EXPECT_EQ(log.events, std::vector<std::string>{"invisible"});
    crate.transform().SetPosition({0, 0, 0});
    rt.Frame(0.016f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"invisible", "visible"}));
}

// A shared turn is drawn on top of the transform, which it leaves as it is.
TEST(Renderers, DrawASharedTurnOnTopOfTheTransform) {
    engine::Runtime rt;
    auto& o = engine::CreateObject("gem");
    o.transform().SetPosition({5, 0, 0});
    auto& r = o.AddComponent<engine::Renderer>();
    auto& r2 = engine::CreateObject("other").AddComponent<engine::Renderer>();
    r.SetLocalBounds({{0, 0.5f, 0}, {1, 0.5f, 0.25f}});
    auto turn = std::make_shared<engine::SharedTurn>();
    r.ShareTurn(turn);
    r2.ShareTurn(turn);
    // Set after both renderers took the pointer, so they have to read the rotation through it on
    // use. One write turns them all.
    turn->rotation = engine::FromEuler({0, 90, 0});
    // A quarter turn about y swaps the x and z extents, from (1, 0.5, 0.25) to (0.25, 0.5, 1).
    ExpectNear(r.worldBounds().extents, {0.25f, 0.5f, 1});
    ExpectNear(r.drawRotation() * engine::kForward, {1, 0, 0});
    ExpectNear(r2.drawRotation() * engine::kForward, {1, 0, 0});
    // The transform still faces +z, so code that steers by it is unaffected by the drawn turn.
    ExpectNear(o.transform().forward(), {0, 0, 1});
    r.ShareTurn(nullptr);
    ExpectNear(r.worldBounds().extents, {1, 0.5f, 0.25f});
}

TEST(Renderers, WorldBoundsFollowTheTransform) {
    engine::Runtime rt;
    auto& o = engine::CreateObject("crate");
    o.transform().SetPosition({5, 0, 0});
    o.transform().SetLocalScale({2, 1, 1});
    o.transform().SetEulerAngles({0, 90, 0});
    auto& r = o.AddComponent<engine::Renderer>();
    r.SetLocalBounds({{0, 0.5f, 0}, {1, 0.5f, 0.25f}});
    const engine::Bounds b = r.worldBounds();
    // Scale applies before rotation: the x extent of 1 doubles to 2 and the quarter turn then lays
    // it along z, while 0.25 moves to x. Had the turn come first, the doubled axis would be the
    // short one.
    ExpectNear(b.center, {5, 0.5f, 0});
    ExpectNear(b.extents, {0.25f, 0.5f, 2});
}

TEST(Renderers, CallbacksMaySwitchOtherRenderersOff) {
    // Switches another object off from inside the visibility callback, while the pass is still
    // going through the renderers.
    struct Switcher : engine::Component {
        engine::Renderer* other = nullptr;
        int seen = 0;
        void OnBecameVisible() override {
            ++seen;
            if (other) other->object().SetActive(false);
        }
    };
    engine::Runtime rt;
    TopDown();
    std::vector<Switcher*> switchers;
    std::vector<engine::Renderer*> renderers;
    for (int i = 0; i < 4; ++i) {
        auto& o = engine::CreateObject("r" + std::to_string(i));
        renderers.push_back(&o.AddComponent<engine::Renderer>());
        switchers.push_back(&o.AddComponent<Switcher>());
    }
    // Renderers 0 and 2 each switch off the one that follows them. All four are in view, so 1 and
    // 3 would also have been told had the pass not noticed that they went off in the meantime.
    switchers[0]->other = renderers[1];
    switchers[2]->other = renderers[3];
    rt.Frame(0.016f);
    EXPECT_EQ(switchers[0]->seen, 1);
    EXPECT_EQ(switchers[1]->seen, 0);
    EXPECT_EQ(switchers[2]->seen, 1);
    EXPECT_EQ(switchers[3]->seen, 0);
    renderers[1]->object().SetActive(true);
    rt.Frame(0.016f);
    // Being skipped must not leave the renderer marked as seen already; once active again it gets
    // its event at the next frame.
    EXPECT_EQ(switchers[1]->seen, 1);
}

TEST(Renderers, MaterialColoursByNameWithPropertyBlocksOnTop) {
    engine::Runtime rt;
    auto& r = engine::CreateObject("hero").AddComponent<engine::Renderer>();
    r.SetColor({0, 0, 1, 1});
    EXPECT_EQ(r.DrawColor(), engine::Color(0, 0, 1, 1));
    // The renderer's own colour is only the fallback. As soon as a material defines "_BaseColor",
    // that one is drawn instead.
    r.material().SetColor("_BaseColor", {1, 0, 0, 1});
    // This material sits at index 1 behind the first one, so finding its colour below shows that
    // the lookup goes beyond the first material.
    r.materials().emplace_back().SetColor("_EmissionColor", {0, 1, 0, 1});
    EXPECT_EQ(r.DrawColor(), engine::Color(1, 0, 0, 1));
    engine::Color c;
    ASSERT_TRUE(r.TryGetColor("_EmissionColor", c));
    EXPECT_EQ(c, engine::Color(0, 1, 0, 1));
    EXPECT_FALSE(r.TryGetColor("_Missing", c));
    EXPECT_FALSE(r.materials()[1].HasColor("_BaseColor"));

    engine::PropertyBlock block;
    r.GetPropertyBlock(block);
    EXPECT_TRUE(block.empty());
    // A property block wins over the materials on lookup but does not write to them: the renderer
    // answers white while the material itself stays green.
    block.SetColor("_EmissionColor", {1, 1, 1, 1});
    r.SetPropertyBlock(block);
    ASSERT_TRUE(r.TryGetColor("_EmissionColor", c));
    EXPECT_EQ(c, engine::Color(1, 1, 1, 1));
    EXPECT_EQ(r.materials()[1].GetColor("_EmissionColor"), engine::Color(0, 1, 0, 1));
}

TEST(CameraRig, TheHighestPriorityLiveRigPosesTheMainCamera) {
    engine::Runtime rt;
    auto& camera = TopDown();
    auto& hero = engine::CreateObject("hero");
    hero.transform().SetPosition({4, 0, 4});
    auto& front = engine::CreateObject("front").AddComponent<engine::CameraRig>();
    front.follow = &hero.transform();
    front.lookAt = &hero.transform();
    front.offset = {0, 3, -3};
    front.SetPriority(11);
    auto& top = engine::CreateObject("top").AddComponent<engine::CameraRig>();
    top.follow = &hero.transform();
    // This rig has no lookAt target, so the camera takes the rig's own rotation. The front rig
    // instead turns the camera towards the hero.
    top.offset = {0, 20, -10};
    top.transform().SetEulerAngles({60, 0, 0});
    rt.Frame(0.016f);
    // Follow target plus offset: (4, 0, 4) + (0, 3, -3) = (4, 3, 1).
    ExpectNear(camera.transform().position(), {4, 3, 1});
    ExpectNear(camera.transform().forward(), glm::normalize(Vec3(0, -3, 3)));

    // Below the top rig's priority, which was never set, so the camera changes over at the next
    // frame.
    front.SetPriority(-1);
    hero.transform().SetPosition({0, 0, 0});
    rt.Frame(0.016f);
    ExpectNear(camera.transform().position(), {0, 20, -10});
    ExpectNear(camera.transform().forward(), top.transform().forward());

    // Equal priority: the one that went live last.
    front.SetPriority(0);
    // Switching off and on makes this rig the latest to go live, which decides the tie now that
    // both priorities are equal.
    front.SetEnabled(false);
    front.SetEnabled(true);
    rt.Frame(0.016f);
    ExpectNear(camera.transform().position(), {0, 3, -3});
}

TEST(Rendering, ComponentsAreCreatableFromTemplates) {
    engine::RegisterRenderingComponents();
    // Registering a second time must be accepted and leave the names available.
    engine::RegisterRenderingComponents();
    for (const char* name : {"Camera", "CameraRig", "Renderer", "Light"})
        EXPECT_TRUE(engine::ComponentRegistry::Has(name)) << name;
    engine::Runtime rt;
    auto component = engine::ComponentRegistry::Create("Renderer");
    // The red "color" and the green "_BaseColor" are both given so that the material's precedence
    // is tested for loaded fields too. "boundsSize" is a full size, so 2 becomes an extent of 1.
    const engine::Json fields = engine::Json::parse(
        R"({"shape": 1, "color": "#FF0000", "boundsSize": [2, 2, 2],
            "materials": [{"colors": [["_BaseColor", "#00FF00"]]}],
            "outline": "#FFFFFF", "icon": "heart", "facing": true})");
    engine::FieldReader reader(fields, "test");
    component->VisitFields(reader);
    // Has to follow VisitFields, since only after the visit is it known which keys were read.
    reader.RejectUnknown();
    // The cast is unchecked and relies on the name "Renderer" being registered for exactly this
    // type. The component belongs to no scene object here and lives as long as the local pointer.
    auto& r = static_cast<engine::Renderer&>(*component);
    EXPECT_EQ(r.shape(), engine::RenderShape::Sphere);
    EXPECT_EQ(r.DrawColor(), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(r.localBounds().extents, Vec3(1));
    EXPECT_EQ(r.outline(), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(r.icon(), "heart");
    EXPECT_TRUE(r.showsFacing());
    auto light = engine::ComponentRegistry::Create("Light");
    const engine::Json lightFields = engine::Json::parse(R"({"intensity": 0.4})");
    engine::FieldReader lightReader(lightFields, "test");
    light->VisitFields(lightReader);
    EXPECT_FLOAT_EQ(static_cast<engine::Light&>(*light).intensity(), 0.4f);
}

}  // namespace
