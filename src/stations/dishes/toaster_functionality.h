#pragma once

#include <string>

#include "platform/engine/Audio.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/KeptLookup.h"
#include "stations/StationTimer.h"

// One breakfast-bar toaster: toasts a slice for "toaster_timer" ticks, holds it ready, burns it after
// "toaster_destroyTimer" more. A tap sends ready toast to the first empty plate, or bins burnt toast.
class toaster_functionality : public fc::Component {
    FC_COMPONENT(toaster_functionality)
public:
    std::string empty_toaster;
    std::string ready_toaster;
    std::string burn_toaster;
    std::string plate_toast;
    std::string dustbin_open;
    std::string dustbin_close;
    fc::Ref<fc::GameObject> dustbin;
    fc::Ref<fc::GameObject> toasters;

    void awake() override;
    void update() override;
    void onPointerDown() override;
    void describe(fc::Fields& f) override;

    int var_tym() const { return toasting_.count; }
    int burnCounter() const { return burning_.count; }
    bool isBreadReady() const { return isBreadReady_; }
    bool isBreadBurn() const { return isBreadBurn_; }
    // 1 to 3 from the object's name "toaster1".."toaster3"; 0 for any other name.
    int number() const;

    // Seconds the toast flies from toaster t to plate p.
    static double flightTime(int t, int p);

private:
    fc::Routine toastingTick();
    fc::Routine burnBread_routine();
    fc::Routine breadReady_Movement();
    fc::Routine breadBurn_routine();
    fc::Routine tut_blkExit();
    void stopSound();
    void toastReadyHints();
    void toastTappedHints();
    void endBurnTutorial();

    StationTimer toasting_;
    StationTimer burning_;
    bool isBreadReady_ = false;
    bool isBreadBurn_ = false;
    fc::KeptComponent<fc::AudioSource> sound_;  // stopped every step once the level has ended
};
