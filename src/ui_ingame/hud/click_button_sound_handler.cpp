/*
 * Plays a click sound whenever the button on the same object is clicked.
 */
#include "ui_ingame/hud/click_button_sound_handler.h"

#include "foundation/services/sound_manager.h"

namespace zolvane {

void ClickButtonSoundHandler::Start() {
    object->Get<Button>()->onClick.Add(this, [] { SoundManager::get->Play("ButtonBasic"); });
}

}  // namespace zolvane
