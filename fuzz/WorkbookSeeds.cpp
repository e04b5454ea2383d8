// Writes the workbook target's seeds from the shipped table sources: each sheet part of the workbook the
// generator writes from a table, with its shared strings, in the target's input form.
//   fuzz_workbook_seeds <tables folder> <seed folder>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "support/TempDir.h"
#include "tools/tablegen/CsvWorkbookWriter.h"
#include "tools/tablegen/TableGenError.h"
#include "tools/tablegen/XlsxArchive.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: fuzz_workbook_seeds <tables folder> <seed folder>\n", stderr);
        return 2;
    }
    const std::filesystem::path seeds = argv[2];
    std::filesystem::create_directories(seeds);
    const zumzum::test::TempDir scratch;
    try {
        for (const auto& table : std::filesystem::directory_iterator(argv[1])) {
            if (!table.is_directory()) continue;
            const std::filesystem::path book = scratch / "book.xlsx";
            zumzum::CsvWorkbookWriter::Write(table.path(), book);
            const zumzum::XlsxArchive archive(book);
            const std::string shared = archive.Read("xl/sharedStrings.xml").value_or("<sst/>");
            for (int n = 1;; ++n) {
                const auto sheet = archive.Read("xl/worksheets/sheet" + std::to_string(n) + ".xml");
                if (!sheet) break;
                const std::string name = table.path().filename().string() + "-" + std::to_string(n);
                std::ofstream(seeds / name, std::ios::binary) << *sheet << '\0' << shared;
            }
        }
    } catch (const zumzum::TableGenError& error) {
        std::fprintf(stderr, "fuzz_workbook_seeds: %s\n", error.what());
        return 1;
    }
    return 0;
}
