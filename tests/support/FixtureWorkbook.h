#pragma once
// Builds .xlsx workbooks for tests with libxlsxwriter: sheets of text, numbers, rich text, formulas and
// flags.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace zumzum::test {

class FixtureWorkbook {
  public:
    /// One run of a rich text and whether it is bold.
    using Run = std::pair<std::string, bool>;

    /// Strings go to the shared-string part, or inline into the sheets when `inlineStrings` is set.
    explicit FixtureWorkbook(bool inlineStrings = false) : m_inlineStrings(inlineStrings) {}

    /// Starts a sheet; the cells below go to it. Rows and columns count from 0.
    FixtureWorkbook& Sheet(std::string name);
    FixtureWorkbook& Text(int row, int column, std::string text);
    FixtureWorkbook& Number(int row, int column, double value);
    FixtureWorkbook& RichText(int row, int column, std::vector<Run> runs);
    FixtureWorkbook& Formula(int row, int column, std::string formula, double cachedValue);
    FixtureWorkbook& FormulaText(int row, int column, std::string formula, std::string cachedText);
    FixtureWorkbook& Boolean(int row, int column, bool value);
    /// Text rows from row 0; an empty text leaves its cell unwritten.
    FixtureWorkbook& Rows(const std::vector<std::vector<std::string>>& rows);

    /// Writes the workbook; throws std::runtime_error when libxlsxwriter fails.
    void Save(const std::filesystem::path& path) const;

  private:
    enum class Kind { Text, Number, RichText, Formula, FormulaText, Boolean };
    struct Cell {
        int row = 0;
        int column = 0;
        Kind kind = Kind::Text;
        std::string text;  // the text or the formula
        double number = 0;
        std::string cachedText;
        std::vector<Run> runs;
    };
    struct SheetCells {
        std::string name;
        std::vector<Cell> cells;
    };

    static Cell At(int row, int column, Kind kind);
    FixtureWorkbook& Add(Cell cell);

    bool m_inlineStrings;
    std::vector<SheetCells> m_sheets;
};

}  // namespace zumzum::test
