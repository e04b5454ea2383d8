#pragma once
// The runs of zumzum-assettool once its command line is parsed: each writes what it did or found to out,
// one line an entry, and its failures to err, and returns the tool's exit code (0, or 1 after a failure).
#include <ostream>
#include <string>
#include <vector>

namespace zumzum {

class AssetToolCommand {
  public:
    /// Pads each picture file in place to the next multiples of 4; pictures already there are not written.
    static int Pad4(const std::vector<std::string>& pictures, std::ostream& out, std::ostream& err);
    /// Re-centres the picture files on their common size and rewrites those whose size changed.
    static int Centre4(const std::vector<std::string>& pictures, std::ostream& out, std::ostream& err);
    /// Lists the picture files whose width or height is not a multiple of 4.
    static int PassSizefrom4(const std::vector<std::string>& pictures, std::ostream& out, std::ostream& err);
    /// Lists the picture files grouped by folder.
    static int ClassifyBitmap(const std::vector<std::string>& pictures, std::ostream& out, std::ostream& err);
    /// Lists the paths grouped by folder: a "folder:" line, then its paths indented.
    static int SortByFolder(const std::vector<std::string>& paths, std::ostream& out);
    /// Lists each path, one a line.
    static int List(const std::vector<std::string>& paths, std::ostream& out);
    /// Writes name.h, name.cpp, nameEvent.cpp and nameBtn.cpp of a new panel into folder.
    static int PanelTemplate(const std::string& name, const std::string& folder, std::ostream& out,
                             std::ostream& err);
};

}  // namespace zumzum
