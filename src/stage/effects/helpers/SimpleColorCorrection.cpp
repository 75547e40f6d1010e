/*
 * Bind makes the material, which is the camera's filter while this is enabled. LateUpdate copies
 * the public colour in each frame, so a change shows without further calls.
 */
#include "stage/effects/helpers/SimpleColorCorrection.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(SimpleColorCorrection);

void SimpleColorCorrection::Bind(Binder& layout)
{
    std::string shader = "colour-correction";
    layout.Field("ColorCorrectionShader", shader);
    layout.Field("ColorCorrection", ColorCorrection);
    layout.Sibling(_camera);
    // Made after the fields are read, since the layout may name another shader.
    mat = std::make_shared<Material>(shader);
}

void SimpleColorCorrection::OnEnable()
{
    _camera->filter = mat;
}

void SimpleColorCorrection::LateUpdate()
{
    mat->SetColor(Material::kColor, ColorCorrection);
}

void SimpleColorCorrection::OnDisable()
{
    // The camera may already be gone by now.
    if (_camera)
        _camera->filter.reset();
}
