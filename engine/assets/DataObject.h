#pragma once
// Base of every data object loaded from JSON (settings, stage layouts, curves, indexes). Loaded objects are
// shared and never change after loading.
namespace engine {

class DataObject {
  public:
    virtual ~DataObject() = default;

  protected:
    DataObject() = default;
    DataObject(const DataObject&) = default;
    DataObject& operator=(const DataObject&) = default;
};

}  // namespace engine
