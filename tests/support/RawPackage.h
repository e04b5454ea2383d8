#pragma once
// Writes a zip package from named parts, for workbook forms a workbook writer does not produce.
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zumzum::test {

class RawPackage {
  public:
    RawPackage& Part(std::string name, std::string bytes) {
        m_parts[std::move(name)] = std::move(bytes);
        return *this;
    }
    /// Writes the package; throws std::runtime_error when libzip fails.
    void Save(const std::filesystem::path& path) const;

    /// A workbook whose sheets (name, the XML inside sheetData) are listed in this order while their parts
    /// are numbered the other way round, with the shared-string items (<si> elements) when given.
    static RawPackage Workbook(const std::vector<std::pair<std::string, std::string>>& sheets,
                               const std::string& sharedItems = "");

  private:
    std::map<std::string, std::string> m_parts;
};

}  // namespace zumzum::test
