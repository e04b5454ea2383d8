#pragma once
// One stored player value: its key in the preference store and the value a missing key reads as.
#include <string>

namespace zumzum {

template <class T>
struct LocalEntry {
    std::string key;
    T def;
};

}  // namespace zumzum
