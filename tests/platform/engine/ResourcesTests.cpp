/*
 * Writes JSON templates and data assets into a temporary Resources folder, loads them through
 * runtime.resources() and checks the objects, fields and error messages that result. Mover stands
 * in for a game component and Tuning for a plain data asset; both name their JSON keys in
 * VisitFields, which is how the loader fills them. Loading has an order the tests rely on: fields
 * are read first, then beforeActivate sees them, and OnCreate runs on an object that is already
 * filled in.
 */
#include <gtest/gtest.h>

#include "support/TempAssets.h"

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"

namespace {

struct Mover : engine::Component {
    float speed = 1;
    int count = 0;
    std::string label;
    engine::Vec3 offset{0};
    engine::Color tint{1};
    engine::Handle<engine::Transform> target;
    std::vector<int> steps;
    bool createdAfterFields = false;
    // The strings are the JSON keys, and a key in the file that is not listed here is a load
    // error. Calls chain because the reader's call operator returns something callable again.
    void VisitFields(engine::FieldReader& f) override {
        f("speed", speed)("count", count)("label", label)("offset", offset)("tint", tint)("target", target)(
            "steps", steps);
    }
    // Tells whether the fields were read before creation. It works only for templates whose speed
    // differs from the default of 1.
    void OnCreate() override { createdAfterFields = speed != 1; }
};
ENGINE_REGISTER_COMPONENT(Mover, "Mover");

struct Tuning {
    float health = 0;
    // A list of pairs, written as ["x", 1] in JSON, which keeps the authored order where a sorted
    // map would put "a" before "x".
    std::vector<engine::Dictionary<std::string, int>::value_type> table;
    void VisitFields(engine::FieldReader& f) { f("health", health)("table", table); }
};

class ResourcesTest : public testsupport::TempAssets {
protected:
    // Returns the message of the LoadError, or an empty string if the load succeeded. Another type
    // of exception escapes and fails the test.
    std::string LoadError(const std::string& path) {
        engine::Runtime runtime(Options());
        try {
            runtime.resources().Instantiate(path);
        } catch (const engine::LoadError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(ResourcesTest, InstantiatesATreeWithFieldsAndInnerReferences) {
    Write("Units/Walker", R"({
      "name": "Walker", "layer": 8, "position": [1, 0, 2],
      "components": [ { "type": "Mover", "speed": 3.5, "count": 2, "label": "w", "offset": [0, 1, 0],
                        "tint": "#FF8000", "target": {"ref": "Body/Head"}, "steps": [1, 2, 3] } ],
      "children": [ { "name": "Body", "children": [ { "name": "Head", "position": [0, 2, 0] } ] } ]
    })");
    engine::Runtime runtime(Options());
    auto& parent = engine::CreateObject("parent");
    parent.transform().SetPosition({10, 0, 0});
    auto& walker = runtime.resources().Instantiate("Units/Walker", {.parent = &parent.transform()});
    auto* mover = walker.GetComponent<Mover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_TRUE(mover->createdAfterFields);
    EXPECT_EQ(mover->count, 2);
    EXPECT_EQ(mover->label, "w");
    EXPECT_EQ(mover->steps, (std::vector<int>{1, 2, 3}));
    // "#FF8000" has 0x80 = 128 as its green byte, which becomes 128 / 255, about 0.502.
    EXPECT_NEAR(mover->tint.g, 128 / 255.f, 1e-6f);
    ASSERT_TRUE(mover->target);
    // The reference path starts below the template's root, and it resolves although the children
    // come after the components in the file.
    EXPECT_EQ(mover->target->object().name(), "Head");
    EXPECT_EQ(walker.layer(), 8);
    // Template positions are local to the parent: (10, 0, 0) + (1, 0, 2) = (11, 0, 2).
    EXPECT_EQ(walker.transform().position(), engine::Vec3(11, 0, 2));
    EXPECT_TRUE(walker.activeInHierarchy());
}

TEST_F(ResourcesTest, LoadErrorsNameTheFileAndTheField) {
    Write("Bad/UnknownComponent", R"({"components": [{"type": "Nope"}]})");
    Write("Bad/UnknownField", R"({"components": [{"type": "Mover", "sped": 1}]})");
    Write("Bad/Mistyped", R"({"components": [{"type": "Mover", "speed": "fast"}]})");
    Write("Bad/BrokenRef", R"({"components": [{"type": "Mover", "target": {"ref": "Missing"}}]})");
    Write("Bad/NotJson", R"({"components": [)");
    struct Case {
        std::string path, expected;
    };
    for (const Case& c : {Case{"Bad/Missing", "missing resource \"Bad/Missing\""},
                          Case{"Bad/UnknownComponent", "unknown component \"Nope\""},
                          Case{"Bad/UnknownField", "unknown field 'root.components[0](Mover).sped'"},
                          Case{"Bad/Mistyped", "field 'root.components[0](Mover).speed': expected a number"},
                          Case{"Bad/BrokenRef", "no object at \"Missing\""},
                          Case{"Bad/NotJson", "not valid JSON"},
                          Case{"../escape", "may not leave Resources/"}}) {
        const std::string error = LoadError(c.path);
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.path << ": " << error;
        // These two fail without a file having been read, so their messages are not required to
        // name one.
        if (c.path != "../escape" && c.path != "Bad/Missing") {
            EXPECT_NE(error.find(c.path + ".json"), std::string::npos) << error;
        }
    }
}

TEST_F(ResourcesTest, AFailedInstantiationLeavesNothingBehind) {
    // The root and the child "ok" are valid; only the second child fails, because true is not a
    // number. The count of zero shows that the valid objects are removed too.
    Write("Bad/Half", R"({"children": [{"name": "ok"}, {"components": [{"type": "Mover", "speed": true}]}]})");
    engine::Runtime runtime(Options());
    EXPECT_THROW(runtime.resources().Instantiate("Bad/Half"), engine::LoadError);
    EXPECT_EQ(runtime.scene().objectCount(), 0u);
}

TEST_F(ResourcesTest, DataAssetsAreCachedAndListedByFolder) {
    Write("Data/B", R"({"health": 2, "table": [["x", 1], ["a", 2]]})");
    Write("Data/A", R"({"health": 1})");
    engine::Runtime runtime(Options());
    const Tuning& b = runtime.resources().Load<Tuning>("Data/B");
    EXPECT_EQ(&b, &runtime.resources().Load<Tuning>("Data/B"));
    ASSERT_EQ(b.table.size(), 2u);
    EXPECT_EQ(b.table[0].first, "x");  // authored order
    auto all = runtime.resources().LoadAll<Tuning>("Data/");
    ASSERT_EQ(all.size(), 2u);
    // A comes first although B was loaded earlier, so the listing follows names and not load
    // order.
    EXPECT_EQ(all[0]->health, 1);
    // A folder listing names each asset the way a direct load does: one object per asset.
    EXPECT_EQ(all[1], &b);
    // The doubled slash must lead to the same cached object, not to a second copy.
    EXPECT_EQ(&runtime.resources().Load<Tuning>("Data//B"), &b);
}

TEST_F(ResourcesTest, InactiveTemplatesStayInactiveAndBeforeActivateSeesFields) {
    Write("Off", R"({"active": false, "components": [{"type": "Mover", "speed": 2}]})");
    engine::Runtime runtime(Options());
    float seen = 0;
    auto& o = runtime.resources().Instantiate(
        "Off", {.beforeActivate = [&](engine::SceneObject& obj) { seen = obj.GetComponent<Mover>()->speed; }});
    // The hook runs even though the template stays inactive, and the changed value shows that the
    // fields were filled in by then.
    EXPECT_EQ(seen, 2);
    EXPECT_FALSE(o.activeSelf());
}

}  // namespace
