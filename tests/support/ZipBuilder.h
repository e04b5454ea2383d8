/*
 * Collects entries first and does all the libzip work in `Build`, which writes into a growable
 * memory source, closes the archive and reads the finished bytes back. Folders go in before files,
 * whatever the order in which they were added. `Build` leaves the collected entries untouched, and
 * its failures surface as std::runtime_error.
 */
#pragma once
// Builds zip archives in memory for pack tests.
#include <zip.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace zumzum::test {

class ZipBuilder {
  public:
    /// Adds a file entry; `stored` keeps its bytes uncompressed, so a test can find and damage them.
    ZipBuilder& Add(std::string path, std::string content, bool stored = false) {
        m_files.push_back({std::move(path), std::move(content), stored});
        return *this;
    }
    /// Adds a folder entry ("name/").
    ZipBuilder& AddFolder(std::string path) {
        m_folders.push_back(std::move(path));
        return *this;
    }
    /// The archive's bytes.
    std::vector<std::uint8_t> Build() const {
        zip_error_t error;
        zip_error_init(&error);
        // No initial data: libzip allocates the buffer and lets it grow as the archive is written.
        zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &error);
        zip_t* archive = memory ? zip_open_from_source(memory, ZIP_TRUNCATE, &error) : nullptr;
        zip_error_fini(&error);
        if (!archive) throw std::runtime_error("zip builder: cannot start an archive");
        // Closing or discarding the archive releases its reference to the source. This extra one
        // keeps the buffer alive for `ReadAll`, and both `ReadAll` and `Fail` give it back.
        zip_source_keep(memory);
        for (const std::string& folder : m_folders)
            if (zip_dir_add(archive, folder.c_str(), ZIP_FL_ENC_UTF_8) < 0) Fail(archive, memory);
        for (const File& file : m_files) {
            // The final 0 tells libzip not to free the data. It isn't copied either and is read
            // only at zip_close, so the strings in `m_files` must stay unchanged until then.
            zip_source_t* content = zip_source_buffer(archive, file.content.data(), file.content.size(), 0);
            zip_int64_t index =
                content ? zip_file_add(archive, file.path.c_str(), content, ZIP_FL_ENC_UTF_8) : -1;
            if (index < 0) {
                // zip_file_add takes over the content source only when it succeeds; after a
                // failure it still belongs to the caller.
                if (content) zip_source_free(content);
                Fail(archive, memory);
            }
            if (file.stored)
                zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
        }
        // The entries are compressed and written here. A failed close leaves the archive open, so
        // `Fail` can still read its error and discard it.
        if (zip_close(archive) != 0) Fail(archive, memory);
        return ReadAll(memory);
    }

  private:
    struct File {
        std::string path;
        std::string content;
        bool stored;
    };

    [[noreturn]] static void Fail(zip_t* archive, zip_source_t* memory) {
        // Copied before the discard, because the message belongs to the archive.
        std::string reason = zip_strerror(archive);
        zip_discard(archive);
        zip_source_free(memory);
        throw std::runtime_error("zip builder: " + reason);
    }

    static std::vector<std::uint8_t> ReadAll(zip_source_t* memory) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        std::vector<std::uint8_t> bytes;
        if (zip_source_stat(memory, &stat) == 0 && zip_source_open(memory) == 0) {
            bytes.resize(stat.size);
            zip_int64_t got = zip_source_read(memory, bytes.data(), bytes.size());
            zip_source_close(memory);
            // A short or failed read drops the partial bytes, so it ends in the same exception as
            // a source that can't be opened.
            if (got != static_cast<zip_int64_t>(bytes.size())) bytes.clear();
        }
        zip_source_free(memory);
        if (bytes.empty()) throw std::runtime_error("zip builder: cannot read the archive back");
        return bytes;
    }

    std::vector<File> m_files;
    std::vector<std::string> m_folders;
};

}  // namespace zumzum::test
