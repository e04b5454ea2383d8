// zumzum-tablegen: turns a workbook into a configuration table's texts, or into the player store's accessors.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "tools/tablegen/OutputFile.h"
#include "tools/tablegen/TableGenerator.h"
#include "tools/tablegen/XlsxReader.h"

namespace {

std::vector<zumzum::GeneratedFile> Generate(bool localData, const std::vector<std::string>& arguments) {
    const zumzum::Workbook workbook = zumzum::XlsxReader::OrvaneExcelToListMui(arguments[0]);
    if (localData) return {zumzum::TableGenerator::LocalData(workbook)};
    return zumzum::TableGenerator::Table(workbook, arguments[1]);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "Writes a table's data object, classes and importer settings from a workbook:\n"
        "  zumzum-tablegen <workbook.xlsx> <TableName> <out-dir>\n"
        "or the player store's accessors from rows [name, type, default, comment]:\n"
        "  zumzum-tablegen --localdata <workbook.xlsx> <out-dir>"};
    bool localData = false;
    std::vector<std::string> arguments;
    app.add_flag("--localdata", localData, "write LocalData.gen.inc from the first sheet");
    app.add_option("arguments", arguments, "workbook, table name (not with --localdata) and output folder")
        ->required();
    CLI11_PARSE(app, argc, argv);

    const std::size_t expected = localData ? 2 : 3;
    if (arguments.size() != expected) {
        std::fprintf(stderr, "zumzum-tablegen: expected %zu arguments, got %zu (see --help)\n", expected,
                     arguments.size());
        return 2;
    }
    try {
        const auto files = Generate(localData, arguments);
        for (const auto& file : files) {
            zumzum::OutputFile::Write(arguments.back(), file);
            std::printf("wrote %s\n", file.fileName.c_str());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zumzum-tablegen: %s\n", error.what());
        return 1;
    }
    return 0;
}
