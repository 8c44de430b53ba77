#pragma once

#include <algorithm>

#include "../engine/Input.h"
#include "../engine/Math.h"

namespace fc {

// Fits the 16:9 reference screen into a window of any shape, centred, with bars on the long sides.
// Output pixels are the renderer's pixels (on high-DPI screens more than the window's points).
struct Letterbox {
    float scale = 1;  // output pixels per reference pixel
    float offsetX = 0, offsetY = 0;

    static Letterbox fit(int outputWidth, int outputHeight) {
        Letterbox lb;
        float w = float(std::max(outputWidth, 1)), h = float(std::max(outputHeight, 1));
        lb.scale = std::min(w / Camera::kScreenWidth, h / Camera::kScreenHeight);
        lb.offsetX = (w - Camera::kScreenWidth * lb.scale) / 2;
        lb.offsetY = (h - Camera::kScreenHeight * lb.scale) / 2;
        return lb;
    }

    // Output pixel -> reference-screen pixel (y down). Points in the bars fall outside 0..1280 x 0..720.
    Vec3 toReference(float outX, float outY) const { return {(outX - offsetX) / scale, (outY - offsetY) / scale}; }
    Vec3 toOutput(float refX, float refY) const { return {offsetX + refX * scale, offsetY + refY * scale}; }
    // World point (y up) -> output pixel.
    Vec3 worldToOutput(const Vec3& world) const {
        Vec3 s = Camera::worldToScreen(world);
        return toOutput(s.x, s.y);
    }
    float worldToPixels(float units) const { return units * Camera::kPixelsPerUnit * scale; }
};

}  // namespace fc
