#pragma once

#include "backend/accounts/account_types.h"
#include "foundation/prelude.h"

namespace zolvane {

/// One row of an account's column: a text with an optional icon.
class CloudItemVisual : public Component {
public:
    void Init(const Sprite& sprite, const std::string& text);

    Ref<Image> Img;
    Ref<engine::Text> Text;
};

/// One account's column, with the button that keeps that account.
class CloudSaveAccountDisplay : public Component {
public:
    struct ItemData {
        engine::Sprite Sprite;
        std::string Value;
    };

    void Init(Action onButtonClicked, const std::vector<ItemData>& datas);
    void OnButtonClickedEvent();

    /// The first row is the template of the others.
    std::vector<Ref<CloudItemVisual>> Visuals;

private:
    Action _onButtonClicked;
};

/// Shows the signed-in account's save beside that of the account the player's identity belongs to, and asks which of
/// the two to keep.
class CloudSaveAccountResolutionPopup : public Component {
public:
    using Rows = std::vector<CloudSaveAccountDisplay::ItemData>;

    void Show(const Rows& currentAccountData, const Rows& newAccountData, MergeAnswer onCloseCallback);
    void Hide();
    void OnKeepAccountButtonClicked(bool keepCurrent);

    Ref<CloudSaveAccountDisplay> _currentAccountDisplay;
    Ref<CloudSaveAccountDisplay> _newAccountDisplay;

private:
    MergeAnswer _onCloseCallback;
};

/// Covers the screen, and starts hidden. The main menu places it above its settings popup.
Node BuildCloudSaveAccountResolutionPopup();

}  // namespace zolvane
