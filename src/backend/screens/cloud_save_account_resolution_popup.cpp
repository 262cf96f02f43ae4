/*
 * Fills a popup with two columns of save data and hands back the player's choice between them.
 * Show gives each display its rows and a lambda; a display's button runs that lambda, which
 * answers the stored callback and hides the popup.
 */
#include "backend/screens/cloud_save_account_resolution_popup.h"

namespace zolvane {

void CloudItemVisual::Init(const Sprite& sprite, const std::string& text) {
    object->SetActive(true);
    Img->sprite = sprite;
    Img->object->SetActive(static_cast<bool>(sprite));
    Text->SetText(text);
}

void CloudSaveAccountDisplay::Init(Action onButtonClicked, const std::vector<ItemData>& datas) {
    _onButtonClicked = std::move(onButtonClicked);
    std::erase_if(Visuals, [](const Ref<CloudItemVisual>& row) { return !row; });
    // Needs at least one live row, since at(0) throws on an empty list. With one row and three
    // items it makes two clones; a later call with two items hides the third row and keeps it.
    const Ref<CloudItemVisual> rowTemplate = Visuals.at(0);
    while (Visuals.size() < datas.size()) Visuals.push_back(Clone(rowTemplate, rowTemplate->object->Parent()));

    for (std::size_t i = 0; i < Visuals.size(); ++i) {
        if (i < datas.size()) {
            Visuals[i]->Init(datas[i].Sprite, datas[i].Value);
        } else {
            Visuals[i]->object->SetActive(false);
        }
    }
}

void CloudSaveAccountDisplay::OnButtonClickedEvent() {
    if (_onButtonClicked) _onButtonClicked();
}

void CloudSaveAccountResolutionPopup::Show(const Rows& currentAccountData, const Rows& newAccountData,
                                           MergeAnswer onCloseCallback) {
    _currentAccountDisplay->Init([this] { OnKeepAccountButtonClicked(true); }, currentAccountData);
    _newAccountDisplay->Init([this] { OnKeepAccountButtonClicked(false); }, newAccountData);
    _onCloseCallback = std::move(onCloseCallback);
    object->SetActive(true);
}

void CloudSaveAccountResolutionPopup::Hide() {
    object->SetActive(false);
}

void CloudSaveAccountResolutionPopup::OnKeepAccountButtonClicked(bool keepCurrent) {
    // Emptying the member before the call makes the answer go out once: a second click finds no
    // callback and only hides the popup.
    if (const MergeAnswer answer = std::exchange(_onCloseCallback, nullptr)) {
        answer(keepCurrent ? AccountMergeOption::KeepCurrent : AccountMergeOption::KeepOther);
    }
    Hide();
}

}  // namespace zolvane
