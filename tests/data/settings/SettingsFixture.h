#pragma once
// Settings tests: the resource world of ResourceTest with every settings class back to "not loaded yet"
// (the test program registers the settings types at its start, tests/support/GameDataTypes.cpp). Helpers
// write settings data objects into the scratch built-in resources.
#include <map>
#include <string>
#include <vector>

#include "data/player/NetworkTime.h"
#include "data/settings/AppConfigDataOther.h"
#include "data/settings/ConfigColor.h"
#include "data/settings/ConfigCurve.h"
#include "data/settings/ConfigDev.h"
#include "data/settings/ConfigLayout.h"
#include "data/settings/ConfigMaterial.h"
#include "data/settings/ConfigOther.h"
#include "data/settings/ConfigSpeed.h"
#include "data/settings/ConfigString.h"
#include "data/settings/ConfigTime.h"
#include "data/settings/ConfigUrbix.h"
#include "foundation/resources/LoadManager.h"
#include "foundation/resources/ResourceFixture.h"

namespace zumzum::test {

/// The folder of the settings data objects in the tests' trees, as in the shipped assets.
inline const std::string kSettingsFolder = "Datalith_Settings";

/// Where the tests' trees keep the data object of `id`.
inline std::string DocumentFile(const std::string& id) {
    return "Data/" + id + ".json";
}
/// {"type": type, "fields": fields} as text.
inline std::string Document(const std::string& type, const nlohmann::json& fields) {
    return nlohmann::json{{"type", type}, {"fields", fields}}.dump();
}

template <class... Settings>
void ForgetSettings() {
    ((Settings::isReady = false, Settings::Instance = nullptr), ...);
}

class SettingsTest : public ResourceTest {
  protected:
    void SetUp() override {
        ResourceTest::SetUp();
        ForgetAll();
    }
    void TearDown() override {
        ForgetAll();
        NetworkTime::SetServerBaseUrl("");
        ResourceTest::TearDown();
    }
    static void ForgetAll() {
        ForgetSettings<ConfigOther, ConfigLayout, ConfigCurve, ConfigTime, ConfigDev, ConfigUrbix,
                       ConfigString, ConfigColor, ConfigMaterial, ConfigSpeed, AppConfigDataOther>();
    }

    /// Reads from the assets the build ships instead of the scratch folder.
    static void UseShippedAssets() { BuiltInResources::UseRoot(engine::ResourceStore::DefaultRoot()); }

    /// Writes the index and the settings folder: every id of `listed` gets a row and a folder entry
    /// "Data/<id>.json"; only the ids of `documents` get that file (id -> document text).
    void WriteSettings(const std::vector<std::string>& listed,
                       const std::map<std::string, std::string>& documents) const {
        std::vector<IndexRow> rows;
        std::vector<std::string> files;
        for (const std::string& id : listed) {
            rows.push_back({id, "Datalith", kSettingsFolder});
            files.push_back(DocumentFile(id));
        }
        WriteIndex(rows);
        WriteFolder("ResourceDatalith", kSettingsFolder, listed, "datalith", files);
        for (const auto& [id, text] : documents)
            Write(DocumentFile(id), text);
    }
    /// Each document listed and written.
    void WriteSettings(const std::map<std::string, std::string>& documents) const {
        std::vector<std::string> listed;
        for (const auto& [id, text] : documents)
            listed.push_back(id);
        WriteSettings(listed, documents);
    }

    /// Whether the loader holds a record of `id`, that is, whether it was asked for it.
    static bool LoaderAsked(const std::string& id) { return LoadManager::Instance()->datas.contains(id); }
};

}  // namespace zumzum::test
