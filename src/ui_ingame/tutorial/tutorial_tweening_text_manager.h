#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// Types in the title and description of one step of a tutorial. Steps under one parent appear one after another.
class TutorialTweeningTextManager : public Component {
public:
    std::string titleText_key;
    std::string decriptionText_key;
    Ref<Text> titleTween;
    Ref<Text> descTween;

private:
    void OnWake() override;
};

}  // namespace zolvane
