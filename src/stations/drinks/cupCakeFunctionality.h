#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "stations/DragServe.h"

class GaamePlayController;
class itemPrices_cupcake;

// The cupcake built at the station, dragged by the player: onto a customer whose request has the same
// layers it is served, onto an empty saving pot it is parked, onto the dustbin it is thrown away for
// 15 % of its layers' prices; anywhere else it slides back.
class cupCakeFunctionality : public fc::Component {
    FC_COMPONENT(cupCakeFunctionality)
public:
    DragServe serve;
    bool isDrinkReady = false;
    fc::Ref<GaamePlayController> GPC;
    fc::Ref<fc::GameObject> savingPos1, savingPos2, savingPos3;
    fc::Ref<itemPrices_cupcake> ip;

    void awake() override;
    void update() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void onContactEnter(fc::Collider2D& other) override { touching(other); }
    void onContactStay(fc::Collider2D& other) override { touching(other); }
    void onContactExit(fc::Collider2D& other) override;

    // What binning this cupcake costs: 15 % of its shown layers' prices, whole coins.
    int binCharge() const;

private:
    void touching(fc::Collider2D& other);
    void setLayerOrders(int base, int voilet);
    void freeSlot();
    void finish();
};
