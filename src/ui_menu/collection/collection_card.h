#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class Notification;

/// A tile of the collection's grids. Its picture is a silhouette until the player has met what it shows.
class CollectionCard : public Component {
public:
    enum class Look { Locked, Unlocked, Discovered };

    /// All the layers of the picture.
    std::vector<Ref<Image>> icons;
    Ref<Text> nameText;
    Ref<Object> lockedCont;
    /// While a reward waits.
    Ref<Object> unlockedCont;
    Ref<Object> collectedCont;
    Ref<Button> buttonComponent;
    Ref<Object> scaleOnCollectCont;
    Ref<Notification> notification;

    virtual void OnClick() = 0;

protected:
    void SetLook(Look look);
    void Punch();
};

}  // namespace zolvane
