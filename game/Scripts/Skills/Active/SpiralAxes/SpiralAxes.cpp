/*
 * Adds axes one at a time to two carriers and keeps those already out in step with the hero's
 * stats. The carriers are built first, with the template's speed, and the level's values are
 * computed after the first attempt. An attempt drops dead handles, checks for room, refreshes the
 * stats and only then creates an axe. _axeList serves the count and the stat updates while the
 * carriers keep the places; both hold handles, so a destroyed axe stops counting in each.
 */
#include "Scripts/Skills/Active/SpiralAxes/SpiralAxes.h"

#include <algorithm>

#include "di/InjectorRegistry.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Skills/Active/SpiralAxes/Axe.h"
#include "Scripts/Skills/Active/SpiralAxes/SpiralCircle.h"
#include "Scripts/Skills/FromTemplate.h"
#include "Scripts/Skills/SkillPlaces.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(SpiralAxes, "SpiralAxes");
[[maybe_unused]] static const bool kInjectable = di::RegisterInjectable<SpiralAxes>();

void SpiralAxes::VisitFields(engine::FieldReader& fields) {
    Periodical::VisitFields(fields);
    fields("_amountAndRadius", _amountAndRadius)("_axePrefab", _axePrefab)("_speed", _speed);
}

// Lays the rings out once, so _amountAndRadius must have been read by then. Rings 0, 1 and 2
// become right row 0, left row 0 and right row 1, a mapping that Respread relies on.
void SpiralAxes::CreateSpiralCircles() {
    engine::Transform& point = RotationFreePoint(*this);
    auto make = [&](const char* name, int direction) {
        engine::SceneObject& carrier = engine::CreateObject(name, &point);
        carrier.transform().SetLocalPosition(engine::Vec3(0.f));
        auto& circle = carrier.AddComponent<SpiralCircle>();
        circle.SetParametres(_speed, direction);
        return engine::Handle<SpiralCircle>(&circle);
    };
    _spiralCircleRight = make("AxeRight", 1);
    _spiralCircleLeft = make("AxeLeft", -1);
    // Rings 0 and 2 turn one way, ring 1 the other.
    for (size_t i = 0; i < _amountAndRadius.size(); ++i) {
        SpiralCircle* carrier = (i % 2 == 1 ? _spiralCircleLeft : _spiralCircleRight).get();
        carrier->AddPoints(_amountAndRadius[i].Amount, _amountAndRadius[i].Radius);
    }
}

void SpiralAxes::ComputeStats() {
    _damage = CurrentBaseDamage();
    _speed = CurrentBaseSpeed();
    _projectilesCount = CurrentBaseProjectilesCount();
    _penetration = CurrentBasePenetrationCount();
}

void SpiralAxes::AfterFirstAttempt() {
    ComputeStats();
    RecomputeOnLevel([this] {
        const int oldCount = _projectilesCount;
        ComputeStats();
        if (_projectilesCount > oldCount) Respread(_projectilesCount);
    });
}

void SpiralAxes::UpdateStats() {
    const int oldPenetration = _penetration;
    const int oldCount = _projectilesCount;
    ComputeStats();
    // Live axes get the difference, not the total, so hits already spent stay spent: penetration
    // going from 2 to 3 adds one hit.
    for (const engine::Handle<Axe>& handle : _axeList)
        if (Axe* axe = handle.get()) axe->UpdateParametres(_damage, static_cast<float>(_penetration - oldPenetration));
    for (SpiralCircle* carrier : {_spiralCircleRight.get(), _spiralCircleLeft.get()})
        if (carrier != nullptr) carrier->ChangeSpeed(_speed);
    if (_projectilesCount > oldCount) Respread(_projectilesCount);
}

// With rings of 3, 5 and 8, a count of 7 exceeds the first, and 7 - 3 = 4 fits the second, so left
// row 0 is spread for 4.
void SpiralAxes::Respread(int count) {
    SpiralCircle* right = _spiralCircleRight.get();
    SpiralCircle* left = _spiralCircleLeft.get();
    if (right == nullptr || left == nullptr) return;
    auto capacity = [this](size_t ring) { return ring < _amountAndRadius.size() ? _amountAndRadius[ring].Amount : 0; };
    const int a0 = capacity(0), a1 = capacity(1), a2 = capacity(2);
    if (count <= a0)
        right->RecalculatePoints(count, 0);
    else if (count - a0 <= a1)
        left->RecalculatePoints(count - a0, 0);
    else if (count < a0 + a1 + a2)
        right->RecalculatePoints(count - a0 - a1, 1);
}

int SpiralAxes::axeCount() const {
    return static_cast<int>(std::count_if(_axeList.begin(), _axeList.end(), [](const auto& axe) { return axe.get() != nullptr; }));
}

bool SpiralAxes::ActivateSkill() {
    Respread(_projectilesCount);
    SpiralCircle* right = _spiralCircleRight.get();
    SpiralCircle* left = _spiralCircleLeft.get();
    if (right == nullptr || left == nullptr) return false;
    std::erase_if(_axeList, [](const engine::Handle<Axe>& axe) { return axe.get() == nullptr; });
    if ((!right->CanAddAxe() && !left->CanAddAxe()) || axeCount() >= _projectilesCount) return false;
    // Done before the new axe exists: it starts with the full penetration and must not get the
    // change on top.
    UpdateStats();
    Axe& axe = FromTemplate<Axe>(_axePrefab, engine::InstantiateArgs{});
    axe.SetParametres(_damage, *this, static_cast<float>(_penetration));
    // The lower free row wins and a tie goes right. With three rings, right fills row 0 first;
    // then it stands at 1 against left's 0, so left fills; then left is full and right takes its
    // row 1.
    const bool toLeft = !right->CanAddAxe() || (left->CanAddAxe() && left->AddRow() < right->AddRow());
    (toLeft ? left : right)->AddAxe(axe);
    _axeList.emplace_back(&axe);
    return true;
}

void SpiralAxes::RemoveAxe(engine::SceneObject& axe) {
    // The null test must come first, as object() is reached through the handle; dead entries go in
    // the same pass.
    std::erase_if(_axeList, [&axe](const engine::Handle<Axe>& live) {
        return live.get() == nullptr || &live.get()->object() == &axe;
    });
}

}  // namespace Skills::Active
