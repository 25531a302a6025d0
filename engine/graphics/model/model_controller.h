// A model instance as the scene's visuals, the cursor and the game panel hold it.
#pragma once

#include "graphics/graphics_object.h"
#include "graphics/model/model_controller_base.h"

class cModelController : public cDirectXGraphicsObject, public cModelControllerBase {
public:
    cModelController() = default;
    explicit cModelController(const ModelHolder& holder) : cModelControllerBase(holder) {}
    cModelController(const cModelController&) = default;
    cModelController& operator=(const cModelController&) = default;
};
