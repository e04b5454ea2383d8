#pragma once
// A payload record: a list of values and the name of their kind.
#include <any>
#include <string>
#include <utility>
#include <vector>

namespace zumzum {

class MyEventParam {
  public:
    MyEventParam(std::vector<std::any> body, std::string valueType)
        : _valueType(std::move(valueType)), _body(std::move(body)) {}

    const std::string& getValueTypeString() const { return _valueType; }
    const std::vector<std::any>& getBody() const { return _body; }

    std::string _valueType;
    std::vector<std::any> _body;
};

}  // namespace zumzum
