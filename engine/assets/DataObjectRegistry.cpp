/*
 * Maps type names to loaders and runs a JSON document through them. Parse checks the document's
 * shape step by step, then passes only its "fields" to the loader; each refusal goes through one
 * helper that logs it and yields null.
 */
#include "engine/assets/DataObjectRegistry.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::shared_ptr<DataObject> Refuse(std::string_view origin, std::string_view reason) {
    std::string line = "data object '";
    line += origin;
    line += "' not loaded: ";
    line += reason;
    Log::Error(line);
    return nullptr;
}
}  // namespace

bool DataObjectRegistry::Register(std::string typeName, Loader loader) {
    // The first registration wins; the map is left unchanged on refusal.
    if (typeName.empty() || !loader || m_loaders.contains(typeName)) {
        Log::Error("data object type '" + typeName + "' not registered: empty or already registered");
        return false;
    }
    m_loaders.emplace(std::move(typeName), std::move(loader));
    return true;
}

std::shared_ptr<DataObject> DataObjectRegistry::Parse(std::string_view text, std::string_view origin) const {
    // The false turns parse exceptions off, so bad text comes back as a discarded value.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) return Refuse(origin, "not valid JSON");
    if (!document.is_object()) return Refuse(origin, "not a JSON object");
    auto type = document.find("type");
    auto fields = document.find("fields");
    // The end check must come first, since an end iterator cannot be dereferenced.
    if (type == document.end() || !type->is_string()) return Refuse(origin, "no \"type\" text");
    if (fields == document.end() || !fields->is_object()) return Refuse(origin, "no \"fields\" object");
    auto loader = m_loaders.find(type->get_ref<const std::string&>());
    if (loader == m_loaders.end()) return Refuse(origin, "unknown type '" + type->get<std::string>() + "'");
    // Catches the JSON library's errors, which derive from std::exception, so a missing or
    // mistyped field refuses this one document instead of ending the load.
    try {
        std::shared_ptr<DataObject> object = loader->second(*fields);
        return object ? object : Refuse(origin, "its loader refused the fields");
    } catch (const std::exception& error) {
        return Refuse(origin, error.what());
    }
}

}  // namespace engine
