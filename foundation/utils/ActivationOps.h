#pragma once
// Switching lists of scene objects on and off: all alike, one of them, or the first ones as the segments of
// a bar.
#include <concepts>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

using GameObjectList = std::vector<engine::Ref<engine::GameObject>>;

// The work behind the facade members below; their comments give the contracts.
namespace activation_ops {
void SetActive3(bool isActive, const GameObjectList& list);
void SetActive2(bool isActive, const std::vector<engine::Ref<engine::Transform>>& list);
void ShowItem(const GameObjectList& list, int index);
void SetObjcetProgress(const GameObjectList& list, float progress);
void SetObjcetProgress2(const GameObjectList& list, float progress);
void SetObjcetProgressIndex(const GameObjectList& list, int index);
}  // namespace activation_ops

template <UtilFlavor F>
class ActivationOps {
  public:
    /// Sets the active flag of every present object of the arguments.
    template <class... G>
    requires(std::convertible_to<const G&, engine::Ref<engine::GameObject>>&&...) static void SetActive(
        bool isActive, const G&... go) {
        activation_ops::SetActive3(isActive, {engine::Ref<engine::GameObject>(go)...});
    }
    /// The same for the objects of the present transforms of the arguments.
    template <class... T>
    requires(std::convertible_to<const T&, engine::Ref<engine::Transform>>&&...) static void SetActive2(
        bool isActive, const T&... go) {
        activation_ops::SetActive2(isActive, {engine::Ref<engine::Transform>(go)...});
    }
    /// The same for a list of objects.
    static void SetActive3(bool isActive, const GameObjectList& list) {
        activation_ops::SetActive3(isActive, list);
    }
    /// Switches on the element at `index` and off every other one; an index outside the list switches all
    /// off. Every element must be present (engine::MissingReference otherwise).
    static void ShowItem(const GameObjectList& list, int index) { activation_ops::ShowItem(list, index); }
    /// With p = progress held within 0..1 and n elements, element i is on when p >= (i + 1) / n: a bar of n
    /// segments filling from the first. Absent elements are skipped.
    static void SetObjcetProgress(const GameObjectList& list, float progress) {
        activation_ops::SetObjcetProgress(list, progress);
    }
    /// As SetObjcetProgress with element i on when p <= i / n.
    static void SetObjcetProgress2(const GameObjectList& list, float progress) {
        activation_ops::SetObjcetProgress2(list, progress);
    }
    /// Element i on when i < index, absent elements skipped.
    static void SetObjcetProgressIndex(const GameObjectList& list, int index) {
        activation_ops::SetObjcetProgressIndex(list, index);
    }
};

}  // namespace zumzum
