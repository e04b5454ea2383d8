#pragma once
// A data object kept in a text form of its own (the configuration tables' generated text): the loader hands
// out the text and its reader parses it.
#include <string>
#include <utility>

#include "engine/assets/DataObject.h"

namespace engine {

class TextDataObject : public DataObject {
  public:
    explicit TextDataObject(std::string text) : m_text(std::move(text)) {}
    const std::string& text() const { return m_text; }

  private:
    std::string m_text;
};

}  // namespace engine
