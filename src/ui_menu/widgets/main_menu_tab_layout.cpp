#include "ui_menu/widgets/main_menu_tab.h"

#include "ui_ingame/widgets/notification.h"
#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

namespace {

/// Lights a header up as its name brightens, and keeps a muted copy of the name readable while it is dimmed.
class HeaderLight : public Component {
public:
    Ref<MainMenuTab> tab;
    Ref<Object> mutedName;

private:
    void LateUpdate() override {
        tab->background->SetAlpha(tab->isLocked ? 0 : InverseLerp(0.1f, 1, tab->textName->color.a));
        mutedName->SetActive(!tab->isLocked);
    }
};

}  // namespace

Node MainMenuTabHeader(Ref<MainMenuTab> tab, std::string name, std::string titleKey) {
    const Padding inside{24, 8, 24, 20};
    const Node header = Tappable(Card(std::move(name), Tone::Dark).Size(460, 130)).As(tab->cont).As(tab->tabBtn);
    const auto light = header.Add<HeaderLight>();
    light->tab = tab;
    return header.Holds({
        Card("Selected", Tone::Blue).Stretch().As(tab->background),
        Caption("MutedName", titleKey, kHeading).Stretch(inside).Tint(kMuted).Alpha(0.7f).As(light->mutedName),
        Caption("Name", titleKey, kHeading).Stretch(inside).As(tab->textName),
        Icon("Padlock", "icons/lock", 80).At(0, 4).Inactive().As(tab->padlock),
        Node(BuildNotification()).As(tab->notification),
    });
}

}  // namespace zolvane
