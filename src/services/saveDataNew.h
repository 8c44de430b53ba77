#pragma once

#include <string>

#include "platform/engine/Component.h"

// The developer panel's one-value test save (the high score mirror "ShowHighestScore") in its own file
// "GameData.txt" and its own cloud slot "BreakfastTest". Lives on "Engine" while the panel is switched on.
class saveDataNew : public fc::Component {
    FC_COMPONENT(saveDataNew)
public:
    std::string filePath;
    std::string fileNameLocal = "GameData";
    std::string fileExt = ".txt";
    std::string fileBytes;

    void start() override;
    void update() override;
    void describe(fc::Fields& f) override;

    void saveGameState();
    void savegameLocally_island1();
    void getFile();
    void OnLoad();
    void saveclouddata();
    void ReadGameDataLocally_island1();
    bool CheckLocalSaveFile();

private:
    std::string file() const { return filePath + fileNameLocal + fileExt; }
};
