#pragma once
// Read-only access to the parts of a workbook's zip package.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct zip;

namespace zumzum {

class XlsxArchive {
  public:
    /// Opens the package for reading only (others may hold it open); throws TableGenError when it cannot.
    explicit XlsxArchive(const std::filesystem::path& path);
    ~XlsxArchive();
    XlsxArchive(const XlsxArchive&) = delete;
    XlsxArchive& operator=(const XlsxArchive&) = delete;

    /// The bytes of a part by its name inside the package; nullopt when there is no such part.
    std::optional<std::string> Read(std::string_view partName) const;

  private:
    zip* m_zip = nullptr;
    std::string m_path;
};

}  // namespace zumzum
