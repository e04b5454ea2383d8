/*
 * Checks that going through a temporary workbook gives the same files as reading the CSV folder
 * directly. Sheets are written into a scratch folder and generated by both routes, then compared
 * file by file. A second test redirects TMPDIR to see that nothing stays behind, whether
 * generation succeeds or throws.
 */
#include "tools/tablegen/CsvTableGenerator.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <optional>

#include "support/LogCapture.h"
#include "support/ScratchFolder.h"
#include "tools/tablegen/TableGenError.h"
#include "tools/tablegen/TableGenerator.h"
#include "tools/tablegen/TableSourceFolder.h"

namespace zumzum {
namespace {

// Points the system's temporary folder at a fresh one for the test's life.
class PrivateTemporaryFolder {
  public:
    PrivateTemporaryFolder() {
        // The old value is copied into a string because the pointer from getenv may not outlive
        // the setenv below.
        if (const char* previous = getenv("TMPDIR")) m_previous = previous;
        setenv("TMPDIR", m_folder.Path().c_str(), 1);
    }
    // The body runs before m_folder is destroyed, so TMPDIR stops naming the folder while it still
    // exists.
    ~PrivateTemporaryFolder() {
        if (m_previous)
            setenv("TMPDIR", m_previous->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }
    // A copy would restore the variable a second time, so copying is ruled out.
    PrivateTemporaryFolder(const PrivateTemporaryFolder&) = delete;
    PrivateTemporaryFolder& operator=(const PrivateTemporaryFolder&) = delete;

    /// The names of what the folder holds.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path()))
            names.push_back(entry.path().filename().string());
        return names;
    }

  private:
    test::ScratchFolder m_folder;
    // Empty when TMPDIR was not set at all, which the destructor must tell apart from a set but
    // empty value.
    std::optional<std::string> m_previous;
};

// The stream is a temporary, so the file is flushed and closed when the statement ends and can be
// read at once. An existing sheet is replaced.
void WriteSheet(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Texts a spreadsheet program might turn into something else: numbers with leading zeros or many digits,
// formulas, booleans, blanks around and inside, Chinese, brackets, and texts of the workbook's own escape
// form.
const std::string kAwkwardSheet =
    "编号,名字,数值,标签,开关\n"
    "m_Id,m_Name,m_Values,m_Tags,m_On\n"
    "int,string,List<int>,List<string>,bool\n"
    "1,007,\"1,1000,-1\",\"a,b\",1\n"
    "2,=1+1,,  spaced  ,0\n"
    "3,TRUE,12345678901234567890,\"[x], {y}\",\n"
    "4,  剑 : [锋利] ,2147483647,,1\n"
    "5,_x0041_ and _x005f_x0042_,,_xD800_,1\n";

TEST(CsvTableGenerator, TheWorkbookStepChangesNoCellText) {
    test::ScratchFolder source;
    WriteSheet(source.Path() / "1_Sheet1.csv", kAwkwardSheet);
    // The x cells are no usable types, which does no harm because the head rows of a later sheet
    // are skipped.
    WriteSheet(source.Path() / "2_Sheet2.csv", "a,b,c,d,e\nm_Id,x,x,x,x\nint,x,x,x,x\n5,e,,,0\n");
    const auto direct = TableGenerator::Table(TableSourceFolder::Read(source.Path()), "Gear");
    const auto built = CsvTableGenerator::Table(source.Path(), "Gear");
    ASSERT_EQ(built.size(), direct.size());
    for (std::size_t i = 0; i < built.size(); ++i) {
        EXPECT_EQ(built[i].fileName, direct[i].fileName);
        EXPECT_EQ(built[i].text, direct[i].text) << built[i].fileName;
    }
    // Equal results alone would also hold if both routes altered a text alike, so three awkward
    // names are looked up literally.
    EXPECT_NE(built[0].text.find("     m_Name: =1+1\n"), std::string::npos);
    EXPECT_NE(built[0].text.find("     m_Name:   剑 : [锋利] \n"), std::string::npos);
    EXPECT_NE(built[0].text.find("     m_Name: _x0041_ and _x005f_x0042_\n"), std::string::npos);
}

TEST(CsvTableGenerator, TheTemporaryWorkbookIsRemovedAfterSuccessAndRefusal) {
    test::ScratchFolder source;
    // Built after source, so the source folder cannot end up among the entries counted below.
    PrivateTemporaryFolder temporary;
    WriteSheet(source.Path() / "1_Sheet1.csv", kAwkwardSheet);
    EXPECT_EQ(CsvTableGenerator::Table(source.Path(), "Gear", TableLayout::SingleSheet).size(), 4u);
    EXPECT_EQ(temporary.Entries(), std::vector<std::string>{});

    WriteSheet(source.Path() / "1_Sheet1.csv", "id\nm_Key\nint\n1\n");
    EXPECT_THROW(CsvTableGenerator::Table(source.Path(), "Gear"), TableGenError) << "no m_Id column";
    EXPECT_EQ(temporary.Entries(), std::vector<std::string>{});
}

}  // namespace
}  // namespace zumzum
