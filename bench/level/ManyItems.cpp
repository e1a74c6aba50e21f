/*
 * Builds a copy of the sample content tree in which the Entryway level's items repeat a given
 * number of times. MakeManyItemsContent finds the level folder and its two XML files whatever
 * their letter case, mirrors the rest of the tree with symbolic links, then rewrites those two
 * files through RewriteFile. RewriteFile loads a file with tinyxml2, runs RepeatLayers or
 * RepeatObjectsAndCards on it and saves the result. Both use RepeatChildren to clone the chosen
 * children and CopyName to rename each clone. Errors come back as strings, and an empty string
 * means success.
 */
#include "level/ManyItems.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cctype>
#include <system_error>
#include <tuple>
#include <vector>

namespace Bench {

namespace fs = std::filesystem;
using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

namespace {

// Used only in the error message; the lookup itself goes one folder at a time through FindEntry.
constexpr const char* LevelFolder = "Scenes/Entryway";
constexpr const char* SceneFileName = "Entryway_1.xml";
constexpr const char* DataFileName = "Entryway_1(data).xml";
// Each copy stands this much further right (wrapping on the plane), so the
// copies do not all lie on their original.
constexpr int CopyShift = 256, PlaneWidth = 1024;

bool IsItemName(const char* name) { return name && std::string(name).rfind("i_", 0) == 0; }

// The item on its copy-th place.
std::string CopyName(const std::string& name, int copy) {
    // A name ending in "_p1" gets its last character replaced: "i_vase_a1_p1" with copy 3 gives
    // "i_vase_a1_p3".
    const std::string place = "_p1";
    if (name.size() > place.size() && name.compare(name.size() - place.size(), place.size(), place) == 0)
        return name.substr(0, name.size() - 1) + std::to_string(copy);
    // Any other name gets a suffix: "i_cup" with copy 2 gives "i_cup_2". A name that is exactly
    // "_p1" also lands here, since the test above needs something before the suffix.
    return name + "_" + std::to_string(copy);
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    // The sizes are compared first, so std::equal never reads past the end of b. The cast to
    // unsigned char keeps std::tolower defined for bytes above 127.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The entry of `folder` named `name`, whatever the case of its letters.
fs::path FindEntry(const fs::path& folder, const std::string& name) {
    // With the error_code overload, a missing or unreadable folder yields no entries, so the
    // caller gets an empty path, which it treats as not found.
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (SameIgnoringCase(entry.path().filename().string(), name)) return entry.path();
    return {};
}

// `to` becomes a folder holding a link to every entry of `from`, except
// those the caller writes itself.
std::string LinkEntries(const fs::path& from, const fs::path& to, const std::vector<fs::path>& except) {
    std::error_code error;
    fs::create_directories(to, error);
    if (error) return "cannot make " + to.string() + ": " + error.message();
    // A failed link returns at once. A failed listing leaves the error set after the loop and is
    // reported on the last line.
    for (const fs::directory_entry& entry : fs::directory_iterator(from, error)) {
        if (std::find(except.begin(), except.end(), entry.path()) != except.end()) continue;
        fs::create_symlink(entry.path(), to / entry.path().filename(), error);
        if (error) return "cannot link " + entry.path().string() + ": " + error.message();
    }
    return error ? "cannot list " + from.string() + ": " + error.message() : "";
}

// Every child element of `parent` that `wanted` picks gets `times - 1`
// copies after the last of them, each made by `change(copy, n)`.
template <class Wanted, class Change>
void RepeatChildren(XMLElement* parent, int times, Wanted wanted, Change change) {
    // The originals are collected before anything is inserted, so clones appended to the same
    // parent are never picked or cloned again.
    std::vector<XMLElement*> originals;
    for (XMLElement* child = parent->FirstChildElement(); child; child = child->NextSiblingElement())
        if (wanted(child)) originals.push_back(child);
    // With two picked children A and B and times 3, the parent gains A2, B2, A3, B3 at its end. A
    // times of 1 adds nothing.
    for (int copy = 2; copy <= times; ++copy) {
        for (XMLElement* original : originals) {
            auto* clone = original->DeepClone(parent->GetDocument())->ToElement();
            change(clone, copy);
            parent->InsertEndChild(clone);
        }
    }
}

std::string RepeatLayers(XMLDocument& scene, int times) {
    XMLElement* root = scene.RootElement();
    XMLElement* layers = root && root->FirstChildElement("Scene") ? root->FirstChildElement("Scene")->FirstChildElement("Layers")
                                                                   : nullptr;
    if (!layers) return "no Root/Scene/Layers";
    RepeatChildren(
        layers, times, [](XMLElement* layer) { return IsItemName(layer->Attribute("name")); },
        [](XMLElement* layer, int copy) {
            layer->SetAttribute("name", CopyName(layer->Attribute("name"), copy).c_str());
            const int width = layer->IntAttribute("layerwidth");
            // The divisor is at least 1, so a layer as wide as the plane or wider avoids a modulo
            // by zero. Example: width 200 gives room 824. A posX of 100 with copy 3 becomes 612,
            // and with copy 4 it becomes 868 % 824 = 44.
            const int room = std::max(1, PlaneWidth - width);
            layer->SetAttribute("posX", (layer->IntAttribute("posX") + CopyShift * (copy - 1)) % room);
        });
    return "";
}

std::string RepeatObjectsAndCards(XMLDocument& data, int times) {
    XMLElement* root = data.RootElement();
    XMLElement* objects = root ? root->FirstChildElement("Objects") : nullptr;
    XMLElement* cards = root ? root->FirstChildElement("ShopperCards") : nullptr;
    if (!objects || !cards) return "no Objects or ShopperCards";
    RepeatChildren(
        objects, times, [](XMLElement* object) { return IsItemName(object->Attribute("Name")); },
        [](XMLElement* object, int copy) { object->SetAttribute("Name", CopyName(object->Attribute("Name"), copy).c_str()); });
    // A card of items only; each of its items becomes the copy.
    auto items = [](XMLElement* card) { return card->FirstChildElement("Items"); };
    RepeatChildren(
        cards, times,
        [&](XMLElement* card) {
            if (!items(card) || !items(card)->FirstChildElement("I")) return false;
            for (XMLElement* item = items(card)->FirstChildElement("I"); item; item = item->NextSiblingElement("I"))
                if (!IsItemName(item->GetText())) return false;
            return true;
        },
        [&](XMLElement* card, int copy) {
            // Each entry is renamed with the same copy number that the matching object received,
            // so a copied card names the copied objects.
            for (XMLElement* item = items(card)->FirstChildElement("I"); item; item = item->NextSiblingElement("I"))
                item->SetText(CopyName(item->GetText(), copy).c_str());
        });
    return "";
}

template <class Repeat>
std::string RewriteFile(const fs::path& from, const fs::path& to, int times, Repeat repeat) {
    XMLDocument document;
    if (document.LoadFile(from.c_str()) != tinyxml2::XML_SUCCESS)
        return "cannot read " + from.string() + ": " + document.ErrorStr();
    // The error is prefixed with the source path, so the message shows which of the two files
    // lacked the element.
    if (std::string error = repeat(document, times); !error.empty()) return from.string() + ": " + error;
    if (document.SaveFile(to.c_str()) != tinyxml2::XML_SUCCESS) return "cannot write " + to.string();
    return "";
}

}  // namespace

std::string MakeManyItemsContent(const fs::path& content, const fs::path& root, int times) {
    const fs::path scenes = FindEntry(content, "Scenes");
    const fs::path level = scenes.empty() ? fs::path() : FindEntry(scenes, "Entryway");
    const fs::path sceneFile = level.empty() ? fs::path() : FindEntry(level, SceneFileName);
    const fs::path dataFile = level.empty() ? fs::path() : FindEntry(level, DataFileName);
    // If any step of the lookup fails, the later paths are empty, and this single message covers
    // every such case.
    if (sceneFile.empty() || dataFile.empty())
        return "the content tree " + content.string() + " has no " + LevelFolder + "/" + SceneFileName + " and " +
               DataFileName;
    const fs::path levelCopy = root / scenes.filename() / level.filename();
    // Each level links everything except the folder or files on the way down. Those become real
    // folders or rewritten files, not links back into the sample tree.
    for (const auto& [from, to, except] : {std::tuple{content, root, std::vector{scenes}},
                                           std::tuple{scenes, root / scenes.filename(), std::vector{level}},
                                           std::tuple{level, levelCopy, std::vector{sceneFile, dataFile}}})
        if (std::string error = LinkEntries(from, to, except); !error.empty()) return error;
    // The data file is rewritten only after the scene file succeeds. Either failure's message is
    // returned as it is.
    if (std::string error = RewriteFile(sceneFile, levelCopy / sceneFile.filename(), times, RepeatLayers);
        !error.empty())
        return error;
    return RewriteFile(dataFile, levelCopy / dataFile.filename(), times, RepeatObjectsAndCards);
}

}  // namespace Bench
