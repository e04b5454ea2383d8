/*
 * Runs the command in-process with string streams in place of the console and checks its exit
 * code, messages and saved files. The code is 0 on success, 1 when the table is refused and 2 for
 * wrong usage.
 */
#include "tools/tablegen/TableGenCommand.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/TempDir.h"

namespace zumzum {
namespace {

class TableGenCommandRun : public ::testing::Test {
  protected:
    // A table source folder of one sheet with the given type row.
    TableGenRequest FromCsv(const std::string& typeRow) {
        // The sheet is reported as "Main", so the "1_" in front and the extension are not part of
        // its name. The second column is m_Name, which puts its type in cell B3.
        std::filesystem::create_directories(m_dir / "Gear");
        std::ofstream(m_dir / "Gear" / "1_Main.csv", std::ios::binary) << "编号,名字\nm_Id,m_Name\n"
                                                                       << typeRow << "\n1,剑\n";
        return {.fromCsv = true, .arguments = {(m_dir / "Gear").string(), "Gear", (m_dir / "out").string()}};
    }

    int Run(const TableGenRequest& request) { return TableGenCommand::Run(request, m_out, m_err); }

    test::TempDir m_dir;
    std::ostringstream m_out;
    std::ostringstream m_err;
};

TEST_F(TableGenCommandRun, SavesEveryTextOfAKnownTable) {
    EXPECT_EQ(Run(FromCsv("int,string")), 0) << m_err.str();
    EXPECT_EQ(m_out.str(),
              "wrote Gear.asset\nwrote GearInfo.gen.h\nwrote GearInfo.gen.cpp\n"
              "wrote GearInfo.gen.h.meta\n");
    EXPECT_TRUE(std::filesystem::exists(m_dir / "out" / "GearInfo.gen.cpp"));
}

TEST_F(TableGenCommandRun, AColumnOfAnUnknownTypeFailsTheRunAndSavesNothing) {
    EXPECT_EQ(Run(FromCsv("int,Color")), 1);
    // rfind with position 0 matches at the start only, so this tests for a prefix.
    EXPECT_EQ(m_err.str().rfind("zumzum-tablegen: cell B3 of sheet \"Main\": the field \"m_Name\" has the "
                                "unknown type \"Color\"",
                                0),
              0u)
        << m_err.str();
    EXPECT_EQ(m_out.str(), "");
    // Even the output folder is absent, so the refusal comes before anything is written.
    EXPECT_FALSE(std::filesystem::exists(m_dir / "out"));
}

TEST_F(TableGenCommandRun, AWrongArgumentCountIsAUsageError) {
    TableGenRequest request = FromCsv("int,string");
    // Drops the output folder, leaving two arguments.
    request.arguments.pop_back();
    EXPECT_EQ(Run(request), 2);
    EXPECT_EQ(m_err.str(), "zumzum-tablegen: expected 3 arguments, got 2 (see --help)\n");
}

}  // namespace
}  // namespace zumzum
