#pragma once

#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// The coming-soon teaser: a countdown of days kept in the preferences, lowered by the calendar days that passed
// each time its scene starts, shown in a prompt whose parts appear one after another.
class comingSoonDayLeft : public fc::Component {
    FC_COMPONENT(comingSoonDayLeft)
public:
    fc::DateTime updateDate;
    fc::DateTime currentDate;
    fc::Ref<fc::GameObject> comingSoonPrompt;

    void start() override;
    void describe(fc::Fields& f) override;

    void mode4_btn();
    void comingExitBtn();
    fc::Routine comingAnim();
    fc::Routine comingexit();

private:
    fc::GameObject* part(const char* path) const;
};
