// zumzum-tablegen: turns a workbook, or a table's CSV source, into a configuration table's texts, or a
// workbook into the player store's accessors.
#include <CLI/CLI.hpp>

#include <iostream>

#include "tools/tablegen/TableGenCommand.h"

int main(int argc, char** argv) {
    CLI::App app{
        "Writes a table's data object, classes and importer settings from a workbook or a table source "
        "folder\n"
        "(one <number>_<sheet name>.csv per sheet):\n"
        "  zumzum-tablegen [--single-sheet] <workbook.xlsx> <TableName> <out-dir>\n"
        "  zumzum-tablegen [--single-sheet] --from-csv <table-source-dir> <TableName> <out-dir>\n"
        "or the player store's accessors from rows [name, type, default, comment]:\n"
        "  zumzum-tablegen --localdata <workbook.xlsx> <out-dir>"};
    // The parse writes straight into this request, so it must be declared before the options that
    // are bound to it.
    zumzum::TableGenRequest request;
    // The option pointers are kept only to declare the exclusions below.
    auto* localData =
        app.add_flag("--localdata", request.localData, "write LocalData.gen.inc from the first sheet");
    auto* fromCsv = app.add_flag("--from-csv", request.fromCsv, "read the table from its CSV source folder");
    auto* singleSheet =
        app.add_flag("--single-sheet", request.singleSheet, "write the older single-sheet layout (m_sheet1)");
    // Combining --localdata with either of the other two flags is a parse error, while --from-csv
    // and --single-sheet may be given together.
    localData->excludes(fromCsv)->excludes(singleSheet);
    // One list takes every positional in the order typed. At least one is required here, and the
    // parser does not check their number against the chosen mode.
    app.add_option("arguments", request.arguments,
                   "workbook or source folder, table name (not with --localdata) and output folder")
        ->required();
    CLI11_PARSE(app, argc, argv);
    // The command's result becomes the exit code.
    return zumzum::TableGenCommand::Run(request, std::cout, std::cerr);
}
