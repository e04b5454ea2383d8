/*
 * Gives resource tests a scratch folder as the root of the built-in resources, plus helpers that
 * write the JSON files the loader reads. The loader's state lives in statics, so the fixture
 * clears it before and after every test. The helpers follow the path the loader takes: an index
 * row names a folder, the folder's index object pairs ids with asset paths, and the paths lead to
 * the assets. Derived fixtures that override SetUp should call the base version.
 */
#pragma once
// A fresh resource world per test: built-in resources under a scratch folder, the index unresolved, built-in
// mode, no packs and no launch behaviour. Helpers write the index, folder index objects and assets.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/DataObject.h"
#include "engine/assets/ResourceStore.h"
#include "foundation/core/MyDebug.h"
#include "foundation/resources/BuiltInResources.h"
#include "foundation/resources/DataObjectTypes.h"
#include "foundation/resources/LaunchRoutineHost.h"
#include "foundation/resources/PackRegistry.h"
#include "foundation/resources/ResourceInfo.h"
#include "foundation/resources/ResourceLoadType.h"
#include "support/EngineTest.h"
#include "support/ScratchFolder.h"

namespace zumzum::test {

/// A data object type of the tests: {"type": "ResourceTestRecord", "fields": {"value": 7}}.
struct ResourceTestRecord : engine::DataObject {
    int value = 0;
};

/// One index row; the folder gives the DatalithPath "AbIndex/" + folder.
struct IndexRow {
    std::string id;
    std::string type;
    std::string folder;
    // Stays empty for rows that do not belong to an atlas, so most rows can leave it out.
    std::string atlas = {};
};

/// The text of a folder index object.
inline std::string FolderIndexJson(const std::string& className, const std::string& name,
                                   const std::vector<std::string>& ids, const std::string& listField,
                                   const nlohmann::json& assets) {
    // The list of assets runs parallel to ids: the asset at a position belongs to the id at the
    // same position.
    nlohmann::json fields{{"name", name}, {"ids", ids}};
    // With an empty field name the list is left out and `assets` is ignored, which suits a folder
    // kind that has no asset list.
    if (!listField.empty()) fields[listField] = assets;
    return nlohmann::json{{"type", className}, {"fields", fields}}.dump();
}

/// Writes a file, creating its folders.
inline void WriteFile(const std::filesystem::path& path, const std::string& content) {
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps line ends as given on every platform. The temporary stream closes at the
    // end of the statement, so the file is complete when the function returns.
    std::ofstream(path, std::ios::binary) << content;
}

inline std::string IndexJson(const std::vector<IndexRow>& rows) {
    // Starting from an explicit array makes an empty row list come out as [] and not as null.
    nlohmann::json sheet = nlohmann::json::array();
    for (const IndexRow& row : rows)
        sheet.push_back({{"id", row.id},
                         {"type", row.type},
                         {"CrateonName", row.folder},
                         {"atlas", row.atlas},
                         {"DatalithPath", "AbIndex/" + row.folder}});
    return nlohmann::json{{"type", "Resource"}, {"fields", {{"m_sheet1", sheet}}}}.dump();
}

class ResourceTest : public EngineTest {
  protected:
    static void SetUpTestSuite() {
        // Every test suite built on this fixture calls this function, but the local static runs
        // the registration only once per process.
        static const bool registered =
            DataObjectTypes::Registry().Register("ResourceTestRecord", [](const nlohmann::json& fields) {
                auto record = std::make_shared<ResourceTestRecord>();
                // at() throws when "value" is missing, so a record without it does not quietly
                // become 0.
                record->value = fields.at("value").get<int>();
                return record;
            });
        (void)registered;
    }

    // The root is set last, on top of state that no longer holds anything from an earlier test.
    void SetUp() override {
        EngineTest::SetUp();
        ResetResourceState();
        BuiltInResources::UseRoot(m_root);
    }
    void TearDown() override {
        ResetResourceState();
        // The scratch folder goes away with the fixture, so the default root is restored for tests
        // that use other fixtures.
        BuiltInResources::UseRoot(engine::ResourceStore::DefaultRoot());
        EngineTest::TearDown();
    }

    static void ResetResourceState() {
        // Rows and flag are cleared together: a flag left true over an empty list would make every
        // id look missing.
        ResourceInfo::ListDic.Clear();
        ResourceInfo::isReslove = false;
        ResourceLoadType::m_type = LoadMode::Resources;
        ResourceLoadType::isReady = false;
        ResourceLoadType::Instance = nullptr;
        PackRegistry::m_Lists.clear();
        LaunchRoutineHost::SetInstance(nullptr);
        MyDebug::isLog = false;
    }

    /// Writes a file under the built-in resources' root.
    void Write(const std::string& name, const std::string& content) const {
        WriteFile(m_root / name, content);
    }
    void WriteIndex(const std::vector<IndexRow>& rows) const { Write("Resource.json", IndexJson(rows)); }
    void WriteFolder(const std::string& className, const std::string& name,
                     const std::vector<std::string>& ids, const std::string& listField,
                     const nlohmann::json& assets) const {
        // The file name matches the DatalithPath that IndexJson derives: folder "Sprite_BG" gives
        // "AbIndex/Sprite_BG", stored as AbIndex/Sprite_BG.json.
        Write("AbIndex/" + name + ".json", FolderIndexJson(className, name, ids, listField, assets));
    }

    ScratchFolder m_scratch;
    // Members are initialised in the order of declaration, so m_scratch has to stay above this
    // line.
    std::filesystem::path m_root = m_scratch.Path() / "assets";
};

}  // namespace zumzum::test
