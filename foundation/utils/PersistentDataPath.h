#pragma once
// Where the application's persistent data folder is: one settable provider, wired at start-up to the
// platform's data-folder module.
#include <functional>
#include <string>

namespace zumzum {

class PersistentDataPath {
  public:
    using Provider = std::function<std::string()>;
    /// Replaces the provider; an empty provider means "not known yet".
    static void SetProvider(Provider provider);
    /// The folder's path; empty while no provider is set.
    static std::string Get();

  private:
    static Provider& Current();
};

}  // namespace zumzum
