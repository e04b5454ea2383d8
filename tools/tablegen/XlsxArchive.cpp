#include "tools/tablegen/XlsxArchive.h"

#include <zip.h>

#include "tools/tablegen/TableGenError.h"

namespace zumzum {
namespace {

// Parts larger than this are not workbook parts a table comes from; refusing them bounds memory.
constexpr zip_uint64_t kMaxPartBytes = 256u * 1024u * 1024u;

}  // namespace

XlsxArchive::XlsxArchive(const std::filesystem::path& path) : m_path(path.string()) {
    int error = 0;
    m_zip = zip_open(m_path.c_str(), ZIP_RDONLY, &error);
    if (!m_zip) {
        zip_error_t details;
        zip_error_init_with_code(&details, error);
        const std::string reason = zip_error_strerror(&details);
        zip_error_fini(&details);
        throw TableGenError("cannot open workbook " + m_path + ": " + reason);
    }
}

XlsxArchive::~XlsxArchive() {
    zip_discard(m_zip);
}

std::optional<std::string> XlsxArchive::Read(std::string_view partName) const {
    const std::string name(partName);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(m_zip, name.c_str(), 0, &stat) != 0) return std::nullopt;
    if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > kMaxPartBytes)
        throw TableGenError("workbook " + m_path + ": part " + name + " is too large to read");
    zip_file_t* file = zip_fopen_index(m_zip, stat.index, 0);
    if (!file)
        throw TableGenError("workbook " + m_path + ": cannot read " + name + ": " + zip_strerror(m_zip));
    std::string bytes(stat.size, '\0');
    const zip_int64_t read = zip_fread(file, bytes.data(), bytes.size());
    zip_fclose(file);
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size)
        throw TableGenError("workbook " + m_path + ": " + name + " is damaged");
    return bytes;
}

}  // namespace zumzum
