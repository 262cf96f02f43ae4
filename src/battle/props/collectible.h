#pragma once

#include "foundation/economy/currency_type.h"
#include "foundation/prelude.h"

namespace zolvane {

/// A body that falls and spins once it has been thrown, unless it is kinematic. Nothing collides with it.
class Rigidbody : public Component {
public:
    bool isKinematic = false;
    Vec3 velocity;
    /// Degrees a second.
    Vec3 spin;

private:
    void Update() override;
};

/// A pick-up that is tossed into the air, and later flies to whoever collects it.
class Collectible : public Component {
public:
    Ref<Rigidbody> rb;
    /// World units a second.
    float collectionSpeed = 10;
    float collectedDistance = 0.3f;

    virtual void Init(Vec3 position);
    virtual void InitFromCrate(Vec3 position, Vec3 forwardCrate);
    void StartCollection(Ref<Object> target);

protected:
    virtual void OnCollected();

private:
    void Update() override;
    void Toss(Vec3 position, Vec3 impulse);

    /// Set while it is being collected.
    Ref<Object> collector;
};

class CurrencyCollectible : public Collectible {
public:
    std::vector<CurrencyWithAmount> rewards;

protected:
    void OnCollected() override;
};

}  // namespace zolvane
