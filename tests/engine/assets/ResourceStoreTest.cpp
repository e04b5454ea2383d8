/*
 * Reads files and JSON data objects from below a root folder, which the fixture sets up inside a
 * scratch folder. For a data object the store takes the "type" text from the JSON, and the loader
 * registered under that name turns "fields" into an object. Results are kept, failures included,
 * so tests delete or rewrite a file after its first load to show that it is not read again.
 * Captured log lines tell a reported failure from a silent one. The last two tests need no store:
 * they cover the registry's refusals and the choice of the root folder.
 */
#include "engine/assets/ResourceStore.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

namespace engine {
namespace {

using zumzum::test::LogCapture;
using zumzum::test::ScratchFolder;

struct TestSettings : DataObject {
    std::string title;
    int count = 0;
};

// No loader makes this type, so asking for a stored object as an OtherObject must fail the cast.
struct OtherObject : DataObject {};

// An ofstream does not create missing folders, so they are made first. Binary mode keeps the bytes
// as given, and the temporary stream closes at the end of its statement, so the content can be
// read once this returns.
void WriteFile(const std::filesystem::path& path, std::string_view content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

class ResourceStoreTest : public ::testing::Test {
  protected:
    ResourceStoreTest() {
        m_registry.Register("TestSettings", [](const nlohmann::json& fields) {
            auto settings = std::make_shared<TestSettings>();
            // `at` throws when the key is missing and `get` when the value has another type. The
            // MissingField and WrongFieldType cases below depend on these exceptions being turned
            // into a log line.
            settings->title = fields.at("title").get<std::string>();
            settings->count = fields.at("count").get<int>();
            return settings;
        });
        // Returns null without throwing, which is the other way a loader can fail.
        m_registry.Register("Refusing", [](const nlohmann::json&) { return std::shared_ptr<DataObject>(); });
    }

    void Write(std::string_view name, std::string_view content) { WriteFile(m_root / name, content); }

    ScratchFolder m_scratch;
    // One level below the scratch folder, so a test can put a real file beside the root and still
    // inside the folder it owns.
    std::filesystem::path m_root = m_scratch.Path() / "assets";
    DataObjectRegistry m_registry;
    // Built from the two members above, so it must follow them. The constructor body registers
    // loaders only after this exists, so the store has to see later registrations.
    ResourceStore m_store{m_root, m_registry};
};

TEST_F(ResourceStoreTest, ReadsFilesByRelativeName) {
    // The explicit length is needed because the bytes contain a zero, where a plain C string would
    // end: one byte, "PNG", the zero and one more make 6.
    const std::string picture("\x89PNG\0\x01", 6);
    Write("Sprite_BG/Bg22.png", picture);
    Write("notes.txt", "line\n");
    std::optional<std::vector<std::uint8_t>> bytes = m_store.ReadBytes("Sprite_BG/Bg22.png");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), picture);
    EXPECT_EQ(m_store.ReadText("notes.txt"), "line\n");

    // Capturing starts after the successful reads, so the two lines counted belong to the missing
    // file and the folder.
    LogCapture log;
    EXPECT_EQ(m_store.ReadText("missing.txt"), std::nullopt);
    EXPECT_EQ(m_store.ReadText("Sprite_BG"), std::nullopt) << "a folder is not a file";
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(ResourceStoreTest, NamesLeavingTheRootAreRefused) {
    // The file really exists, so a null result for it means that the name was refused, not that
    // nothing was there.
    WriteFile(m_scratch.Path() / "secret.txt", "secret");
    LogCapture log;
    // The second name enters "a", returns and then climbs out, so a look at its first part is not
    // enough. The third is absolute, and joining an absolute path to a root with std::filesystem
    // drops the root.
    for (std::string_view name : {"../secret.txt", "a/../../secret.txt", "/etc/hostname"}) {
        EXPECT_EQ(m_store.ReadText(name), std::nullopt) << name;
        EXPECT_TRUE(log.Contains("resource name refused: '" + std::string(name) + "'")) << name;
    }
}

TEST_F(ResourceStoreTest, DataObjectIsBuiltByItsTypeAndKept) {
    Write("Datalith/ConfigOther.json",
          R"({"type": "TestSettings", "fields": {"title": "标题", "count": 3}})");
    // The name is given without ".json"; the store adds the extension.
    std::shared_ptr<TestSettings> settings = m_store.LoadDataObjectAs<TestSettings>("Datalith/ConfigOther");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->title, "标题");
    EXPECT_EQ(settings->count, 3);

    // With the file gone, only the kept object can answer. The next check compares pointers, so an
    // equal copy would not pass.
    std::filesystem::remove(m_root / "Datalith/ConfigOther.json");
    EXPECT_EQ(m_store.LoadDataObject("Datalith/ConfigOther"), settings) << "kept for the run";
    EXPECT_EQ(m_store.LoadDataObjectAs<OtherObject>("Datalith/ConfigOther"), nullptr);
}

TEST_F(ResourceStoreTest, FailedLoadIsReportedOnceAndKeptAsNothing) {
    struct Case {
        const char* name;
        const char* content;  // null: no file
        const char* reason;
    };
    const Case cases[] = {
        {"Missing", nullptr, "cannot open file"},
        {"../Escape", nullptr, "resource name refused"},
        {"NotJson", "{\"type\": ", "not valid JSON"},
        {"NoType", R"({"fields": {}})", "no \"type\" text"},
        {"NoFields", R"({"type": "TestSettings"})", "no \"fields\" object"},
        {"UnknownType", R"({"type": "Nobody", "fields": {}})", "unknown type 'Nobody'"},
        {"MissingField", R"({"type": "TestSettings", "fields": {"title": "t"}})", "count"},
        {"WrongFieldType", R"({"type": "TestSettings", "fields": {"title": 1, "count": 1}})", "string"},
        {"LoaderRefuses", R"({"type": "Refusing", "fields": {}})", "refused the fields"},
    };
    for (const Case& c : cases) {
        // "../Escape" has no content, so the test writes nothing outside the root.
        if (c.content) Write(std::string(c.name) + ".json", c.content);
        LogCapture log;
        EXPECT_EQ(m_store.LoadDataObject(c.name), nullptr) << c.name;
        // Stops the test if nothing was logged, because `lines[0]` is read next.
        ASSERT_EQ(log.lines.size(), 1u) << c.name;
        EXPECT_TRUE(log.Contains(c.reason)) << c.name << ": " << log.lines[0].text;
        // The replacement lacks "title", so loading it would fail too. What shows a second attempt
        // is therefore the extra log line it would cause, not the null result.
        if (c.content) Write(std::string(c.name) + ".json", R"({"type": "TestSettings", "fields": {}})");
        EXPECT_EQ(m_store.LoadDataObject(c.name), nullptr) << c.name;
        EXPECT_EQ(log.lines.size(), 1u) << c.name << ": no second attempt or line";
    }
}

TEST(DataObjectRegistry, TypeNameIsRegisteredOnce) {
    DataObjectRegistry registry;
    // Makes a loader that ignores the fields and stamps its own number into `count`, so a parsed
    // object tells which loader built it.
    auto makeSettings = [](int count) {
        return [count](const nlohmann::json&) {
            auto settings = std::make_shared<TestSettings>();
            settings->count = count;
            return settings;
        };
    };
    EXPECT_TRUE(registry.Register("TestSettings", makeSettings(1)));
    LogCapture log;
    // Three refusals with one log line each: a name already taken, an empty name and a null
    // loader.
    EXPECT_FALSE(registry.Register("TestSettings", makeSettings(2)));
    EXPECT_FALSE(registry.Register("", makeSettings(3)));
    EXPECT_FALSE(registry.Register("Empty", nullptr));
    EXPECT_EQ(log.lines.size(), 3u);
    auto object = registry.Parse(R"({"type": "TestSettings", "fields": {}})", "test");
    ASSERT_NE(std::dynamic_pointer_cast<TestSettings>(object), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<TestSettings>(object)->count, 1) << "the first loader stays";
}

TEST(ResourceStoreRoot, EnvironmentWinsThenTheNearestAssetsFolderAboveTheExecutable) {
    ScratchFolder scratch;
    const std::filesystem::path executable = scratch.Path() / "build" / "bin";
    std::filesystem::create_directories(executable);
    // With no "assets" folder to be found, the answer is the place beside the executable, although
    // that folder does not exist yet.
    EXPECT_EQ(ResourceStore::FindRoot(nullptr, executable), executable / "assets") << "none found";

    // Two levels above the executable's folder "build/bin", so the search has to climb past
    // "build".
    std::filesystem::create_directories(scratch.Path() / "assets");
    EXPECT_EQ(ResourceStore::FindRoot(nullptr, executable), scratch.Path() / "assets");
    EXPECT_EQ(ResourceStore::FindRoot("", executable), scratch.Path() / "assets") << "empty value is unset";
    // A set value is returned as given, even though the folder search would have found a match.
    EXPECT_EQ(ResourceStore::FindRoot("/opt/zumzum/assets", executable), "/opt/zumzum/assets");

    // Now two folders match, and the one beside the executable must win over the one two levels
    // up.
    std::filesystem::create_directories(executable / "assets");
    EXPECT_EQ(ResourceStore::FindRoot(nullptr, executable), executable / "assets") << "nearest first";
}

}  // namespace
}  // namespace engine
