#include "tools/resindex/ResourceIndexBuilder.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/assets/AnimationClip.h"
#include "engine/assets/AssetName.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/FileBytes.h"
#include "engine/assets/Material.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TemplateShape.h"
#include "engine/audio/AudioClip.h"
#include "foundation/resources/FolderIndexClass.h"
#include "foundation/resources/ResourceItemInfo.h"
#include "foundation/utils/Commonfun.h"

namespace zumzum {
namespace {
namespace fs = std::filesystem;
using OrderedJson = nlohmann::ordered_json;

constexpr std::string_view kAtlasFolderExtension = ".spriteatlas";
constexpr std::string_view kDescriptionExtension = "spriteatlas";
// The configuration tables' sources: the table generator's input, copied but not indexed.
constexpr std::string_view kTableSourcesFolder = "tables";
// The files the last run wrote, kept in the output folder.
constexpr std::string_view kWrittenList = ".resindex-files";

std::vector<std::string> SortedFiles(const fs::path& root, std::vector<std::string>& errors) {
    std::vector<std::string> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        // Hidden files (editor and version-control leftovers) are no assets.
        if (it->path().filename().string().starts_with('.')) {
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file()) files.push_back(fs::relative(it->path(), root).generic_string());
    }
    if (error) errors.push_back(root.string() + ": cannot be read: " + error.message());
    std::sort(files.begin(), files.end());
    return files;
}

std::optional<std::string> ReadText(const fs::path& path) {
    std::optional<std::vector<std::uint8_t>> bytes = engine::FileBytes::Read(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

// Why the asset's content would not load as its kind; empty when it would (or when the kind is not read
// here).
std::string ContentProblem(ResourceType kind, const std::string& file, const std::string& name,
                           const std::string& text) {
    auto json = [&] { return nlohmann::json::parse(text, nullptr, false); };
    switch (kind) {
        case ResourceType::Stamplets:
        case ResourceType::FBX:
            return engine::TemplateShape::Problem(json());
        case ResourceType::Datalith: {
            if (file.ends_with(".asset")) return text.empty() ? "a table data object must not be empty" : "";
            nlohmann::json document = json();
            bool shaped = document.is_object() && document.contains("type") && document["type"].is_string() &&
                          document.contains("fields") && document["fields"].is_object();
            return shaped ? "" : "a data object must read {\"type\": name, \"fields\": {...}}";
        }
        case ResourceType::Materials:
            return engine::Material::Parse(text, name, name) ? "" : "not a material description";
        case ResourceType::AnimationClip:
            return engine::AnimationClip::Parse(text, name, name) ? "" : "not an animation clip description";
        case ResourceType::AudioClip:
            return engine::AudioClip::FromWav(name, std::vector<std::uint8_t>(text.begin(), text.end()))
                       ? ""
                       : "not a PCM WAV file";
        default:
            return "";
    }
}

class Planner {
  public:
    explicit Planner(const fs::path& root) : m_root(root) {}

    ResourceIndexPlan Run() {
        m_plan.files = SortedFiles(m_root, m_plan.errors);
        m_fileSet.insert(m_plan.files.begin(), m_plan.files.end());
        for (const std::string& file : m_plan.files)
            Visit(file);
        for (const std::string& atlasFolder : m_atlasFolders)
            if (!m_describedAtlasFolders.contains(atlasFolder))
                Error(atlasFolder, "an atlas folder needs its description <atlas id>.spriteatlas");
        return std::move(m_plan);
    }

  private:
    void Error(const std::string& file, const std::string& problem) {
        m_plan.errors.push_back(file + ": " + problem);
    }

    void Visit(const std::string& file) {
        std::vector<std::string> parts = Commonfun::GetDirectoryList(file);
        if (parts.size() < 3) return;  // beside the type folders: copied, not indexed
        if (parts[0] == kTableSourcesFolder) return;
        ResourceType kind = ResourceTypeOfText(parts[1]);
        if (kind == ResourceType::None) return Error(file, "unknown type folder '" + parts[1] + "'");
        if (parts.size() == 3) return Error(file, "an asset must lie in a folder under its type folder");
        if (kind == ResourceType::SpriteAtlas) return VisitAtlasFile(file, parts);
        ResourceItemInfo row = RowOf(file);
        if (!CheckContent(kind, file, row.id)) return;
        AddRow(row, file, kind, true);
    }

    void VisitAtlasFile(const std::string& file, const std::vector<std::string>& parts) {
        if (!parts[2].ends_with(kAtlasFolderExtension) || parts.size() != 4)
            return Error(file, "atlas files lie directly in a folder <atlas id>.spriteatlas");
        std::string folder = parts[0] + "/" + parts[1] + "/" + parts[2];
        m_atlasFolders.insert(folder);
        if (engine::AssetName::ExtensionOf(file) != kDescriptionExtension) return;  // the picture
        ResourceItemInfo row = RowOf(file);
        if (row.id != row.atlas)
            return Error(file,
                         "an atlas description is named after its atlas: " + row.atlas + ".spriteatlas");
        std::optional<std::string> text = ReadText(m_root / file);
        std::unique_ptr<engine::SpriteAtlas> atlas = text ? engine::SpriteAtlas::Parse(*text, file) : nullptr;
        if (!atlas) return Error(file, "not a sprite atlas description");
        if (!m_fileSet.contains(atlas->Picture()))
            return Error(file, "its picture " + atlas->Picture() + " is missing");
        m_describedAtlasFolders.insert(folder);
        AddRow(row, file, ResourceType::SpriteAtlas, true);
        for (const engine::Sprite& sprite : atlas->Sprites()) {
            ResourceItemInfo picture = row;
            picture.id = sprite.name;
            AddRow(picture, file, ResourceType::SpriteAtlas, false);
        }
    }

    ResourceItemInfo RowOf(const std::string& file) const {
        return ResourceItemInfo((m_root / file).string(), m_root.string());
    }

    bool CheckContent(ResourceType kind, const std::string& file, const std::string& id) {
        std::optional<std::string> text = ReadText(m_root / file);
        if (!text) {
            Error(file, "cannot be read");
            return false;
        }
        std::string problem = ContentProblem(kind, file, id, *text);
        if (!problem.empty()) Error(file, problem);
        return problem.empty();
    }

    // Adds the row; `listed` puts the id and its asset into the row's folder index object.
    void AddRow(const ResourceItemInfo& row, const std::string& file, ResourceType kind, bool listed) {
        if (row.id.empty()) return Error(file, "an asset needs a file name");
        if (auto [earlier, fresh] = m_idFiles.emplace(row.id, file); !fresh)
            return Error(file, "id '" + row.id + "' is already given by " + earlier->second);
        IndexedFolder* folder = m_plan.folders.Find(row.CrateonName);
        if (folder == nullptr) {
            m_plan.folders.Set(row.CrateonName, IndexedFolder{.kind = kind, .ids = {}, .assets = {}});
            folder = m_plan.folders.Find(row.CrateonName);
        } else if (folder->kind != kind) {
            return Error(file, "folder '" + row.CrateonName + "' already holds assets of kind " +
                                   std::string(ToString(folder->kind)));
        }
        m_plan.rows.push_back(ResourceInfo{.id = row.id,
                                           .type = row.type,
                                           .CrateonName = row.CrateonName,
                                           .atlas = row.atlas,
                                           .DatalithPath = row.DatalithPath});
        if (!listed) return;
        folder->ids.push_back(row.id);
        folder->assets.push_back(file);
    }

    const fs::path m_root;
    ResourceIndexPlan m_plan;
    std::set<std::string> m_fileSet;
    std::map<std::string, std::string> m_idFiles;
    std::set<std::string> m_atlasFolders;
    std::set<std::string> m_describedAtlasFolders;
};

std::string IndexDocument(const ResourceIndexPlan& plan) {
    OrderedJson rows = OrderedJson::array();
    for (const ResourceInfo& row : plan.rows)
        rows.push_back({{"id", row.id},
                        {"type", row.type},
                        {"CrateonName", row.CrateonName},
                        {"atlas", row.atlas},
                        {"DatalithPath", row.DatalithPath}});
    return OrderedJson{{"type", "Resource"}, {"fields", {{"m_sheet1", rows}}}}.dump(2) + "\n";
}

std::string FolderDocument(const std::string& name, const IndexedFolder& folder) {
    std::optional<FolderIndexClass> indexClass = FolderIndexClass::Of(folder.kind);
    OrderedJson fields{{"name", name}, {"ids", folder.ids}};
    if (!indexClass->listField.empty()) fields[std::string(indexClass->listField)] = folder.assets;
    return OrderedJson{{"type", indexClass->className}, {"fields", fields}}.dump(2) + "\n";
}

// Writes only what changed, so the output's times show what a run altered.
bool WriteIfChanged(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::error_code error;
    if (fs::is_regular_file(path, error)) {
        std::optional<std::vector<std::uint8_t>> current = engine::FileBytes::Read(path);
        if (current && *current == bytes) return true;
    }
    fs::create_directories(path.parent_path(), error);
    return engine::FileBytes::WriteAtomically(path, bytes);
}

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// Removes what an earlier run wrote and this one did not (an asset or folder gone from the source), then
// records this run's files. Files that other build steps write into the folder are never touched.
void ReplaceWrittenList(const fs::path& outputRoot, const std::set<std::string>& written) {
    const fs::path list = outputRoot / kWrittenList;
    std::error_code error;
    if (std::optional<std::string> earlier =
            fs::is_regular_file(list, error) ? ReadText(list) : std::nullopt) {
        for (const std::string& file : Commonfun::SplitFromStringList(*earlier, "\n")) {
            std::error_code ignored;
            if (!written.contains(file) && engine::AssetPath::IsSafeRelative(file))
                fs::remove(outputRoot / file, ignored);
        }
    }
    std::string text;
    for (const std::string& file : written)
        text.append(file).append("\n");
    WriteIfChanged(list, Bytes(text));
}

bool IsInside(const fs::path& inner, const fs::path& outer) {
    std::error_code error;
    fs::path a = fs::weakly_canonical(inner, error), b = fs::weakly_canonical(outer, error);
    auto [stop, _] = std::mismatch(b.begin(), b.end(), a.begin(), a.end());
    return stop == b.end();
}
}  // namespace

ResourceIndexPlan ResourceIndexBuilder::Plan(const fs::path& sourceRoot) {
    std::error_code error;
    if (!fs::is_directory(sourceRoot, error)) {
        ResourceIndexPlan plan;
        plan.errors.push_back(sourceRoot.string() + ": not a folder");
        return plan;
    }
    return Planner(sourceRoot).Run();
}

ResourceIndexPlan ResourceIndexBuilder::Build(const fs::path& sourceRoot, const fs::path& outputRoot) {
    if (IsInside(outputRoot, sourceRoot)) {
        ResourceIndexPlan plan;
        plan.errors.push_back(outputRoot.string() + ": the output folder must lie outside the source tree");
        return plan;
    }
    ResourceIndexPlan plan = Plan(sourceRoot);
    if (!plan.errors.empty()) return plan;
    std::set<std::string> written;
    auto write = [&](const std::string& file, const std::vector<std::uint8_t>& bytes) {
        if (engine::AssetPath::IsSafeRelative(file) && WriteIfChanged(outputRoot / file, bytes))
            written.insert(file);
        else
            plan.errors.push_back(file + ": cannot be written");
    };
    for (const std::string& file : plan.files) {
        std::optional<std::vector<std::uint8_t>> bytes = engine::FileBytes::Read(sourceRoot / file);
        if (bytes)
            write(file, *bytes);
        else
            plan.errors.push_back(file + ": cannot be read");
    }
    write("Resource.json", Bytes(IndexDocument(plan)));
    for (const auto& [name, folder] : plan.folders)
        write("AbIndex/" + name + ".json", Bytes(FolderDocument(name, folder)));
    if (plan.errors.empty()) ReplaceWrittenList(outputRoot, written);
    return plan;
}

}  // namespace zumzum
