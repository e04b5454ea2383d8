/*
 * Keeps running sums of ball bonuses in two stores, one keyed by attribute group and one by damage
 * type. The Modify methods add to a sum, the Get methods share one lookup, and ClearAll brings
 * every sum back to 0.
 */
#include "battle/balls/BallSpecialAttribute.h"

namespace zumzum {
namespace {
template <class Key>
float Read(std::map<Key, std::map<BallSpecialAttribute::Field, float>>& store, Key key,
           BallSpecialAttribute::Field field) {
    // Indexing creates a missing key, which is why the store is not const and the getters are not
    // either. The field itself is looked up with find, so reading adds no field entry.
    const auto& fields = store[key];
    auto it = fields.find(field);
    return it == fields.end() ? 0.0f : it->second;
}

template <class Key>
void Clear(std::map<Key, std::map<BallSpecialAttribute::Field, float>>& store) {
    // Only the inner maps are emptied; a later read finds the key without the field and returns 0.
    for (auto& [key, fields] : store)
        fields.clear();
}
}  // namespace

void BallSpecialAttribute::ModifyAttribute(int groupID, Field field, float value) {
    // A new entry starts at 0, so adding 0.5 and then 0.25 gives 0.75; a negative value takes a
    // bonus back.
    _attributes[groupID][field] += value;
}

float BallSpecialAttribute::GetAttribute(int groupID, Field field) {
    return Read(_attributes, groupID, field);
}

void BallSpecialAttribute::ModifyAddAttribute(DamageType damageType, Field field, float value) {
    _addAttributes[damageType][field] += value;
}

float BallSpecialAttribute::GetAddAttribute(DamageType damageType, Field field) {
    return Read(_addAttributes, damageType, field);
}

void BallSpecialAttribute::ClearAll() {
    Clear(_attributes);
    Clear(_addAttributes);
}

std::string_view ToString(BallSpecialAttribute::Field field) {
    switch (field) {
        case BallSpecialAttribute::Field::DamageMultiply:
            return "DamageMultiply";
        case BallSpecialAttribute::Field::BombRangeIncrease:
            return "BombRangeIncrease";
        case BallSpecialAttribute::Field::ChainRangeIncrease:
            return "ChainRangeIncrease";
        case BallSpecialAttribute::Field::CopyChanceIncrease:
            return "CopyChanceIncrease";
        case BallSpecialAttribute::Field::BuffChanceIncrease:
            return "BuffChanceIncrease";
        case BallSpecialAttribute::Field::ComboMultiply:
            return "ComboMultiply";
        case BallSpecialAttribute::Field::LightRangeIncrease:
            return "LightRangeIncrease";
    }
    // Reached only by a value that matches no enumerator, such as one cast from a number.
    return "";
}

}  // namespace zumzum
