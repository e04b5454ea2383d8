/*
 * Writes zip packages through libzip and composes the XML parts of a minimal workbook. Workbook
 * only fills the map of parts; the disk is not touched until Save, which can be called after
 * further parts have been added or replaced.
 */
#include "support/RawPackage.h"

#include <zip.h>

#include <stdexcept>

namespace zumzum::test {

// An existing file at the path is replaced, not extended.
void RawPackage::Save(const std::filesystem::path& path) const {
    int error = 0;
    zip_t* archive = zip_open(path.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) throw std::runtime_error("cannot create " + path.string());
    for (const auto& [name, bytes] : m_parts) {
        // The zero leaves the bytes with this object: libzip reads them in place when the archive
        // is closed, so the parts must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE) < 0) {
            // Adding takes over the source only when it succeeds, so after a failure it is still
            // to be freed here; a null source is accepted.
            zip_source_free(source);
            zip_discard(archive);
            throw std::runtime_error("cannot add " + name);
        }
    }
    if (zip_close(archive) != 0) {
        // A failed close leaves the archive open, and discarding releases it.
        zip_discard(archive);
        throw std::runtime_error("cannot write " + path.string());
    }
}

// Names and XML are inserted as given, so the caller must escape special characters.
RawPackage RawPackage::Workbook(const std::vector<std::pair<std::string, std::string>>& sheets,
                                const std::string& sharedItems) {
    const std::string main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const std::string relations = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    std::string list;
    std::string links;
    RawPackage package;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const std::string id = "rId" + std::to_string(i + 1);
        // With three sheets the first gets id rId1 but part sheet3.xml, so a reader that goes by
        // part numbers instead of relationships gets the wrong sheet.
        const std::string part = "worksheets/sheet" + std::to_string(sheets.size() - i) + ".xml";
        list += "<sheet name=\"" + sheets[i].first + "\" sheetId=\"" + std::to_string(i + 1) + "\" r:id=\"" +
                id + "\"/>";
        links +=
            "<Relationship Id=\"" + id + "\" Type=\"" + relations + "/worksheet\" Target=\"" + part + "\"/>";
        package.Part("xl/" + part, "<worksheet xmlns=\"" + main + "\"><sheetData>" + sheets[i].second +
                                       "</sheetData></worksheet>");
    }
    if (!sharedItems.empty()) {
        // This target is absolute, while those of the sheets are relative to the xl folder, so a
        // reader has to resolve both forms.
        links += "<Relationship Id=\"rIdS\" Type=\"" + relations +
                 "/sharedStrings\" Target=\"/xl/sharedStrings.xml\"/>";
        package.Part("xl/sharedStrings.xml", "<sst xmlns=\"" + main + "\">" + sharedItems + "</sst>");
    }
    package.Part("_rels/.rels",
                 "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                 "<Relationship Id=\"rId1\" Type=\"" +
                     relations + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
    package.Part("xl/workbook.xml", "<workbook xmlns=\"" + main + "\" xmlns:r=\"" + relations +
                                        "\"><sheets>" + list + "</sheets></workbook>");
    package.Part("xl/_rels/workbook.xml.rels",
                 "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
                     links + "</Relationships>");
    return package;
}

}  // namespace zumzum::test
