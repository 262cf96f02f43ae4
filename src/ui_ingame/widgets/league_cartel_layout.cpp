/*
 * Builds the league plate as a pill within a darker pill, with the emblem over its left end.
 */
#include "ui_ingame/widgets/league_cartel.h"

#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

Ref<LeagueCartel> BuildLeagueCartel() {
    const Node root("LeagueCartel");
    const auto cartel = root.Add<LeagueCartel>();
    // `background` is the inner plate, so a league's colour leaves the ink edge around it as it
    // is.
    root.Size(620, 130).Holds({
        Pill("Edge", kInk).Stretch({50, 12, 0, 12}).Holds({Pill("Plate", kViolet).Stretch(8).As(cartel->background)}),
        Icon("Emblem", "icons/league", 156).CenterAt(Anchor::Left, 72).As(cartel->leagueIcon),
        Label("Name", kHeading).Stretch({156, 16, 40, 20}).As(cartel->leagueNameText),
    });
    return cartel;
}

}  // namespace zolvane
