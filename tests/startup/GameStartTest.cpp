// The real `zumzum` started on damaged files: each failure is one line on stderr naming the file and the
// cause, with the exit code that says whose files stop the game, and nothing unchecked is said to be loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ResourceStore.h"
#include "engine/prefs/PreferenceStore.h"
#include "startup/ProgramRun.h"
#include "support/FilePermissionsApply.h"
#include "support/ScratchFolder.h"

namespace zumzum::test {
namespace {

namespace fs = std::filesystem;

// One start: the program, its folders and what it is given. A case damages what it needs to.
struct Start {
    // A case may point this at a copy of the program in another folder.
    fs::path program;
    fs::path assets;
    fs::path data;
    // Added after --headless when the program is started.
    std::vector<std::string> arguments;
    // A name mapped to nullopt is a variable the program must not see, which differs from one set
    // to empty text.
    ProgramRun::Environment environment;
};

// Replaces the whole file with exactly these bytes. The stream is a temporary, so the file is
// closed before the program starts.
void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// ResourceLoadType is not in this folder: its case removes the file from the root of the assets
// folder.
fs::path Settings(const Start& start, const std::string& name) {
    return start.assets / "Res/Datalith/Datalith_Settings" / (name + ".json");
}

// Tables are YAML text in .asset files, unlike the JSON settings, so a damaged one is reported
// with its line and the text found there.
fs::path Table(const Start& start, const std::string& name) {
    return start.assets / "Res/Datalith/Datalith_Excel" / (name + ".asset");
}

// Makes a real store with a value in it, so a case can show that progress survives a refused
// start. The store object is gone before the case changes the file's permissions.
void StoreWithProgress(const fs::path& file) {
    engine::PreferenceStore(file).SetInt("LocalKeyGold", 1234);
}

// One way to damage a start and everything the program must then say. The damage runs on the
// fixture's Start after its folders are made, and may change files, arguments or environment.
struct StartCase {
    const char* name;
    std::function<void(Start&)> damage;
    int exitCode;
    /// The one line on stderr; "{assets}", "{data}" and "{program}" stand for the start's folders.
    std::string line;
    /// What stdout must not say, since that step did not load.
    std::string unsaid;
    /// The damage is a read-only file or folder, which binds the program only under file permissions.
    bool readOnly = false;
};

// Exit code 1 goes with the assets cases and 2 with those of the player's store. The unsaid words
// follow the order of the start: an assets folder or index that fails stops it before the player
// store is reported, and a store that fails stops it before the settings objects.
const StartCase kCases[] = {
    {"MissingAssetsFolder", [](Start& s) { fs::remove_all(s.assets); }, 1,
     "no assets folder (ZUMZUM_ASSETS_DIR names {assets}); pass --assets-dir or set ZUMZUM_ASSETS_DIR to the "
     "built assets folder",
     "player store"},
    {"MissingAssetsFolderOnTheCommandLine",
     [](Start& s) {
         // The variable still names the good folder, so this also shows that the command line wins
         // over it and that there is no falling back.
         s.arguments = {"--assets-dir", (s.assets / "elsewhere").string()};
     },
     1,
     "no assets folder (--assets-dir names {assets}/elsewhere); pass --assets-dir or set ZUMZUM_ASSETS_DIR "
     "to "
     "the built assets folder",
     "player store"},
    {"NoAssetsFolderBesideTheProgram",
     [](Start& s) {
         s.environment["ZUMZUM_ASSETS_DIR"] = std::nullopt;
         // Deep enough that no folder the program searches holds the fixture's assets.
         fs::path moved = s.data.parent_path() / "away/and/further/bin/zumzum";
         // The program looks in its own folder bin and in three above it: further, and, away. The
         // fixture's assets lie beside away, one level higher, so the search ends just short of
         // them.
         fs::create_directories(moved.parent_path());
         fs::copy_file(s.program, moved);
         s.program = moved;
     },
     1,
     "no assets folder (looked for \"assets\" in {program} and the three folders above it); pass "
     "--assets-dir "
     "or set ZUMZUM_ASSETS_DIR to the built assets folder",
     "player store"},
    {"FolderWithoutAnIndex", [](Start& s) { fs::remove(s.assets / "Resource.json"); }, 1,
     "{assets} is not an assets folder: it has no resource index Resource.json; pass --assets-dir or set "
     "ZUMZUM_ASSETS_DIR to the built assets folder",
     "player store"},
    {"DamagedIndex", [](Start& s) { Write(s.assets / "Resource.json", "{\"type\": \"Resource\", "); }, 1,
     "the resource index {assets}/Resource.json did not load: data object 'Resource.json' not loaded: not "
     "valid JSON",
     "player store"},
    {"CorruptSettingsObject",
     [](Start& s) { Write(Settings(s, "ConfigOther"), "{\"type\": \"ConfigOther\", \"fields\": {"); }, 1,
     "settings object ConfigOther not loaded: data object 'Res/Datalith/Datalith_Settings/ConfigOther.json' "
     "not loaded: not valid JSON",
     "settings objects"},
    {"MissingSettingsObject", [](Start& s) { fs::remove(Settings(s, "ConfigTime")); }, 1,
     "settings object ConfigTime not loaded: cannot open file "
     "'{assets}/Res/Datalith/Datalith_Settings/ConfigTime.json': No such file or directory",
     "settings objects"},
    {"RefusedServiceKey",
     [](Start& s) {
         // The file is parsed and written back with one field changed, so it stays valid JSON and
         // the start fails on the key's length, 5 bytes instead of 32, and not on reading.
         nlohmann::json settings = nlohmann::json::parse(std::ifstream(Settings(s, "ConfigUrbix")));
         settings["fields"]["aesKey"] = "short";
         Write(Settings(s, "ConfigUrbix"), settings.dump());
     },
     1,
     "settings object ConfigUrbix not loaded: AES: the configured key must be 32 bytes; the key was not "
     "changed",
     "settings objects"},
    {"MissingLoadModeSettings", [](Start& s) { fs::remove(s.assets / "ResourceLoadType.json"); }, 1,
     "settings object ResourceLoadType not loaded: cannot open file '{assets}/ResourceLoadType.json': No "
     "such "
     "file or directory",
     "resource load mode"},
    {"MissingTable", [](Start& s) { fs::remove(Table(s, "Award")); }, 1,
     "configuration table Award not loaded: cannot open file "
     "'{assets}/Res/Datalith/Datalith_Excel/Award.asset': "
     "No such file or directory",
     "configuration table"},
    {"DamagedTable", [](Start& s) { Write(Table(s, "Box"), "garbage\n"); }, 1,
     "configuration table Box not loaded: Table Box could not be loaded: line 1: expected \"%YAML 1.1\", "
     "found \"garbage\" (file {assets}/Res/Datalith/Datalith_Excel/Box.asset)",
     "configuration table"},
    {"BrokenTemplate",
     [](Start& s) { Write(s.assets / "Res/Stamplets/Stamplets_Samples/SampleTemplate.json", "[1, 2"); }, 1,
     "object template SampleTemplate not loaded: object template "
     "'Res/Stamplets/Stamplets_Samples/SampleTemplate.json' not loaded: not valid JSON",
     "object template"},
    {"ReadOnlyStore",
     [](Start& s) {
         // The store is valid and readable, so the missing write permission is the only cause
         // left.
         StoreWithProgress(s.data / "prefs.sqlite");
         fs::permissions(s.data / "prefs.sqlite", fs::perms::owner_read);
     },
     2,
     "cannot open the player's store: preference store: cannot write {data}/prefs.sqlite: the file is "
     "read-only",
     "settings objects", true},
    {"ReadOnlyDataFolder",
     [](Start& s) { fs::permissions(s.data, fs::perms::owner_read | fs::perms::owner_exec); }, 2,
     "cannot open the player's store: preference store: cannot open {data}/prefs.sqlite: unable to open "
     "database file",
     "settings objects", true},
    {"DamagedStore", [](Start& s) { Write(s.data / "prefs.sqlite", std::string(4096, 'x')); }, 2,
     "cannot open the player's store: preference store: {data}/prefs.sqlite is damaged (file is not a "
     "database); it was left as it is",
     "settings objects"},
    {"DataFolderThatCannotBeMade",
     [](Start& s) {
         // A regular file stands where a parent folder is needed, so creating the folder below it
         // fails whatever the permissions are.
         Write(s.data / "file", "");
         s.arguments = {"--data-dir", (s.data / "file" / "zumzum").string()};
     },
     2,
     "cannot open the player's store: filesystem error: cannot create directories: Not a directory "
     "[{data}/file/zumzum]",
     "settings objects"},
    {"NoDataFolderAtAll",
     [](Start& s) {
         // HOME and XDG_DATA_HOME are not in the fixture's environment, so these entries are added
         // to keep the values of the machine running the test from reaching the program.
         for (const char* name : {"ZUMZUM_DATA_DIR", "XDG_DATA_HOME", "HOME"})
             s.environment[name] = std::nullopt;
     },
     2, "cannot open the player's store: no data folder: set ZUMZUM_DATA_DIR, XDG_DATA_HOME or HOME",
     "settings objects"},
};

// Fills in the folder names that are known only at run time: with assets in /tmp/a,
// "{assets}/Resource.json" becomes "/tmp/a/Resource.json". The program is passed separately and
// stands for the folder that holds it.
std::string WithFolders(std::string text, const Start& start, const fs::path& program) {
    const std::pair<std::string, std::string> folders[] = {{"{assets}", start.assets.string()},
                                                           {"{data}", start.data.string()},
                                                           {"{program}", program.parent_path().string()}};
    // Each search resumes where the last replacement began and so reads the inserted path too; a
    // folder's path must not contain its own token.
    for (const auto& [token, folder] : folders)
        for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at))
            text.replace(at, token.size(), folder);
    return text;
}

// Gives each test its own copy of the built assets and an empty data folder, then runs the real
// program on them. Damage therefore stays in the scratch folder, and the variables point the
// program there by default.
class GameStartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_start.program = ZUMZUM_PROGRAM;
        m_start.assets = m_scratch.Path() / "assets";
        m_start.data = m_scratch.Path() / "data";
        fs::copy(engine::ResourceStore::DefaultRoot(), m_start.assets, fs::copy_options::recursive);
        fs::create_directories(m_start.data);
        m_start.environment = {{"ZUMZUM_ASSETS_DIR", m_start.assets.string()},
                               {"ZUMZUM_DATA_DIR", m_start.data.string()}};
    }
    // One case takes away the write permission on this folder; it is given back so that the
    // scratch folder's contents can be removed.
    void TearDown() override { fs::permissions(m_start.data, fs::perms::owner_all); }

    ProgramRun Run() const {
        // The start is checked without a window, which would wait for the player.
        std::vector<std::string> arguments{"--headless"};
        arguments.insert(arguments.end(), m_start.arguments.begin(), m_start.arguments.end());
        return ProgramRun::Of(m_start.program, arguments, m_start.environment, m_scratch.Path());
    }

    ScratchFolder m_scratch;
    Start m_start;
};

// The undamaged start is the measure for the failure cases: it shows that the copied folders work
// and that the words those cases must not find are really printed.
TEST_F(GameStartTest, ASoundStartSaysWhatItLoadedAndCheckedAndEndsReady) {
    ProgramRun run = Run();
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The engine log's one line of a first launch: the attribution stand-in's organic install.
    EXPECT_EQ(run.err, "[info] init : Organic\n");
    // Each text is looked for on its own, so other output may stand between them. The table count
    // is exact, so a new table changes it here, while the last text stops at the bracket before
    // its number.
    for (const std::string& said :
         {"zumzum: assets folder " + m_start.assets.string() + "\n",
          "zumzum: player store ready in " + m_start.data.string() + "\n",
          std::string("zumzum: resource load mode Resources; loaded the settings objects ResourceLoadType, "
                      "ConfigUrbix, ConfigOther, ConfigLayout, ConfigCurve, ConfigTime, ConfigDev, "
                      "GameSceneConfig\n"),
          std::string("zumzum: loaded every configuration table (25)\n"),
          // The count grows with every template that ships.
          std::string("zumzum: instanced every object template of the index (")})
        EXPECT_NE(run.out.find(said), std::string::npos) << said << "\nin:\n" << run.out;
    EXPECT_TRUE(fs::is_regular_file(m_start.data / "prefs.sqlite"));
}

// Runs the same fixture once for each entry of kCases.
class GameStartFailure : public GameStartTest, public ::testing::WithParamInterface<StartCase> {};

// Compares all of stderr with the one expected line, so an extra warning fails as well as a wrong
// cause. It then checks that stdout claims no step that failed and that an existing store keeps
// its bytes.
TEST_P(GameStartFailure, IsOneLineWithTheFileTheCauseAndTheExitCode) {
    const StartCase& c = GetParam();
    // Checked before the damage is done. A superuser, for one, can write to read-only files, so
    // the program would start and the case would prove nothing.
    if (c.readOnly && !FilePermissionsApply::BindsPrograms())
        GTEST_SKIP() << "file permissions do not bind the programs this test starts";
    c.damage(m_start);
    const fs::path damagedStore = m_start.data / "prefs.sqlite";
    // Noted after the damage, because some cases create the store themselves. Where there is none,
    // the read below gives empty text and the comparison at the end is left out.
    const bool storeExisted = fs::exists(damagedStore);
    std::ifstream before(damagedStore, std::ios::binary);
    const std::string storeBefore{std::istreambuf_iterator<char>(before), std::istreambuf_iterator<char>()};

    ProgramRun run = Run();
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    // Built after the damage too, since a case may have moved the program and {program} must name
    // its new folder.
    const std::string line = "zumzum: " + WithFolders(c.line, m_start, m_start.program);
    EXPECT_EQ(run.err, line + "\n");
    EXPECT_EQ(run.out.find(c.unsaid), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("straight to a stage"), std::string::npos) << run.out;
    if (storeExisted) {
        std::ifstream after(damagedStore, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), std::istreambuf_iterator<char>()),
                  storeBefore)
            << "the player's file is left as it was";
    }
}

// Names each test after its case, so a case's name has to be unique and made of letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(DamagedInputs, GameStartFailure, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zumzum::test
