// A workbook's sheet part and shared strings, packaged as a workbook: the input is the sheet part's XML, then
// optionally a NUL byte and the shared-strings part's XML.
#include "fuzz/FuzzInput.h"
#include "support/RawPackage.h"
#include "tools/tablegen/TableGenError.h"
#include "tools/tablegen/XlsxReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zumzum::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = zumzum::fuzz::Text(data, size);
    const std::size_t nul = input.find('\0');
    // The package skeleton names one sheet part and, given any items, the shared strings; both are replaced.
    zumzum::test::RawPackage package = zumzum::test::RawPackage::Workbook({{"Sheet1", ""}}, "<si/>");
    package.Part("xl/worksheets/sheet1.xml", std::string(input.substr(0, nul)));
    package.Part("xl/sharedStrings.xml",
                 nul == std::string_view::npos ? std::string("<sst/>") : std::string(input.substr(nul + 1)));
    const std::filesystem::path book = zumzum::fuzz::Scratch() / "book.xlsx";
    package.Save(book);
    try {
        zumzum::XlsxReader::OrvaneExcelToListMui(book);
    } catch (const zumzum::TableGenError&) {
    }
    return 0;
}
