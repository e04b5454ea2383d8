/*
 * Saves one generated text by writing it to a ".tmp" neighbour and renaming that over the target.
 * Both names lie in the same folder, so the rename stays within one directory.
 */
#include "tools/tablegen/OutputFile.h"

#include <fstream>
#include <string>
#include <system_error>

#include "tools/tablegen/TableGenError.h"

namespace zumzum {

void OutputFile::Write(const std::filesystem::path& folder, const GeneratedFile& file) {
    std::error_code error;
    // The error is not checked here: without the folder the stream fails to open, and the flush
    // check below throws.
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path target = folder / file.fileName;
    const std::filesystem::path temporary = folder / (file.fileName + ".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(file.text.data(), static_cast<std::streamsize>(file.text.size()));
        if (!out.flush()) throw TableGenError("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, target, error);
    if (error) {
        // The reason is copied first because remove overwrites the same error object.
        const std::string reason = error.message();
        std::filesystem::remove(temporary, error);
        throw TableGenError("cannot save " + target.string() + ": " + reason);
    }
}

}  // namespace zumzum
