#pragma once
// Where the configuration tables fetch the text of their data objects, by resource id.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zumzum {

class TableSource {
  public:
    /// Gives the data-object text of a resource id, or nullopt when there is none.
    using Provider = std::function<std::optional<std::string>(std::string_view resourceId)>;

    /// Installs the provider (the resource loader); an empty provider leaves every table without data.
    static void SetProvider(Provider provider);
    /// The data-object text of a resource id through the installed provider; nullopt without one.
    static std::optional<std::string> Fetch(std::string_view resourceId);

  private:
    static Provider& Current();
};

}  // namespace zumzum
