/*
 * Names the JSON fields of the values that a run saves and resumes from.
 */
#include "foundation/save/run_save.h"

namespace zolvane {

void Vec2Int::Fields(JsonFields& f) {
    f("x", x);
    f("y", y);
    // Derived from x and y, so it is written for (3, 4) as 5 but never read back.
    f.WriteOnly("magnitude", Length(Vec2(x, y)));
}

BagSaveItem::BagSaveItem(std::string itemID, Vec3 position, std::string itemName, std::vector<Vec2Int> cpuDirections,
                         QuirkType quirkType, int quirkLevel)
    : x(position.x),
      y(position.y),
      z(position.z),
      itemID(std::move(itemID)),
      itemName(std::move(itemName)),
      cpuDirections(std::move(cpuDirections)),
      quirkLevel(quirkLevel),
      quirkType(quirkType) {}

// These names are the saved format, so renaming one loses that value in existing saves.
void BagSaveItem::Fields(JsonFields& f) {
    f("x", x);
    f("y", y);
    f("z", z);
    f("itemID", itemID);
    f("itemName", itemName);
    f("cpuDirections", cpuDirections);
    f("quirkLevel", quirkLevel);
    f("quirkType", quirkType);
}

}  // namespace zolvane
