/*
 * Runs one parsed request: checks the argument count, generates all files in memory, then saves
 * them one by one. Generate picks the source and the kind of output from the request's flags.
 * Exceptions end in Run, which turns them into an error line and an exit code.
 */
#include "tools/tablegen/TableGenCommand.h"

#include <exception>

#include "tools/tablegen/CsvTableGenerator.h"
#include "tools/tablegen/OutputFile.h"
#include "tools/tablegen/TableGenerator.h"
#include "tools/tablegen/XlsxReader.h"

namespace zumzum {
namespace {

constexpr const char* kToolName = "zumzum-tablegen: ";

std::vector<GeneratedFile> Generate(const TableGenRequest& request) {
    const auto& arguments = request.arguments;
    const auto layout = request.singleSheet ? TableLayout::SingleSheet : TableLayout::Sheets;
    if (request.fromCsv) return CsvTableGenerator::Table(arguments[0], arguments[1], layout);
    const Workbook workbook = XlsxReader::OrvaneExcelToListMui(arguments[0]);
    if (request.localData) return {TableGenerator::LocalData(workbook)};
    return TableGenerator::Table(workbook, arguments[1], layout);
}

}  // namespace

int TableGenCommand::Run(const TableGenRequest& request, std::ostream& out, std::ostream& err) {
    // Local data takes no table name, hence one argument fewer. The count must be settled before
    // Generate, which indexes the arguments unchecked.
    const std::size_t expected = request.localData ? 2 : 3;
    if (request.arguments.size() != expected) {
        err << kToolName << "expected " << expected << " arguments, got " << request.arguments.size()
            << " (see --help)\n";
        return 2;
    }
    try {
        // Generate finishes before the first save, so a refused source writes nothing. When a
        // later save fails, the files already reported stay in place.
        for (const auto& file : Generate(request)) {
            // The output folder is the last argument in both forms, so back() fits either count.
            OutputFile::Write(request.arguments.back(), file);
            out << "wrote " << file.fileName << "\n";
        }
    } catch (const std::exception& error) {
        err << kToolName << error.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace zumzum
