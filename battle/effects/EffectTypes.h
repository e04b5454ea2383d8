#pragma once
// The effect components object templates may name.
namespace zumzum {

void RegisterEffectTypes();

}  // namespace zumzum
