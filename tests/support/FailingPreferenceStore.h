#pragma once
// Wraps a preference store and fails its Nth write (counted from 1 over every set and delete), as a full
// disk would: the failing write throws PreferenceError and reaches nothing.
#include "engine/prefs/IPreferenceStore.h"
#include "engine/prefs/PreferenceError.h"

namespace zumzum::test {

class FailingPreferenceStore final : public engine::IPreferenceStore {
  public:
    FailingPreferenceStore(engine::IPreferenceStore& inner, int failingWrite)
        : m_inner(inner), m_failingWrite(failingWrite) {}

    /// Writes attempted so far, the failed one included.
    int Writes() const { return m_writes; }

    bool HasKey(std::string_view key) const override { return m_inner.HasKey(key); }
    int GetInt(std::string_view key, int def) const override { return m_inner.GetInt(key, def); }
    float GetFloat(std::string_view key, float def) const override { return m_inner.GetFloat(key, def); }
    std::string GetString(std::string_view key, std::string_view def) const override {
        return m_inner.GetString(key, def);
    }
    void SetInt(std::string_view key, int value) override {
        CountWrite();
        m_inner.SetInt(key, value);
    }
    void SetFloat(std::string_view key, float value) override {
        CountWrite();
        m_inner.SetFloat(key, value);
    }
    void SetString(std::string_view key, std::string_view value) override {
        CountWrite();
        m_inner.SetString(key, value);
    }
    void DeleteKey(std::string_view key) override {
        CountWrite();
        m_inner.DeleteKey(key);
    }
    void DeleteAll() override {
        CountWrite();
        m_inner.DeleteAll();
    }
    void BeginTransaction() override { m_inner.BeginTransaction(); }
    void CommitTransaction() override { m_inner.CommitTransaction(); }
    void RollbackTransaction() noexcept override { m_inner.RollbackTransaction(); }

  private:
    void CountWrite() {
        if (++m_writes == m_failingWrite) throw engine::PreferenceError("injected write failure");
    }

    engine::IPreferenceStore& m_inner;
    int m_failingWrite;
    int m_writes = 0;
};

}  // namespace zumzum::test
