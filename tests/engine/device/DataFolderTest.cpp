/*
 * Checks how the data folder is chosen from environment variables, when it is created and that the
 * choice then stays fixed. The environment belongs to the whole process, so each change goes
 * through a scoped guard that puts the old value back. The resolution tests ask FromEnvironment,
 * which reads the variables on each call, while the last test goes through Path, which remembers
 * its answer.
 */
#include "engine/device/DataFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "support/TempDataDir.h"

using engine::DataFolder;
namespace fs = std::filesystem;

namespace {

// Sets or unsets one environment variable for its life, then restores what was there.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        // The old value is copied because the pointer from getenv may be invalid once the variable
        // changes. The name is kept as a bare pointer, so it must outlive the guard.
        if (const char* old = getenv(name)) m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        // A variable that was absent is removed again, since leaving it set but empty would be a
        // different state.
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// A null pointer means the variable is unset, an empty string that it is set to nothing.
struct Resolution {
    const char* name;
    const char* own;
    const char* xdg;
    const char* home;
    const char* expected;
};

const Resolution kResolutions[] = {
    {"own variable first", "/srv/own", "/x", "/h", "/srv/own"},
    {"then XDG", nullptr, "/x", "/h", "/x/zumzum"},
    {"empty own variable is unset", "", "/x", "/h", "/x/zumzum"},
    {"then home", nullptr, nullptr, "/h", "/h/.local/share/zumzum"},
    {"relative XDG is ignored", nullptr, "rel/data", "/h", "/h/.local/share/zumzum"},
};

TEST(DataFolder, ResolvesOwnVariableThenXdgThenHome) {
    for (const auto& c : kResolutions) {
        SCOPED_TRACE(c.name);
        // All three are set or unset in every case, so the environment of the machine running the
        // test cannot leak in.
        ScopedEnv own("ZUMZUM_DATA_DIR", c.own);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DataFolder::FromEnvironment(), fs::path(c.expected));
    }
}

TEST(DataFolder, RelativeOwnVariableIsMadeAbsoluteAndNoneSetIsAnError) {
    {
        ScopedEnv own("ZUMZUM_DATA_DIR", "rel/dir");
        EXPECT_EQ(DataFolder::FromEnvironment(), fs::current_path() / "rel/dir");
    }
    ScopedEnv own("ZUMZUM_DATA_DIR", nullptr);
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", nullptr);
    EXPECT_THROW(DataFolder::FromEnvironment(), std::runtime_error);
}

TEST(DataFolder, PathIsCreatedFixedAtFirstUseAndTheSetterWins) {
    zumzum::test::TempDataDir scratch;
    // An empty path drops a folder remembered from earlier, so the next Path call reads the
    // environment again.
    DataFolder::SetPath({});
    ScopedEnv own("ZUMZUM_DATA_DIR", (scratch.Path() / "from-env/deep").c_str());
    EXPECT_EQ(DataFolder::Path(), scratch.Path() / "from-env/deep");
    EXPECT_TRUE(fs::is_directory(scratch.Path() / "from-env/deep"));
    {
        // A later change of the environment does not move the folder of a running game.
        ScopedEnv moved("ZUMZUM_DATA_DIR", (scratch.Path() / "elsewhere").c_str());
        EXPECT_EQ(DataFolder::Path(), scratch.Path() / "from-env/deep");
    }
    DataFolder::SetPath(scratch.Path() / "chosen");
    EXPECT_EQ(DataFolder::Path(), scratch.Path() / "chosen");
    EXPECT_TRUE(fs::is_directory(scratch.Path() / "chosen"));
}

}  // namespace
