#pragma once
// An image subclass of the toolkit; it adds nothing to the image.
#include "engine/ui/graphics/Image.h"

namespace Tobrik {

class DesignImage : public engine::Image {
public:
    DesignImage() = default;
    DesignImage(const DesignImage&) = default;

protected:
    void Start() override { engine::Image::Start(); }
};

}  // namespace Tobrik
