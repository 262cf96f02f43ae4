/*
 * Writes a handful of SVG files and a palette file into a temporary folder and makes that folder
 * the root of the assets until the object is destroyed.
 */
#pragma once

#include "engine/platform/assets.h"
#include "support/temp_folder.h"

namespace engine {

/// A few pictures of plain colours that stand in for the game's assets while this lives.
class TestPictures {
public:
    TestPictures() {
        Add("block", R"(width="100" height="100"><rect width="100" height="100" fill="#ffffff"/>)");
        Add("disc", R"(width="100" height="100"><circle cx="50" cy="50" r="50" fill="#ffffff"/>)");
        // The blue square starts 25 in while the slices are cut at 30, so a border slice holds red
        // and a little blue.
        Add("frame", R"(width="90" height="90" data-slice="30 30 30 30">
            <rect width="90" height="90" fill="#ff0000"/><rect x="25" y="25" width="40" height="40" fill="#0000ff"/>)");
        // 100 by 200 units are drawn at 200 by 400. The pivot is the middle of the bottom edge,
        // where the doll stands.
        Add("doll", R"(width="200" height="400" viewBox="0 0 100 200" data-pivot="50 200"
                       data-palette-cold="#ff0000=#0000ff #0000ff=#ff0000">
            <g data-part="body" data-pivot="50 150"><rect y="100" width="100" height="100" fill="#0000ff"/></g>
            <g data-part="head" data-pivot="25 100" data-hide="headless"><rect width="100" height="100" fill="#ff0000"/></g>
            <g data-part="hat" data-show="royal"><rect width="100" height="20" fill="#ffff00"/></g>)");
        folder.Write("art/test/palettes.json", R"({"mossy": "#0000ff=#00ff00"})");
        Assets::SetRoot(folder.Path());
    }
    // The root is changed before the folder goes, as members are destroyed after this body.
    ~TestPictures() { Assets::SetRoot(""); }

    // The text continues inside the open svg tag: attributes first, then its closing bracket and
    // the shapes.
    void Add(const std::string& name, const std::string& fromAttributes) const {
        folder.Write("art/test/" + name + ".svg", "<svg " + fromAttributes + "</svg>");
    }

private:
    TempFolder folder;
};

}  // namespace engine
