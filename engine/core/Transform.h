#pragma once
// Position, rotation (degrees; world placement uses the z angle) and scale of a GameObject in its parent.
// The hierarchy itself is owned by the GameObjects; Transform is its view.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
  public:
    Transform() = default;
    Transform(const Transform& other)
        : Component(other, 0),
          isRect_(other.isRect_),
          localPosition_(other.localPosition_),
          localEulerAngles_(other.localEulerAngles_),
          localScale_(other.localScale_) {}

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Vector3 localEulerAngles() const { return localEulerAngles_; }
    void SetLocalEulerAngles(Vector3 e) { localEulerAngles_ = e; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    /// World position.
    Vector3 position() const;
    void SetPosition(Vector3 world);
    /// World angles: the parents' z angles add up; x and y are the local ones.
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 world);
    Vector3 lossyScale() const;
    /// Local point of this transform to world space.
    Vector3 TransformPoint(Vector3 local) const;
    /// World point to this transform's local space.
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* parent() const;
    /// Moves the object under a new parent (null: a root of its scene), keeping its world placement when
    /// asked.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const;
    /// The i-th child in sibling order, null when out of range.
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// A descendant by name path ("a/b"), among inactive children too; null when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;
    /// Whether this is a RectTransform: asked on every walk up a UI hierarchy, where a cast costs a
    /// comparison of type names per level (RectTransform::Of).
    bool isRect() const { return isRect_; }

  protected:
    struct RectKind {};
    explicit Transform(RectKind) : isRect_(true) {}

  private:
    bool isRect_ = false;
    Vector3 localPosition_{};
    Vector3 localEulerAngles_{};
    Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
