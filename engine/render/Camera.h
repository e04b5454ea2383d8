#pragma once
// The world camera: orthographic, looking along +z from its object's position, showing orthographicSize world
// units above and below its centre and as many either side as the screen's aspect gives. It does not turn.
// Screen points are pixels with the origin at the bottom-left corner; a screen point's z is the distance in
// front of the camera.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Behaviour {
  public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    Camera() = default;
    Camera(const Camera& other) = default;

    /// The first enabled camera on an active object tagged "MainCamera", in scene order; null when none.
    static Camera* main();

    /// Half the visible height in world units; with a fit width, what the screen's aspect gives it.
    float orthographicSize() const;
    /// Values not above 0 are ignored.
    void SetOrthographicSize(float size);
    /// World units the screen's width shows whatever its aspect (the height follows); 0, the default, keeps
    /// the orthographic size. Values below 0 are ignored.
    float fitWidth() const { return fitWidth_; }
    void SetFitWidth(float width);
    /// What the screen shows where nothing is drawn.
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }

    /// Screen width over height; 1 for an empty screen.
    static float aspect();
    /// Screen pixels per world unit.
    float pixelsPerUnit() const;
    /// The direction the camera looks in.
    static Vector3 forward() { return {0, 0, 1}; }

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

  private:
    float orthographicSize_ = 5;
    float fitWidth_ = 0;
    Color backgroundColor_{0.1f, 0.1f, 0.12f, 1};
};

}  // namespace engine
