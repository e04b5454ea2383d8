/*
 * Builds a zip archive in memory with libzip and reads the finished bytes back. Fixed entry times
 * and the given order keep the output repeatable. Closing the archive is what writes it, so the
 * callers' file bytes must stay unchanged until then, and the memory source must outlive the
 * archive.
 */
#include "engine/assets/PackWriter.h"

#include <zip.h>

#include "engine/core/Log.h"

namespace engine {
namespace {
// 1980-01-01 00:00, the earliest time a zip entry can hold.
constexpr zip_uint16_t kDosTime = 0;
// Zip dates hold years since 1980 from bit 9, the month from bit 5 and the day in the low bits:
// year 0, month 1, day 1 gives 33.
constexpr zip_uint16_t kDosDate = (1 << 5) | 1;

std::optional<std::vector<std::uint8_t>> Fail(const std::string& reason) {
    Log::Error("asset pack cannot be written: " + reason);
    return std::nullopt;
}
}  // namespace

std::optional<std::vector<std::uint8_t>> PackWriter::Build(const std::vector<PackFile>& files) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = memory ? zip_open_from_source(memory, ZIP_TRUNCATE, &error) : nullptr;
    // The text is copied before the error object is released.
    std::string opened = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) {
        if (memory) zip_source_free(memory);
        return Fail(opened);
    }
    // The archive owns the source once opened and drops its reference on close or discard. This
    // extra reference keeps the buffer readable afterwards, and each later exit releases it.
    zip_source_keep(memory);
    for (const PackFile& file : files) {
        zip_source_t* content = zip_source_buffer(archive, file.bytes.data(), file.bytes.size(), 0);
        zip_int64_t index =
            content ? zip_file_add(archive, file.path.c_str(), content, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0 ||
            zip_file_set_dostime(archive, static_cast<zip_uint64_t>(index), kDosTime, kDosDate, 0) != 0) {
            // Adding an entry takes ownership of the content only on success, so it is freed here
            // just when the add failed.
            if (index < 0 && content) zip_source_free(content);
            // Taken before the discard, which destroys the archive holding the message.
            std::string reason = file.path + ": " + zip_strerror(archive);
            zip_discard(archive);
            zip_source_free(memory);
            return Fail(reason);
        }
    }
    if (zip_close(archive) != 0) {
        std::string reason = zip_strerror(archive);
        zip_discard(archive);
        zip_source_free(memory);
        return Fail(reason);
    }
    std::vector<std::uint8_t> bytes;
    zip_stat_t stat;
    if (zip_source_stat(memory, &stat) == 0 && zip_source_open(memory) == 0) {
        bytes.resize(static_cast<std::size_t>(stat.size));
        zip_int64_t read = zip_source_read(memory, bytes.data(), bytes.size());
        zip_source_close(memory);
        if (read != static_cast<zip_int64_t>(bytes.size())) bytes.clear();
    }
    zip_source_free(memory);
    if (bytes.empty()) return Fail("the archive's bytes cannot be read back");
    return bytes;
}

}  // namespace engine
