#pragma once
// The preference store in one SQLite file: one row per key, each write committed at once (WAL journal).
#include <filesystem>
#include <memory>

#include "engine/prefs/IPreferenceStore.h"

namespace engine {

class PreferenceStore final : public IPreferenceStore {
  public:
    /// Opens or creates the store file for reading and writing, after a quick integrity check. Throws
    /// PreferenceError when it cannot be opened, cannot be written (a read-only file or folder) or is
    /// damaged; a damaged file is left exactly as it was.
    explicit PreferenceStore(const std::filesystem::path& file);
    /// Closes the file; an open transaction is rolled back.
    ~PreferenceStore() override;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int def) const override;
    float GetFloat(std::string_view key, float def) const override;
    std::string GetString(std::string_view key, std::string_view def) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void BeginTransaction() override;
    void CommitTransaction() override;
    void RollbackTransaction() noexcept override;

  private:
    class Database;
    std::unique_ptr<Database> m_db;
    int m_depth = 0;
    bool m_rollbackOnly = false;
};

}  // namespace engine
