// zumzum-tablegen: turns a workbook, or a table's CSV source, into a configuration table's texts, or a
// workbook into the player store's accessors.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "tools/tablegen/CsvTableGenerator.h"
#include "tools/tablegen/OutputFile.h"
#include "tools/tablegen/TableGenerator.h"
#include "tools/tablegen/XlsxReader.h"

namespace {

struct Options {
    bool localData = false;
    bool fromCsv = false;
    bool singleSheet = false;
    std::vector<std::string> arguments;
};

std::vector<zumzum::GeneratedFile> Generate(const Options& options) {
    const auto& arguments = options.arguments;
    const auto layout = options.singleSheet ? zumzum::TableLayout::SingleSheet : zumzum::TableLayout::Sheets;
    if (options.fromCsv) return zumzum::CsvTableGenerator::Table(arguments[0], arguments[1], layout);
    const zumzum::Workbook workbook = zumzum::XlsxReader::OrvaneExcelToListMui(arguments[0]);
    if (options.localData) return {zumzum::TableGenerator::LocalData(workbook)};
    return zumzum::TableGenerator::Table(workbook, arguments[1], layout);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "Writes a table's data object, classes and importer settings from a workbook or a table source "
        "folder\n"
        "(one <number>_<sheet name>.csv per sheet):\n"
        "  zumzum-tablegen [--single-sheet] <workbook.xlsx> <TableName> <out-dir>\n"
        "  zumzum-tablegen [--single-sheet] --from-csv <table-source-dir> <TableName> <out-dir>\n"
        "or the player store's accessors from rows [name, type, default, comment]:\n"
        "  zumzum-tablegen --localdata <workbook.xlsx> <out-dir>"};
    Options options;
    auto* localData =
        app.add_flag("--localdata", options.localData, "write LocalData.gen.inc from the first sheet");
    auto* fromCsv = app.add_flag("--from-csv", options.fromCsv, "read the table from its CSV source folder");
    auto* singleSheet =
        app.add_flag("--single-sheet", options.singleSheet, "write the older single-sheet layout (m_sheet1)");
    localData->excludes(fromCsv)->excludes(singleSheet);
    app.add_option("arguments", options.arguments,
                   "workbook or source folder, table name (not with --localdata) and output folder")
        ->required();
    CLI11_PARSE(app, argc, argv);

    const std::size_t expected = options.localData ? 2 : 3;
    if (options.arguments.size() != expected) {
        std::fprintf(stderr, "zumzum-tablegen: expected %zu arguments, got %zu (see --help)\n", expected,
                     options.arguments.size());
        return 2;
    }
    try {
        const auto files = Generate(options);
        for (const auto& file : files) {
            zumzum::OutputFile::Write(options.arguments.back(), file);
            std::printf("wrote %s\n", file.fileName.c_str());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zumzum-tablegen: %s\n", error.what());
        return 1;
    }
    return 0;
}
