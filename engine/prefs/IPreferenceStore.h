#pragma once
// The persistent key-value preference store: one value per key, of kind int, float or string.
#include <string>
#include <string_view>

namespace engine {

class IPreferenceStore {
  public:
    virtual ~IPreferenceStore() = default;

    /// Whether the key holds a value of any kind.
    virtual bool HasKey(std::string_view key) const = 0;
    /// The key's integer, or `def` when the key is missing or holds another kind.
    virtual int GetInt(std::string_view key, int def) const = 0;
    /// The key's float, or `def` when the key is missing or holds another kind.
    virtual float GetFloat(std::string_view key, float def) const = 0;
    /// The key's text, or `def` when the key is missing or holds another kind.
    virtual std::string GetString(std::string_view key, std::string_view def) const = 0;

    /// Stores the value, replacing any value of the key; durable on return unless a transaction is open.
    /// Every write throws PreferenceError when the store cannot write.
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    /// Removes the key; a missing key is not an error.
    virtual void DeleteKey(std::string_view key) = 0;
    /// Removes every key.
    virtual void DeleteAll() = 0;

    /// Opens a transaction level; levels nest and join the outermost one. Use PreferenceTransaction.
    virtual void BeginTransaction() = 0;
    /// Closes a level as agreed; the outermost level stores every change at once.
    /// Throws PreferenceError when an inner level was rolled back or the commit failed (nothing is stored
    /// then).
    virtual void CommitTransaction() = 0;
    /// Closes a level as failed: the whole transaction will be undone, at once for the outermost level.
    virtual void RollbackTransaction() noexcept = 0;
};

}  // namespace engine
