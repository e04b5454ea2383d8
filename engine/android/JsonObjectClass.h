#pragma once
// The platform's "org.json.JSONObject": built from a JSON object's text, which must parse as an object
// (else it throws org.json.JSONException); toString gives the text back.
#include "engine/android/AndroidInstance.h"

namespace engine {

class JsonObjectClass final : public AndroidClassImpl {
  public:
    static constexpr const char* kClassName = "org.json.JSONObject";
    std::shared_ptr<AndroidInstance> Construct(const AndroidArgs& args) override;
};

}  // namespace engine
