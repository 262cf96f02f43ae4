#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// The test store's sheet, over whatever is on screen. It says that no money moves, and lets the player pick how a
/// purchase ends.
class TestStoreSheet : public Component {
public:
    enum class Choice { Buy, Defer, Cancel };

    /// Whoever opens it destroys it, once there is a choice.
    static Ref<TestStoreSheet> Open(const std::string& productName, const std::string& price);

    std::optional<Choice> Chosen() const { return chosen; }

private:
    void Choose(Choice choice) { chosen = chosen.value_or(choice); }

    std::optional<Choice> chosen;
};

}  // namespace zolvane
