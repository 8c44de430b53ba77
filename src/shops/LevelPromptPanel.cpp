#include "LevelPromptPanel.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace {
constexpr const char* kBackdrop = "blk";
constexpr const char* kPanelPrefix = "prompt_level";
}  // namespace

void LevelPromptPanel::describe(fc::Fields& f) {
    f.field("prompt_no", prompt_no);
    f.field("is_show_levelprompt", is_show_levelprompt);
    f.method("closePrompt", [this] { closePrompt(); });
}

void LevelPromptPanel::update() {
    if (!is_show_levelprompt) return;
    is_show_levelprompt = false;
    gameObject()->setActive(true);
    hidePanels();
    fc::GameObject* panel = gameObject()->child(kPanelPrefix + std::to_string(prompt_no));
    if (!panel) {
        fc::Log::warning("level_buy_panel: no panel for level " + std::to_string(prompt_no));
        return;
    }
    fc::setActive(gameObject()->child(kBackdrop), true);
    panel->setActive(true);
}

void LevelPromptPanel::hidePanels() {
    for (fc::GameObject* c : gameObject()->children())
        if (c->name() == kBackdrop || c->name().starts_with(kPanelPrefix)) c->setActive(false);
}

void LevelPromptPanel::closePrompt() { hidePanels(); }
