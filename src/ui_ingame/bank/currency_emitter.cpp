/*
 * Aims and fires one particle burst, either for a currency or for any sprite. The isCurrency flag,
 * set by the last Setup, decides whether arrivals are passed on to the bank, so Setup has to come
 * before Play.
 */
#include "ui_ingame/bank/currency_emitter.h"

#include "foundation/boot/r.h"
#include "foundation/economy/economy_manager.h"
#include "ui_ingame/bank/menu_bank.h"

namespace zolvane {

void CurrencyEmitter::Setup(CurrencyType currency) {
    type = currency;
    isCurrency = true;
    emitter->style.sprite = R::get->economyManager->GetCurrency(type).icon;
    RefreshTarget();
}

void CurrencyEmitter::Setup(Sprite sprite, Ref<Object> target) {
    isCurrency = false;
    emitter->style.sprite = sprite;
    emitter->attractor = target;
}

void CurrencyEmitter::RefreshTarget() {
    if (isCurrency) emitter->attractor = menuBankRef->GetPanelAnimAnchor(type);
}

void CurrencyEmitter::Play(int count, Vec3 position) {
    object->SetPosition(position);
    // A negative count, as when currency is taken away, plays no icons.
    emitter->style.burst = std::max(count, 0);
    emitter->Play();
}

void CurrencyEmitter::OnAnyParticle() {
    if (isCurrency) menuBankRef->OnAnyParticle(type);
}

void CurrencyEmitter::OnLastParticle() {
    if (isCurrency) menuBankRef->OnLastParticle(type);
}

}  // namespace zolvane
