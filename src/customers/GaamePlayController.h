#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class cupCakeImages;
class dataEntry_cupcake;

// The cupcake order composer on "Main Camera": takes a seated customer's number of cakes and one kind code
// per cake from the level table, picks each layer's ingredient among those bought, and has the customer
// draw them into its request bubbles.
class GaamePlayController : public fc::Component {
    FC_COMPONENT(GaamePlayController)
public:
    std::vector<std::string> OrderIndex1;
    std::vector<std::string> OrderIndex2;
    fc::Ref<cupCakeImages> CCI;
    int customerOrderItemCount = 0;
    fc::Ref<dataEntry_cupcake> lO_nI;
    int r = 0;

    void awake() override;

    void findOrderItemsNo(fc::GameObject* customer_);
    void generateOrder_mode1(int orderCount, std::vector<std::string>& index_1, fc::GameObject* customer_);
    void ItemGenerate_new(int first, int sec, int third, int four, int serveItem, std::vector<std::string>& index_);

    // The layers of a kind code 1 to 15, as ItemGenerate_new takes them; false for any other code.
    struct Layers {
        int first = 0, sec = 0, third = 0, four = 0, serveItem = 0;
    };
    static bool layersOfCode(int code, Layers& out);

private:
    void draw(int groupStart, const char* buyKey, std::vector<std::string>& index_);
};
